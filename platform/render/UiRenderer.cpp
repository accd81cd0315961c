/*
 * Turns a batch of UI quads into one vertex stream and as few draw calls as their order allows.
 * foldBackdrops can first replace full-screen dimming quads by a tint on what lies beneath them;
 * draw() then skips the hidden quads, groups neighbours into runs and issues one call per run.
 * Each run picks the plain or the tinted program, and blending is switched off where opaque()
 * proves it needless. The vertex and run lists are members reused between calls, and the GL calls
 * need the context current.
 */
#include "platform/render/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <utility>

#include "platform/render/GpuCache.h"
#include "platform/render/Image.h"
#include "platform/render/ShaderSource.h"
#include "platform/render/UiBatch.h"

namespace eng {

// Both programs come from the same two sources, the second with TINT defined. If either fails to
// build the result is null, so an existing renderer has both.
std::unique_ptr<UiRenderer> UiRenderer::create(GpuCache& cache) {
    auto plain = GlProgram::build(ShaderSource::kUiVertex, ShaderSource::kUiFragment);
    auto tinted = GlProgram::build(ShaderSource::kUiVertex, ShaderSource::kUiFragment, "#define TINT\n");
    if (!plain || !tinted) return nullptr;
    return std::unique_ptr<UiRenderer>(new UiRenderer(cache, std::move(*plain), std::move(*tinted)));
}

UiRenderer::UiRenderer(GpuCache& cache, GlProgram plain, GlProgram tinted)
    : cache_(cache), plain_(std::move(plain)), tinted_(std::move(tinted)) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    // The vertex array records the layout, and each attribute pointer captures the buffer bound at
    // that moment, so both are bound before the pointers are set. Locations 0 to 3 must match the
    // vertex shader's inputs, and the offsets follow Vertex.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, tint)));
    glBindVertexArray(0);
}

// Needs the context the objects were made in to be current.
UiRenderer::~UiRenderer() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &buffer_);
}

namespace {

// Plain, axis-aligned and reaching every edge of the screen.
bool coversScreen(const UiQuad& q, glm::vec2 screen) {
    const glm::vec2 bl = q.corners[0], br = q.corners[1], tr = q.corners[2], tl = q.corners[3];
    // Exact comparison: a backdrop turned or skewed even slightly fails here and is drawn as an
    // ordinary blended quad.
    const bool upright = bl.y == br.y && tl.y == tr.y && bl.x == tl.x && br.x == tr.x;
    return !q.image && upright && bl.x <= 0.0f && bl.y <= 0.0f && tr.x >= screen.x && tr.y >= screen.y;
}

}  // namespace

UiTint foldBackdrops(const std::vector<UiQuad>& quads, glm::vec2 screenSize, std::vector<UiTint>& tints) {
    tints.assign(quads.size(), UiTint{});
    // From the top down: each backdrop's darkening, x (1 - a) + c a, is done before the later ones'.
    UiTint later;
    // Testing before decrementing lets the unsigned index reach 0 and stop without wrapping; an
    // empty batch skips the loop.
    for (size_t i = quads.size(); i-- > 0;) {
        const UiQuad& q = quads[i];
        // An invisible quad, or one under an opaque backdrop (an advertisement's), shows nothing.
        if (q.color.a <= 0.0f || later.scale <= 0.0f) {
            tints[i].hidden = true;
        } else if (coversScreen(q, screenSize)) {
            // The offset must use the scale before this backdrop is multiplied in. Black at alpha
            // 0.5 over white at 0.5: the black leaves offset 0, scale 0.5; the white then makes
            // offset 0.25, scale 0.25. A value of 1 below ends as 0.5, the same as blending twice.
            later.offset += glm::vec3(q.color) * q.color.a * later.scale;
            later.scale *= 1.0f - q.color.a;
            tints[i].hidden = true;
        } else {
            tints[i].offset = later.offset;
            tints[i].scale = later.scale;
        }
    }
    // What is left over applies to the pixels under the whole batch; the caller has to apply it
    // there, since the backdrops themselves are now hidden.
    return later;
}

