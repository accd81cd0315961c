// platform/render/UiRenderer: draws this frame's UiBatch quads over the scene, in order, alpha blended.
// Owns its program and stream buffer, reused every frame; pictures are uploaded through GpuCache.
// Called after the scene pass: into the window's letterboxed viewport, or the target for a screenshot.
// Which quads there are is the canvas module's (UiBatch's collector).
#pragma once

#include <memory>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "platform/render/GlProgram.h"

namespace eng {

class GpuCache;
struct Image;
class UiBatch;
struct UiQuad;

// What the dimming quads drawn later do to a quad's colour: rgb * scale + offset.
struct UiTint {
    glm::vec3 offset{0.0f};
    float scale = 1.0f;
    bool hidden = false;  // not drawn: a dimming quad folded into what lies under it, or an invisible one
};

// A plain quad over the whole screen (a popup's backdrop) darkens every pixel under it the same way,
// and blending commutes with that: the pixels under it may as well be drawn already darkened. Fills
// `tints` with each quad's darkening by the backdrops after it (backdrops and invisible quads
// hidden) and returns the darkening of what lies under the whole batch (the scene). Spares a
// software renderer a blended pass over the whole window for each backdrop.
UiTint foldBackdrops(const std::vector<UiQuad>& quads, glm::vec2 screenSize, std::vector<UiTint>& tints);

class UiRenderer {
public:
    static std::unique_ptr<UiRenderer> create(GpuCache& cache);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Draws into the bound framebuffer's current viewport, which shows the whole virtual screen;
    // with `tints` (one per quad, from foldBackdrops) each quad drawn darkened, the hidden left out.
    void draw(const UiBatch& batch, glm::vec2 screenSize, const std::vector<UiTint>* tints = nullptr);

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;
        glm::vec4 tint;  // offset, scale
    };
    UiRenderer(GpuCache& cache, GlProgram plain, GlProgram tinted);

    GpuCache& cache_;
    GlProgram plain_, tinted_;
    GLuint vao_ = 0, buffer_ = 0;
    size_t capacity_ = 0;
    std::vector<Vertex> vertices_;
    struct Run {
        const Image* image;
        bool tinted;
        size_t quads;
    };
    std::vector<Run> runs_;
};

}  // namespace eng
