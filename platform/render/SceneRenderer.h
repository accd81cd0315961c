// platform/render/SceneRenderer: the 3-D pass: every enabled camera, in order of depth, into one target.
// Owns the mesh, sky and effect programs, the effects' stream buffer and per-frame lists, all reused.
// Called by the renderer once per drawn frame with the off-screen target bound and the context current.
// What is drawn comes from RenderRegistry; uploads go through the shared GpuCache.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "platform/render/DynamicGeometry.h"
#include "platform/render/GlProgram.h"

namespace eng {

class Camera;
class GpuCache;
struct Image;
class Material;
class MeshRenderer;

class SceneRenderer {
public:
    // Null (with an error logged) when a program does not build on this driver.
    static std::unique_ptr<SceneRenderer> create(GpuCache& cache);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws into the bound framebuffer, `size` pixels; `now` is game time (waves, trails).
    void draw(glm::ivec2 size, double now);
    // A triangle with every program, in every state and with each kind of picture (none, or each of
    // `pictures` mipmapped) that draw() uses, into the bound framebuffer, which is left to be cleared.
    // A software renderer builds its code for each such combination the first time it is drawn;
    // done once before the first frame, that is not in the frame that first shows a scene.
    void warmUp(std::span<const Image> pictures);

private:
    struct View;
    struct Queued {
        const MeshRenderer* renderer;
        float distance;
    };

    SceneRenderer(GpuCache& cache, GlProgram lit, GlProgram toon, GlProgram unlit, GlProgram water, GlProgram sky,
                  GlProgram dynamic);
    void drawCamera(const Camera& camera, double now);
    static void opaqueState();
    static void blendedState();
    void drawMesh(const MeshRenderer& renderer, const View& view);
    void drawSky(const View& view);
    void drawEffects(const Camera& camera, const View& view, double now);
    const GlProgram& programFor(const Material& material) const;

    GpuCache& cache_;
    GlProgram lit_, toon_, unlit_, water_, sky_, dynamic_;
    GLuint emptyVao_ = 0;
    GLuint effectsVao_ = 0, effectsBuffer_ = 0;
    size_t effectsCapacity_ = 0;
    DynamicGeometry geometry_;
    std::vector<Camera*> cameras_;
    std::vector<Queued> transparent_;
};

}  // namespace eng
