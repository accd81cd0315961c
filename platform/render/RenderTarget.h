// platform/render/RenderTarget: the off-screen picture the 3-D scene is drawn into.
// Owns the framebuffers: multisampled for clean edges, resolved into the texture the window shows.
// Resized by the renderer whenever the rendering resolution changes; needs its context current.
// What is drawn into it is the scene pass's and the UI pass's; screenshots read it back.
#pragma once

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace eng {

class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Makes the buffers `size` pixels with `samples` per pixel (0 or 1: no multisampling); false
    // when the driver refuses the framebuffer.
    bool ensure(glm::ivec2 size, int samples);
    // Binds the framebuffer the scene is drawn into, with its viewport.
    void bindForDrawing() const;
    // Copies the drawn picture into the texture and leaves that texture's framebuffer bound.
    void resolve() const;

    GLuint texture() const { return texture_; }
    GLuint resolvedFramebuffer() const { return resolved_; }
    glm::ivec2 size() const { return size_; }

private:
    void release();

    glm::ivec2 size_{0, 0};
    int samples_ = -1;
    GLuint resolved_ = 0, texture_ = 0, resolvedDepth_ = 0;
    GLuint multisampled_ = 0, colorSamples_ = 0, depthSamples_ = 0;
};

}  // namespace eng
