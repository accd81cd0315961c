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
class UiBatch;

class UiRenderer {
public:
    static std::unique_ptr<UiRenderer> create(GpuCache& cache);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Draws into the bound framebuffer's current viewport, which shows the whole virtual screen.
    void draw(const UiBatch& batch, glm::vec2 screenSize);

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;
    };
    UiRenderer(GpuCache& cache, GlProgram program);

    GpuCache& cache_;
    GlProgram program_;
    GLuint vao_ = 0, buffer_ = 0;
    size_t capacity_ = 0;
    std::vector<Vertex> vertices_;
};

}  // namespace eng
