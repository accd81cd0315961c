// platform/render/ShaderSource: the GLSL 3.30 programs the renderer draws with.
// Owns the source texts; mesh programs share one text, specialised by a #define per ShaderKind.
// Compiled once per context by GlProgram; the world stays left-handed, only the view matrix flips z.
// Uniform names here are the ones GlProgram looks up.
#pragma once

namespace eng::ShaderSource {

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kDynamicVertex;
extern const char* const kDynamicFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;
extern const char* const kPresentVertex;
extern const char* const kPresentFragment;
extern const char* const kDarkenFragment;

}  // namespace eng::ShaderSource
