/*
 * Builds and frees the OpenGL objects behind an off-screen picture and directs drawing into them.
 * Once ensure has succeeded, bindForDrawing picks the multisampled framebuffer if there is one,
 * and resolve then brings its colour into the texture. Without multisampling the drawing lands in
 * the texture directly, so resolve only binds that framebuffer again.
 */
#include "platform/render/RenderTarget.h"

#include <string>

#include "platform/core/Log.h"

namespace eng {

RenderTarget::~RenderTarget() { release(); }

void RenderTarget::release() {
    if (resolved_) glDeleteFramebuffers(1, &resolved_);
    if (multisampled_) glDeleteFramebuffers(1, &multisampled_);
    if (texture_) glDeleteTextures(1, &texture_);
    const GLuint buffers[] = {resolvedDepth_, colorSamples_, depthSamples_};
    for (GLuint b : buffers) {
        if (b) glDeleteRenderbuffers(1, &b);
    }
    // Zeroed names let release run again without deleting twice, and tell ensure that nothing is
    // built.
    resolved_ = multisampled_ = texture_ = resolvedDepth_ = colorSamples_ = depthSamples_ = 0;
}

bool RenderTarget::ensure(glm::ivec2 size, int samples) {
    // 0 and 1 become the same request, so changing between them keeps the buffers.
    if (samples < 2) samples = 0;
    // After a refusal size_ and samples_ still hold the refused request; resolved_ being 0 makes
    // the same call try again.
    if (size == size_ && samples == samples_ && resolved_) return true;
    release();
    size_ = size;
    samples_ = samples;

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Stored blue first, like the window: Mesa's software renderer then shows it with its fast
    // row-by-row copy instead of shading every pixel (it takes the order from the format given here).
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter wants mipmaps; with level 0 alone the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &resolved_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    // The UI is drawn into the resolved picture, and without multisampling so is the scene.
    glGenRenderbuffers(1, &resolvedDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, resolvedDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, resolvedDepth_);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

    if (ok && samples > 0) {
        glGenFramebuffers(1, &multisampled_);
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled_);
        glGenRenderbuffers(1, &colorSamples_);
        glBindRenderbuffer(GL_RENDERBUFFER, colorSamples_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorSamples_);
        glGenRenderbuffers(1, &depthSamples_);
        glBindRenderbuffer(GL_RENDERBUFFER, depthSamples_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthSamples_);
        ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    // The window's framebuffer is left bound even on success, so bindForDrawing has to come before
    // any drawing here.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        Log::error("render: the off-screen target of " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                   " is refused by the driver");
        release();
    }
    return ok;
}

void RenderTarget::bindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_ ? multisampled_ : resolved_);
    glViewport(0, 0, size_.x, size_.y);
}

void RenderTarget::resolve() const {
    if (multisampled_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
        // A multisample resolve needs equal rectangles, which ensure gives by sizing both
        // framebuffers alike. Only colour is copied: resolvedDepth_ receives nothing of the
        // scene's depth.
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // Sets the read and draw bindings together, ending the split made for the copy.
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
    glViewport(0, 0, size_.x, size_.y);
}

}  // namespace eng
