#include "content/demo/DemoTracer.h"

#include <cmath>
#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/Rotation.h"
#include "platform/core/Time.h"
#include "platform/render/TrailRenderer.h"

namespace content {

void DemoTracer::start() {
    random_.setSeed(static_cast<std::uint64_t>(seed * 1000.0f) + 7);
    relaunch();
    // Spread the first flights over the arc, so the tracers do not all leave together.
    const float ahead = random_.range(0.0f, 2.5f);
    transform().setPosition(muzzle + velocity_ * ahead + glm::vec3(0.0f, -4.905f * ahead * ahead, 0.0f));
    velocity_.y -= 9.81f * ahead;
    if (auto* trail = gameObject().getComponent<eng::TrailRenderer>()) trail->clear();
}

void DemoTracer::relaunch() {
    const float heading = glm::radians(headingDegrees + random_.range(-12.0f, 12.0f));
    const float elevation = glm::radians(random_.range(35.0f, 60.0f));
    const float speed = random_.range(22.0f, 30.0f);
    velocity_ = speed * glm::vec3(std::sin(heading) * std::cos(elevation), std::sin(elevation),
                                  std::cos(heading) * std::cos(elevation));
    transform().setPosition(muzzle);
}

void DemoTracer::update() {
    const float dt = eng::Time::deltaTime();
    velocity_.y -= 9.81f * dt;
    const glm::vec3 next = transform().position() + velocity_ * dt;
    if (next.y < 0.0f) {
        // Clear first: a restarted tracer would otherwise draw a streak from where it fell.
        if (auto* trail = gameObject().getComponent<eng::TrailRenderer>()) trail->clear();
        relaunch();
        return;
    }
    transform().setPositionAndRotation(next, eng::Rotation::lookRotation(velocity_));
}

}  // namespace content
