// platform/render/GlProgram: one compiled and linked GLSL program with its uniform locations.
// Owns the GL program object; the context it was made in must be current when it dies.
// Built once by the renderer at start-up; uniforms are looked up at link time, never while drawing.
// What the shaders compute is ShaderSource's.
#pragma once

#include <optional>
#include <string>

#include <epoxy/gl.h>

namespace eng {

struct GlUniforms {
    GLint model = -1, viewProj = -1, normalMatrix = -1, uvTransform = -1, time = -1, wave = -1;
    GLint color = -1, mainTex = -1, lightDir = -1, lightColor = -1, ambientSky = -1, ambientGround = -1;
    GLint cameraPos = -1, cameraForward = -1, fogColor = -1, fogRange = -1, rimColor = -1, rimParams = -1;
    GLint deepColor = -1, crestColor = -1, horizonColor = -1, sunColor = -1;
    GLint viewToWorld = -1, halfExtent = -1, textured = -1;
    GLint zenithColor = -1, groundColor = -1, sunDir = -1, sunCos = -1, hasSun = -1;
    GLint round = -1, screen = -1, tint = -1;
};

class GlProgram {
public:
    // Compiles "#version 330 core", `defines`, then each source; logs the compiler's words and
    // returns nothing when either stage or the link fails.
    static std::optional<GlProgram> build(const char* vertex, const char* fragment, const std::string& defines = "");

    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void use() const { glUseProgram(id_); }
    GLuint id() const { return id_; }
    const GlUniforms& uniforms() const { return uniforms_; }

private:
    explicit GlProgram(GLuint id);

    GLuint id_ = 0;
    GlUniforms uniforms_;
};

}  // namespace eng
