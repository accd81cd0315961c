/*
 * Draws the enabled cameras one after another, lowest depth first, into the framebuffer the caller
 * has bound. For each camera a View gathers the matrices, culling planes, light, sky and fog once,
 * and the mesh, sky and effect passes read from it. Opaque meshes are drawn as they are met while
 * visible see-through ones are queued; then come the sky, the effects and the queue from far to
 * near. The passes share GL's depth, blend and culling state, so their order matters. warmUp goes
 * through the same states and programs with a single triangle.
 */
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/GpuCache.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/ShaderSource.h"
#include "platform/render/Sky.h"

namespace eng {

// What every draw of one camera shares.
struct SceneRenderer::View {
    glm::mat4 viewProj{1.0f};
    // The camera's rotation alone, which turns the sky's view rays into world directions.
    glm::mat3 viewToWorld{1.0f};
    // Stays zero for an orthographic camera, which gives each sky pixel the same ray, straight
    // along the camera's forward.
    glm::vec2 halfExtent{0.0f};
    // In world space, pointing inward: a point p is inside a plane when dot(n, p) + w is at least
    // 0. They are not normalised.
    glm::vec4 planes[6];
    glm::vec3 eye{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    // These defaults hold when the scene has no light: black light and white ambient show a Lit
    // surface in its plain albedo.
    glm::vec3 towardLight{0.0f, 1.0f, 0.0f};
    glm::vec3 lightColor{0.0f};
    glm::vec3 ambientSky{1.0f};
    glm::vec3 ambientGround{1.0f};
    // An end no greater than the start means no fog to the shaders, so the zeros here turn it off.
    glm::vec2 fogRange{0.0f, 0.0f};
    glm::vec3 fogColor{1.0f};
    // Borrowed and null without a sky material; what it points to must outlive the view.
    const Material* sky = nullptr;
    float time = 0.0f;

    // Whether any of the box lies inside the view: the corner furthest along each plane's normal.
    bool sees(const Bounds& box) const {
        // With n = (1, 0, 0) and w = 5, a box centred at x = -7 reaching 1 gives -7 + 5 + 1 = -1
        // and is culled; reaching 3 it gives 1 and stays. All three terms scale with the length of
        // n, so the planes need no normalising. A box outside near a corner of the view may still
        // pass, which costs a draw but loses nothing.
        for (const glm::vec4& plane : planes) {
            const glm::vec3 n{plane};
            const float reach = glm::dot(glm::abs(n), box.extents);
            if (glm::dot(n, box.center) + plane.w + reach < 0.0f) return false;
        }
        return true;
    }
};

namespace {

// Clip space keeps a point when each of x, y and z lies between -w and w. The condition x >= -w is
// dot(row3 + row0, p) >= 0, so each plane is a sum or difference of two matrix rows. glm indexes
// by column first, hence the rows are gathered across m[0] to m[3].
void extractPlanes(const glm::mat4& m, glm::vec4 (&planes)[6]) {
    const glm::vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const glm::vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const glm::vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const glm::vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
    planes[0] = row3 + row0;
    planes[1] = row3 - row0;
    planes[2] = row3 + row1;
    planes[3] = row3 - row1;
    planes[4] = row3 + row2;
    planes[5] = row3 - row2;
}

// GL gives -1 as the location of a uniform the program does not use. Skipping those lets drawMesh
// run one list of settings for all mesh programs.
void setVec3(GLint at, const glm::vec3& v) {
    if (at >= 0) glUniform3f(at, v.x, v.y, v.z);
}
void setVec4(GLint at, const glm::vec4& v) {
    if (at >= 0) glUniform4f(at, v.x, v.y, v.z, v.w);
}
void setMat4(GLint at, const glm::mat4& m) {
    if (at >= 0) glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(m));
}

// Fog grows with depth along the camera's forward, which interpolates exactly across big faces.
void setFog(const GlUniforms& u, const glm::vec3& eye, const glm::vec3& forward, const glm::vec3& color,
            const glm::vec2& range) {
    setVec3(u.cameraPos, eye);
    setVec3(u.cameraForward, forward);
    setVec3(u.fogColor, color);
    if (u.fogRange >= 0) glUniform2f(u.fogRange, range.x, range.y);
}

}  // namespace

std::unique_ptr<SceneRenderer> SceneRenderer::create(GpuCache& cache) {
    using namespace ShaderSource;
    // The four mesh programs share one pair of sources, and the define picks the branch compiled
    // in.
    auto lit = GlProgram::build(kMeshVertex, kMeshFragment, "#define LIT\n");
    auto toon = GlProgram::build(kMeshVertex, kMeshFragment, "#define TOON\n");
    auto unlit = GlProgram::build(kMeshVertex, kMeshFragment, "#define UNLIT\n");
    auto water = GlProgram::build(kMeshVertex, kMeshFragment, "#define WATER\n");
    auto sky = GlProgram::build(kSkyVertex, kSkyFragment);
    auto dynamic = GlProgram::build(kDynamicVertex, kDynamicFragment);
    if (!lit || !toon || !unlit || !water || !sky || !dynamic) return nullptr;
    return std::unique_ptr<SceneRenderer>(new SceneRenderer(cache, std::move(*lit), std::move(*toon),
                                                            std::move(*unlit), std::move(*water), std::move(*sky),
                                                            std::move(*dynamic)));
}

SceneRenderer::SceneRenderer(GpuCache& cache, GlProgram lit, GlProgram toon, GlProgram unlit, GlProgram water,
                             GlProgram sky, GlProgram dynamic)
    : cache_(cache), lit_(std::move(lit)), toon_(std::move(toon)), unlit_(std::move(unlit)),
      water_(std::move(water)), sky_(std::move(sky)), dynamic_(std::move(dynamic)) {
    // A core profile context draws nothing without a vertex array bound, even when the shader
    // reads no attributes, as the sky's does not.
    glGenVertexArrays(1, &emptyVao_);
    glGenVertexArrays(1, &effectsVao_);
    glGenBuffers(1, &effectsBuffer_);
    glBindVertexArray(effectsVao_);
    // Must be bound before the pointers below: each glVertexAttribPointer records the buffer bound
    // at that moment. The locations 0, 1 and 2 match kDynamicVertex.
    glBindBuffer(GL_ARRAY_BUFFER, effectsBuffer_);
    const GLsizei stride = sizeof(DynamicVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(DynamicVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(DynamicVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(DynamicVertex, uv)));
    glBindVertexArray(0);
}

// The GL context that made these objects must still be current.
SceneRenderer::~SceneRenderer() {
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteVertexArrays(1, &effectsVao_);
    glDeleteBuffers(1, &effectsBuffer_);
}

void SceneRenderer::draw(glm::ivec2 size, double now) {
    glViewport(0, 0, size.x, size.y);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // glClear obeys the depth mask, so with writes off the old depth would survive the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Lowest depth first; ties keep the order they were enabled in. Few cameras: insertion sort.
    const auto& enabled = RenderRegistry::instance().cameras.items();
    // Sorted in a copy, so the registry keeps the enabling order that settles ties.
    cameras_.assign(enabled.begin(), enabled.end());
    for (size_t i = 1; i < cameras_.size(); ++i) {
        // The strict comparison stops at equal depths. Depths 1, 0, 0 become 0, 0, 1 with the two
        // zeros in their first order.
        for (size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j) std::swap(cameras_[j], cameras_[j - 1]);
    }
    for (const Camera* camera : cameras_) drawCamera(*camera, now);
    glBindVertexArray(0);
    glUseProgram(0);
}

const GlProgram& SceneRenderer::programFor(const Material& material) const {
    switch (material.shader) {
        case ShaderKind::Toon: return toon_;
        case ShaderKind::Unlit: return unlit_;
        case ShaderKind::Water: return water_;
        // A sky material put on a mesh is drawn as Lit, because the sky program reads no vertices.
        case ShaderKind::Lit:
        case ShaderKind::Sky: break;
    }
    return lit_;
}

void SceneRenderer::drawCamera(const Camera& camera, double now) {
    View view;
    view.viewProj = camera.glProjectionMatrix() * camera.glViewMatrix();
    extractPlanes(view.viewProj, view.planes);
    view.eye = camera.transform().position();
    view.forward = camera.transform().forward();
    view.viewToWorld = glm::mat3_cast(camera.transform().rotation());
    if (!camera.orthographic) {
        // Half the view's height at depth 1: a field of 60 degrees gives tan 30 = 0.577, and an
        // aspect of 16:9 makes the half width 1.026.
        const float halfHeight = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
        view.halfExtent = {halfHeight * camera.aspect(), halfHeight};
    }
    view.time = static_cast<float>(now);
    if (const DirectionalLight* light = DirectionalLight::current()) {
        view.towardLight = light->towardLight();
        view.lightColor = light->color * light->intensity;
        view.ambientSky = light->ambientColor;
        view.ambientGround = light->ambientColor * 0.6f;
    }
    const auto& skyMaterial = Sky::material();
    // Fog comes from the sky material whatever the clear flags say; a material with another shader
    // counts as no sky.
    if (skyMaterial && skyMaterial->shader == ShaderKind::Sky) {
        view.sky = skyMaterial.get();
        view.fogColor = skyMaterial->sky.horizonColor;
        view.fogRange = {skyMaterial->sky.fogStart, skyMaterial->sky.fogEnd};
    }

    switch (camera.clearFlags) {
        case ClearFlags::Sky:
        case ClearFlags::SolidColor: {
            // A camera set to Sky without a sky material falls back to its background colour.
            const glm::vec3 c = (camera.clearFlags == ClearFlags::Sky && view.sky) ? view.sky->sky.horizonColor
                                                                                   : glm::vec3(camera.backgroundColor);
            glClearColor(c.r, c.g, c.b, 1.0f);
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        // Keeps the colours of earlier cameras but forgets their depth, so this camera's meshes
        // land on top. With Nothing the depth stays too, and nearer surfaces drawn before still
        // hide them.
        case ClearFlags::DepthOnly:
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case ClearFlags::Nothing: break;
    }

    // Opaque surfaces first, front to back as they come; the sky then fills only what they left.
    opaqueState();
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Refilled for each camera, since both visibility and distance depend on its eye.
    transparent_.clear();
    for (const MeshRenderer* renderer : RenderRegistry::instance().meshes.items()) {
        if (!renderer->mesh || !renderer->material || !camera.sees(renderer->gameObject().layer())) continue;
        Bounds box = renderer->bounds();
        // The vertex shader lifts or lowers water by up to waveHeight. A flat sheet at height 0
        // with waves of 0.5 spans -0.5 to 0.5, and without this it would be culled while its
        // crests are in view.
        if (renderer->material->shader == ShaderKind::Water) box.extents.y += renderer->material->water.waveHeight;
        if (!view.sees(box)) continue;
        if (renderer->material->transparent()) {
            // One distance for the whole mesh, taken from its box centre.
            transparent_.push_back({renderer, glm::distance(box.center, view.eye)});
            continue;
        }
        drawMesh(*renderer, view);
    }
    // From here both sides are drawn: see-through surfaces show their backs, and the sky's
    // triangle would otherwise count as a back face.
    glDisable(GL_CULL_FACE);
    // Must come before the blended passes: they leave no depth behind, so a later sky would paint
    // over them.
    if (camera.clearFlags == ClearFlags::Sky && view.sky) drawSky(view);

    blendedState();
    // Effects lie under the see-through meshes: neither writes depth, so draw order decides which
    // blends over which.
    drawEffects(camera, view, now);
    std::sort(transparent_.begin(), transparent_.end(),
              [](const Queued& a, const Queued& b) { return a.distance > b.distance; });
    for (const Queued& queued : transparent_) drawMesh(*queued.renderer, view);
    // Depth writes go back on for whatever clears or draws next.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Static, like blendedState, so that warmUp can call both through plain function pointers.
void SceneRenderer::opaqueState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Effects and see-through surfaces: blended over what is drawn, hidden behind it, never hiding it.
void SceneRenderer::blendedState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up. Alpha 0.5 over an opaque pixel gives 0.5
    // + 1 * 0.5 = 1; with the colour's factors it would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
}

void SceneRenderer::warmUp(std::span<const Image> pictures) {
    // Drawn with the identity for every matrix: the triangle covers part of the framebuffer.
    auto triangle = std::make_shared<Mesh>();
    triangle->positions = {{-1.0f, -1.0f, 0.5f}, {1.0f, -1.0f, 0.5f}, {0.0f, 1.0f, 0.5f}};
    triangle->indices = {0, 1, 2};
    const GpuCache::GpuMesh& gpu = cache_.mesh(triangle);
    // The null picture yields the same texture drawMesh binds for a material without one.
    std::vector<GLuint> textures{cache_.texture(nullptr, true)};
    for (const Image& picture : pictures) textures.push_back(cache_.texture(&picture, true));
    glActiveTexture(GL_TEXTURE0);
    // Two states, four programs and the textures multiply: two pictures make 2 * 4 * 3 = 24 draws.
    for (void (*state)() : {&opaqueState, &blendedState}) {
        state();
        for (const GlProgram* program : {&lit_, &toon_, &unlit_, &water_}) {
            program->use();
            setMat4(program->uniforms().model, glm::mat4(1.0f));
            setMat4(program->uniforms().viewProj, glm::mat4(1.0f));
            glBindVertexArray(gpu.vao);
            for (const GLuint texture : textures) {
                glBindTexture(GL_TEXTURE_2D, texture);
                glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
            }
        }
    }
    // The effects' program, blended, from the stream buffer.
    const DynamicVertex corners[] = {{{-1.0f, -1.0f, 0.5f}, glm::vec4(1.0f), {0.0f, 0.0f}},
                                     {{1.0f, -1.0f, 0.5f}, glm::vec4(1.0f), {1.0f, 0.0f}},
                                     {{0.0f, 1.0f, 0.5f}, glm::vec4(1.0f), {0.5f, 1.0f}}};
    // The loop ended in the blended state, which is the one effects are drawn in. The draw below
    // binds no vertex array itself, so it relies on effectsVao_ being bound after this call.
    refillStream(effectsVao_, effectsBuffer_, effectsCapacity_, corners, sizeof corners);
    dynamic_.use();
    setMat4(dynamic_.uniforms().viewProj, glm::mat4(1.0f));
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // The sky, in its own state.
    opaqueState();
    View view;
    const Material sky(ShaderKind::Sky);
    // The rest of the view can keep its defaults: drawSky reads only the sky, the rotation, the
    // half extent and the light's direction.
    view.sky = &sky;
    drawSky(view);
    glBindVertexArray(0);
    glUseProgram(0);
}

// Expects a mesh and a material, which drawCamera has checked, and the depth, blend and culling
// state already set. It sets only the winding of front faces for itself.
void SceneRenderer::drawMesh(const MeshRenderer& renderer, const View& view) {
    const GpuCache::GpuMesh& gpu = cache_.mesh(renderer.mesh);
    if (gpu.indexCount == 0) return;
    const Material& material = *renderer.material;
    const GlProgram& program = programFor(material);
    const GlUniforms& u = program.uniforms();
    program.use();

    const glm::mat4 model = renderer.transform().localToWorldMatrix();
    const glm::mat3 linear{model};
    // A mirrored object turns its clockwise front faces anticlockwise on screen.
    glFrontFace(glm::determinant(linear) < 0.0f ? GL_CCW : GL_CW);
    setMat4(u.model, model);
    setMat4(u.viewProj, view.viewProj);
    // The inverse transpose keeps normals perpendicular under uneven scale. Doubling x turns the
    // surface direction (1, 1) into (2, 1) and its normal (1, -1) into (0.5, -1), whose dot
    // product is still 0. Programs without the uniform skip the inverse.
    if (u.normalMatrix >= 0) {
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
        glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    }
    setVec4(u.uvTransform, {material.textureScale, material.textureOffset});
    setVec4(u.color, material.color);
    setVec3(u.lightDir, view.towardLight);
    setVec3(u.lightColor, view.lightColor);
    setVec3(u.ambientSky, view.ambientSky);
    setVec3(u.ambientGround, view.ambientGround);
    setFog(u, view.eye, view.forward, view.fogColor, view.fogRange);
    setVec3(u.rimColor, material.toon.rimColor);
    // Packed in the order the fragment shader unpacks: strength, power, shadow brightness.
    setVec3(u.rimParams, {material.toon.rimStrength, material.toon.rimPower, material.toon.shadowBrightness});
    if (u.time >= 0) glUniform1f(u.time, view.time);
    const WaterSettings& w = material.water;
    setVec4(u.wave, {w.waveHeight, w.waveLength, w.waveSpeed, w.foam});
    setVec4(u.deepColor, w.deepColor);
    setVec4(u.crestColor, w.crestColor);
    // Water reflects the sky's horizon and sun; without a sky the fog and light colours stand in.
    setVec3(u.horizonColor, view.sky ? view.sky->sky.horizonColor : view.fogColor);
    setVec3(u.sunColor, view.sky ? view.sky->sky.sunColor : view.lightColor);

    if (u.textured >= 0) glUniform1f(u.textured, material.mainTexture ? 1.0f : 0.0f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, cache_.texture(material.mainTexture.get(), true));
    glBindVertexArray(gpu.vao);
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
}

// Needs view.sky set and culling off. The triangle's corners run anticlockwise, while unmirrored
// meshes leave clockwise as the front.
void SceneRenderer::drawSky(const View& view) {
    const SkySettings& s = view.sky->sky;
    const GlUniforms& u = sky_.uniforms();
    sky_.use();
    if (u.viewToWorld >= 0) glUniformMatrix3fv(u.viewToWorld, 1, GL_FALSE, glm::value_ptr(view.viewToWorld));
    if (u.halfExtent >= 0) glUniform2f(u.halfExtent, view.halfExtent.x, view.halfExtent.y);
    setVec3(u.zenithColor, s.zenithColor);
    setVec3(u.horizonColor, s.horizonColor);
    setVec3(u.groundColor, s.groundColor);
    setVec3(u.sunColor, s.sunColor);
    setVec3(u.sunDir, view.towardLight);
    // The shader compares cosines, so a larger sun has a smaller value here: a radius of 5 degrees
    // gives 0.996.
    if (u.sunCos >= 0) glUniform1f(u.sunCos, std::cos(glm::radians(s.sunSizeDegrees)));
    if (u.hasSun >= 0) glUniform1f(u.hasSun, DirectionalLight::current() ? 1.0f : 0.0f);
    // The sky sits at depth 1, the very value the depth buffer is cleared to, so GL_LESS would
    // reject it everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

void SceneRenderer::drawEffects(const Camera& camera, const View& view, double now) {
    // Rebuilt for each camera, which replaces the vertices of the one before.
    geometry_.build(camera, now);
    const auto& vertices = geometry_.vertices();
    if (vertices.empty()) return;
    refillStream(effectsVao_, effectsBuffer_, effectsCapacity_, vertices.data(), vertices.size() * sizeof(DynamicVertex));

    const GlUniforms& u = dynamic_.uniforms();
    dynamic_.use();
    setMat4(u.viewProj, view.viewProj);
    setFog(u, view.eye, view.forward, view.fogColor, view.fogRange);
    // Ribbons come before the split and particles from it on, in one buffer. With 90 vertices and
    // a split of 30, the first 30 are drawn whole and the other 60 as round dots. Two draws are
    // needed because uRound cannot change within one.
    const GLint split = geometry_.particleStart();
    const auto total = static_cast<GLint>(vertices.size());
    if (split > 0) {
        glUniform1f(u.round, 0.0f);
        glDrawArrays(GL_TRIANGLES, 0, split);
    }
    if (total > split) {
        glUniform1f(u.round, 1.0f);
        glDrawArrays(GL_TRIANGLES, split, total - split);
    }
}

}  // namespace eng
