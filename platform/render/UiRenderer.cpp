#include "platform/render/UiRenderer.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/render/GpuCache.h"
#include "platform/render/ShaderSource.h"
#include "platform/render/UiBatch.h"

namespace eng {

std::unique_ptr<UiRenderer> UiRenderer::create(GpuCache& cache) {
    auto program = GlProgram::build(ShaderSource::kUiVertex, ShaderSource::kUiFragment);
    if (!program) return nullptr;
    return std::unique_ptr<UiRenderer>(new UiRenderer(cache, std::move(*program)));
}

UiRenderer::UiRenderer(GpuCache& cache, GlProgram program) : cache_(cache), program_(std::move(program)) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &buffer_);
}

void UiRenderer::draw(const UiBatch& batch, glm::vec2 screenSize) {
    const auto& quads = batch.quads();
    if (quads.empty()) return;
    vertices_.clear();
    for (const UiQuad& q : quads) {
        // Corners BL, BR, TR, TL; uv (0, 0) is the picture's top-left.
        const Vertex bl{q.corners[0], {q.uvMin.x, q.uvMax.y}, q.color};
        const Vertex br{q.corners[1], {q.uvMax.x, q.uvMax.y}, q.color};
        const Vertex tr{q.corners[2], {q.uvMax.x, q.uvMin.y}, q.color};
        const Vertex tl{q.corners[3], {q.uvMin.x, q.uvMin.y}, q.color};
        vertices_.insert(vertices_.end(), {bl, br, tr, bl, tr, tl});
    }
    const size_t bytes = vertices_.size() * sizeof(Vertex);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    if (bytes > capacity_) capacity_ = std::max(bytes, capacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.use();
    glUniform2f(program_.uniforms().screen, screenSize.x, screenSize.y);
    glActiveTexture(GL_TEXTURE0);
    // Consecutive quads of one picture go in one draw; the order of the batch is the order on screen.
    size_t first = 0;
    while (first < quads.size()) {
        size_t end = first + 1;
        while (end < quads.size() && quads[end].image == quads[first].image) ++end;
        glBindTexture(GL_TEXTURE_2D, cache_.texture(quads[first].image, false));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first * 6), static_cast<GLsizei>((end - first) * 6));
        first = end;
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace eng