bool opaqueRegion(const Image* image, glm::vec2 uvMin, glm::vec2 uvMax) {
    if (!image || !image->hasPixels()) return true;  // drawn with the plain white picture
    const glm::vec2 size{static_cast<float>(image->width), static_cast<float>(image->height)};
    // The uv corners may be swapped for a mirrored picture, so they are sorted first.
    const glm::vec2 low = glm::min(uvMin, uvMax) * size, high = glm::max(uvMin, uvMax) * size;
    // Widened by one texel for filtering and clamped to the picture. For u from 0.25 to 0.5 of a
    // 64-texel width, the region is texels 16 to 31 and the scan runs from 15 to 32.
    const int x0 = std::max(0, static_cast<int>(std::floor(low.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(low.y)) - 1);
    const int x1 = std::min(image->width - 1, static_cast<int>(std::ceil(high.x)));
    const int y1 = std::min(image->height - 1, static_cast<int>(std::ceil(high.y)));
    for (int y = y0; y <= y1; ++y) {
        const std::uint8_t* row = image->rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(image->width) * 4;
        for (int x = x0; x <= x1; ++x) {
            // Four bytes per texel with alpha last; a single texel below 255 settles the answer.
            if (row[static_cast<size_t>(x) * 4 + 3] != 255) return false;
        }
    }
    return true;
}

// Hashes the same fields that Region's equality compares. Multiplying by 31 between the floats
// makes their order count, so swapped uv values usually land apart.
size_t UiRenderer::RegionHash::operator()(const Region& r) const {
    size_t h = std::hash<const void*>()(r.image) ^ (std::hash<std::uint64_t>()(r.version) << 1);
    for (float f : {r.uvMin.x, r.uvMin.y, r.uvMax.x, r.uvMax.y}) h = h * 31 + std::hash<float>()(f);
    return h;
}

bool UiRenderer::opaque(const UiQuad& quad) {
    if (quad.color.a < 1.0f) return false;
    if (!quad.image) return true;
    // A picture's regions are few (sprites, glyphs) and asked for every frame: each is looked at once
    // per version. A changing picture's old versions are dropped wholesale now and then.
    if (opaqueRegions_.size() > 4096) opaqueRegions_.clear();
    // The version is part of the key, so a changed picture misses its old entries and is scanned
    // again.
    const Region key{quad.image, quad.image->version, quad.uvMin, quad.uvMax};
    const auto [at, fresh] = opaqueRegions_.try_emplace(key, false);
    // The false put in by try_emplace is a placeholder, replaced at once by the scan's result.
    if (fresh) at->second = opaqueRegion(quad.image, quad.uvMin, quad.uvMax);
    return at->second;
}

void UiRenderer::draw(const UiBatch& batch, glm::vec2 screenSize, const std::vector<UiTint>* tints) {
    const auto& quads = batch.quads();
    if (quads.empty()) return;
    vertices_.clear();
    runs_.clear();
    for (size_t i = 0; i < quads.size(); ++i) {
        const UiQuad& q = quads[i];
        // A quad without an entry in the tints gets the neutral one, offset 0 and scale 1.
        const UiTint tint = tints && i < tints->size() ? (*tints)[i] : UiTint{};
        if (tint.hidden) continue;
        const glm::vec4 t{tint.offset, tint.scale};
        // Corners BL, BR, TR, TL; uv (0, 0) is the picture's top-left.
        const Vertex bl{q.corners[0], {q.uvMin.x, q.uvMax.y}, q.color, t};
        const Vertex br{q.corners[1], {q.uvMax.x, q.uvMax.y}, q.color, t};
        const Vertex tr{q.corners[2], {q.uvMax.x, q.uvMin.y}, q.color, t};
        const Vertex tl{q.corners[3], {q.uvMin.x, q.uvMin.y}, q.color, t};
        // Two triangles, BL BR TR and BL TR TL. The draw loop counts on exactly six vertices per
        // visible quad.
        vertices_.insert(vertices_.end(), {bl, br, tr, bl, tr, tl});
        const bool tinted = tint.darkens();
        const bool solid = opaque(q);
        // Only the latest run may grow, since joining an earlier one would change what covers
        // what. Pictures A, A, B, A of one kind give runs of 2, 1 and 1 quads, drawn from vertices
        // 0, 12 and 18.
        if (runs_.empty() || runs_.back().image != q.image || runs_.back().tinted != tinted ||
            runs_.back().opaque != solid) {
            runs_.push_back({q.image, tinted, solid, 0});
        }
        ++runs_.back().quads;
    }
    // Reached with nothing to draw when each quad was hidden; no GL state has been touched yet.
    if (vertices_.empty()) return;
    upload(screenSize);
    blendedState();
    // Consecutive quads of one picture and one kind go in one draw; the order of the batch is the
    // order on screen. Most quads are untinted, drawn by the program a software renderer runs fastest.
    size_t first = 0;
    for (const Run& run : runs_) {
        (run.tinted ? tinted_ : plain_).use();
        // An opaque quad blended gives its own colour: drawn straight, the pixels under it are not read.
        if (run.opaque) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
        }
        glBindTexture(GL_TEXTURE_2D, cache_.texture(run.image, false));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first * 6), static_cast<GLsizei>(run.quads * 6));
        first += run.quads;
    }
    // Depth writes come back on because a masked depth buffer also ignores glClear. The depth test
    // and face culling stay off on return.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// This frame's vertices into the stream buffer, bound, and the screen's size into both programs.
