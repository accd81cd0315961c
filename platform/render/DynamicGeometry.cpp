/*
 * Turns lines, trails and particles into world-space triangles for one camera. Lines and trails
 * first become points with width and colour in ribbon_, which addRibbon widens into quads;
 * particles become quads directly. ribbon_ and sides_ are scratch overwritten by the next ribbon,
 * so one must be finished before another starts. build adds every ribbon before the first
 * particle, because a single index splits the list between them.
 */
#include "platform/render/DynamicGeometry.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/TrailRenderer.h"

namespace eng {

void DynamicGeometry::clear() {
    vertices_.clear();
    particleStart_ = 0;
}

void DynamicGeometry::build(const Camera& camera, double now) {
    clear();
    const Transform& view = camera.transform();
    const glm::vec3 eye = view.position();
    const glm::vec3 forward = view.forward();
    const RenderRegistry& registry = RenderRegistry::instance();
    for (const LineRenderer* line : registry.lines.items()) {
        if (camera.sees(line->gameObject().layer())) addLine(*line, eye, forward, camera.orthographic);
    }
    for (const TrailRenderer* trail : registry.trails.items()) {
        if (camera.sees(trail->gameObject().layer())) addTrail(*trail, now, eye, forward, camera.orthographic);
    }
    particleStart_ = static_cast<int>(vertices_.size());
    // All particles share the camera's right and up, so their quads lie parallel to the view plane
    // instead of each turning toward the eye.
    const glm::vec3 right = view.right();
    const glm::vec3 up = view.up();
    for (const ParticleSystem* system : registry.particles.items()) {
        if (camera.sees(system->gameObject().layer())) addParticles(*system, right, up);
    }
}

void DynamicGeometry::addLine(const LineRenderer& line, const glm::vec3& eye, const glm::vec3& viewForward,
                              bool orthographic) {
    const int count = line.positionCount();
    if (count < 2) return;
    ribbon_.clear();
    // Width and colour run from start to end along the line's length, not its point count.
    float total = 0.0f;
    // Points at 0, 1 and 4 along a line get t 0, 0.25 and 1. A loop's closing span is not counted;
    // it blends from the end values back to the start's.
    for (int i = 1; i < count; ++i) total += glm::distance(line.positions[i], line.positions[i - 1]);
    float along = 0.0f;
    for (int i = 0; i < count; ++i) {
        if (i > 0) along += glm::distance(line.positions[i], line.positions[i - 1]);
        // When all points coincide the length is 0, and the whole line takes the start's width and
        // colour instead of dividing by it.
        const float t = total > 0.0f ? along / total : 0.0f;
        ribbon_.push_back({line.worldPosition(i), line.startWidth + (line.endWidth - line.startWidth) * t,
                           glm::mix(line.startColor, line.endColor, t)});
    }
    addRibbon(line.loop, line.alignment == LineAlignment::Flat, eye, viewForward, orthographic);
}

void DynamicGeometry::addTrail(const TrailRenderer& trail, double now, const glm::vec3& eye,
                               const glm::vec3& viewForward, bool orthographic) {
    ribbon_.clear();
    // A lifetime of zero or less would break the division below, so 1 second stands in.
    const float life = trail.time > 0.0f ? trail.time : 1.0f;
    auto pointAt = [&](const glm::vec3& position, float age) {
        // With a lifetime of 2 s, a point 0.5 s old is a quarter of the way to the end width and
        // colour; older than 2 s it stays at the end values.
        const float t = std::clamp(age / life, 0.0f, 1.0f);
        ribbon_.push_back({position, trail.startWidth + (trail.endWidth - trail.startWidth) * t,
                           glm::mix(trail.startColor, trail.endColor, t)});
    };
    // Newest first: the object itself heads the ribbon, so it never lags behind the model.
    const glm::vec3 head = trail.transform().position();
    const auto& points = trail.points();
    if (points.empty()) return;
    // The head is left out when the newest stored point already sits there, since a span of no
    // length has no direction. A trail that stopped emitting begins at its last stored point.
    if (trail.emitting && glm::distance(points.back().position, head) > 1e-4f) pointAt(head, 0.0f);
    for (auto it = points.rbegin(); it != points.rend(); ++it) pointAt(it->position, static_cast<float>(now - it->time));
    // addRibbon counts n - 1 spans in an unsigned type, so an empty ribbon must not reach it.
    if (ribbon_.size() >= 2) addRibbon(false, false, eye, viewForward, orthographic);
}

void DynamicGeometry::addRibbon(bool loop, bool flatUp, const glm::vec3& eye, const glm::vec3& viewForward,
                                bool orthographic) {
    const size_t n = ribbon_.size();
    sides_.resize(n);
    // Used only if the first points have no side of their own.
    glm::vec3 lastSide{1.0f, 0.0f, 0.0f};
    for (size_t i = 0; i < n; ++i) {
        // An inner point takes its direction from both neighbours, so the two spans meeting there
        // share one pair of edge points and leave no gap at a bend. Open ends use the one
        // neighbour they have; a loop wraps round.
        const size_t before = (i == 0) ? (loop ? n - 1 : 0) : i - 1;
        const size_t after = (i + 1 == n) ? (loop ? 0 : n - 1) : i + 1;
        const glm::vec3 along = ribbon_[after].position - ribbon_[before].position;
        // An orthographic view looks the same way everywhere, so its ribbons face against the view
        // direction; in perspective each point faces the eye itself.
        const glm::vec3 facing = flatUp ? glm::vec3(0.0f, 1.0f, 0.0f)
                                        : (orthographic ? -viewForward : eye - ribbon_[i].position);
        const glm::vec3 side = glm::cross(along, facing);
        const float length = glm::length(side);
        // Seen end-on the side is undefined: keep the neighbour's.
        if (length > 1e-6f) lastSide = side / length;
        sides_[i] = lastSide;
    }
    const size_t spans = loop ? n : n - 1;
    for (size_t s = 0; s < spans; ++s) {
        const size_t a = s, b = (s + 1) % n;
        const RibbonPoint& p = ribbon_[a];
        const RibbonPoint& q = ribbon_[b];
        const glm::vec3 pa = sides_[a] * (p.width * 0.5f), qb = sides_[b] * (q.width * 0.5f);
        const float ua = static_cast<float>(a) / static_cast<float>(spans);
        // Taken from s + 1, not b: on a loop's closing span b is 0, yet u must go on to 1. With
        // four points that span runs from 0.75 to 1.
        const float ub = static_cast<float>(s + 1) / static_cast<float>(spans);
        const DynamicVertex v0{p.position - pa, p.color, {ua, 0.0f}};
        const DynamicVertex v1{p.position + pa, p.color, {ua, 1.0f}};
        const DynamicVertex v2{q.position + qb, q.color, {ub, 1.0f}};
        const DynamicVertex v3{q.position - qb, q.color, {ub, 0.0f}};
        vertices_.insert(vertices_.end(), {v0, v1, v2, v0, v2, v3});
    }
}

void DynamicGeometry::addParticles(const ParticleSystem& system, const glm::vec3& right, const glm::vec3& up) {
    const bool local = !system.worldSpace;
    const glm::mat4 toWorld = local ? system.transform().localToWorldMatrix() : glm::mat4(1.0f);
    for (const ParticleSystem::Particle& p : system.particles()) {
        // Only the centre goes through the transform; the quad's size comes from sizeOf alone, so
        // the object's scale spreads local particles without enlarging them.
        const glm::vec3 center = local ? glm::vec3(toWorld * glm::vec4(p.position, 1.0f)) : p.position;
        const float half = system.sizeOf(p) * 0.5f;
        const glm::vec4 color = system.colorOf(p);
        const glm::vec3 r = right * half, u = up * half;
        const DynamicVertex v0{center - r - u, color, {0.0f, 0.0f}};
        const DynamicVertex v1{center + r - u, color, {1.0f, 0.0f}};
        const DynamicVertex v2{center + r + u, color, {1.0f, 1.0f}};
        const DynamicVertex v3{center - r + u, color, {0.0f, 1.0f}};
        vertices_.insert(vertices_.end(), {v0, v1, v2, v0, v2, v3});
    }
}

}  // namespace eng
