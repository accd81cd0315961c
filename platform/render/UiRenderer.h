// platform/render/UiRenderer: draws this frame's UiBatch quads over the scene, in order, alpha blended.
// Owns its program and stream buffer, reused every frame; pictures are uploaded through GpuCache.
// Called after the scene pass: into the window's letterboxed viewport, or the target for a screenshot.
// Which quads there are is the canvas module's (UiBatch's collector).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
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

    bool darkens() const { return scale != 1.0f || offset != glm::vec3(0.0f); }
    bool operator==(const UiTint&) const = default;
};

// A plain quad over the whole screen (a popup's backdrop) darkens every pixel under it the same way,
// and blending commutes with that: the pixels under it may as well be drawn already darkened. Fills
// `tints` with each quad's darkening by the backdrops after it (backdrops and invisible quads
// hidden) and returns the darkening of what lies under the whole batch (the scene). Spares a
// software renderer a blended pass over the whole window for each backdrop.
UiTint foldBackdrops(const std::vector<UiQuad>& quads, glm::vec2 screenSize, std::vector<UiTint>& tints);

// Whether every texel a quad showing `uvMin`..`uvMax` of `image` may sample is opaque, the one past
// each edge included (filtering reaches it); no image is plain colour, opaque. Such a quad of an
// opaque colour can be drawn without blending, which a software renderer does much faster.
bool opaqueRegion(const Image* image, glm::vec2 uvMin, glm::vec2 uvMax);

class UiRenderer {
public:
    static std::unique_ptr<UiRenderer> create(GpuCache& cache);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Draws into the bound framebuffer's current viewport, which shows the whole virtual screen;
    // with `tints` (one per quad, from foldBackdrops) each quad drawn darkened, the hidden left out.
    void draw(const UiBatch& batch, glm::vec2 screenSize, const std::vector<UiTint>* tints = nullptr);
    // A triangle with each program, blended and not, plain and with each of `pictures`, into the bound
    // framebuffer, which is left to be cleared: see SceneRenderer::warmUp.
    void warmUp(std::span<const Image> pictures);

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;
        glm::vec4 tint;  // offset, scale
    };
    UiRenderer(GpuCache& cache, GlProgram plain, GlProgram tinted);
    void upload(glm::vec2 screenSize);
    static void blendedState();

    GpuCache& cache_;
    GlProgram plain_, tinted_;
    GLuint vao_ = 0, buffer_ = 0;
    size_t capacity_ = 0;
    std::vector<Vertex> vertices_;
    bool opaque(const UiQuad& quad);

    struct Run {
        const Image* image;
        bool tinted;
        bool opaque;
        size_t quads;
    };
    std::vector<Run> runs_;
    // What opaqueRegion said of each picture's regions, for the picture's version.
    struct Region {
        const Image* image;
        std::uint64_t version;
        glm::vec2 uvMin, uvMax;
        bool operator==(const Region&) const = default;
    };
    struct RegionHash {
        size_t operator()(const Region& r) const;
    };
    std::unordered_map<Region, bool, RegionHash> opaqueRegions_;
};

}  // namespace eng