void UiRenderer::upload(glm::vec2 screenSize) {
    refillStream(vao_, buffer_, capacity_, vertices_.data(), vertices_.size() * sizeof(Vertex));
    // A uniform belongs to its program and glUniform acts on the one in use, so the size is set in
    // each.
    for (const GlProgram* program : {&plain_, &tinted_}) {
        program->use();
        glUniform2f(program->uniforms().screen, screenSize.x, screenSize.y);
    }
    glActiveTexture(GL_TEXTURE0);
}

// Depth is neither tested nor written, so drawing order alone decides what covers what. Alpha has
// its own source factor, one: a quad of alpha 0.5 over an opaque pixel gives 0.5 + 1 * 0.5 = 1,
// where the colour factor would leave 0.75.
void UiRenderer::blendedState() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Draws one triangle for each pairing of blend state, program and texture: with three pictures, 2
// * 2 * 4 = 16 draws. The tint is neutral, offset 0 and scale 1.
void UiRenderer::warmUp(std::span<const Image> pictures) {
    const glm::vec4 white{1.0f}, untinted{0.0f, 0.0f, 0.0f, 1.0f};
    vertices_ = {{{0.0f, 0.0f}, {0.0f, 0.0f}, white, untinted},
                 {{1.0f, 0.0f}, {1.0f, 0.0f}, white, untinted},
                 {{0.0f, 1.0f}, {0.0f, 1.0f}, white, untinted}};
    upload({1.0f, 1.0f});
    blendedState();
    // The null picture stands for plain-coloured quads, as in draw(). Fetching the textures up
    // front keeps that work out of the loop.
    std::vector<GLuint> textures{cache_.texture(nullptr, false)};
    for (const Image& picture : pictures) textures.push_back(cache_.texture(&picture, false));
    for (const bool blended : {true, false}) {
        if (blended) {
            glEnable(GL_BLEND);
        } else {
            glDisable(GL_BLEND);
        }
        for (const GlProgram* program : {&plain_, &tinted_}) {
            program->use();
            for (const GLuint texture : textures) {
                glBindTexture(GL_TEXTURE_2D, texture);
                glDrawArrays(GL_TRIANGLES, 0, 3);
            }
        }
    }
    // The vertex list is scratch space shared with draw(), so the triangle is not left in it.
    vertices_.clear();
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace eng
