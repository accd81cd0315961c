/*
 * Ages the trail, then extends it, once per late update. Enabling adds it to RenderRegistry's
 * trails; disabling removes it but keeps its points.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderRegistry.h"

namespace eng {

TrailRenderer::TrailRenderer() { points_.reserve(kMaxPoints); }

void TrailRenderer::clear() { points_.clear(); }

void TrailRenderer::onEnable() { RenderRegistry::instance().trails.add(this); }
void TrailRenderer::onDisable() { RenderRegistry::instance().trails.remove(this); }

void TrailRenderer::lateUpdate() {
    const double now = Time::time();
    // Points lie in time order, so the expired ones form a prefix. With time 1 at now 5, points
    // laid at 3.8 and 4.0 go and 4.2 stays.
    const auto expired = std::find_if(points_.begin(), points_.end(),
                                      [&](const Point& p) { return now - p.time < static_cast<double>(time); });
    points_.erase(points_.begin(), expired);
    // Tested after the ageing, so a trail that stopped emitting still fades out.
    if (!emitting) return;

    const glm::vec3 here = transform().position();
    if (!points_.empty() && glm::distance(points_.back().position, here) < minVertexDistance) return;
    if (static_cast<int>(points_.size()) >= kMaxPoints) points_.erase(points_.begin());
    points_.push_back({here, now});
}

}  // namespace eng
