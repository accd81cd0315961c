/*
 * Walks an object along a planned list of corners, measuring distance in the horizontal plane.
 * setDestination fills path_ and aims nextCorner_; each update then reads what is left, sets
 * currentSpeed_ and moves past as many corners as the frame's step allows. Arriving keeps the
 * path, so hasPath() stays true until resetPath, a new destination or disabling clears it.
 */
#include "platform/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Rotation.h"
#include "platform/core/Time.h"

namespace eng {
namespace {

glm::vec2 flat(const glm::vec3& v) { return {v.x, v.z}; }

}  // namespace

bool NavMeshAgent::isOnNavMesh() const {
    const NavSurface* surface = NavSurface::current();
    return surface && surface->samplePosition(transform().position(), surface->snapDistance()).has_value();
}

bool NavMeshAgent::setDestination(const glm::vec3& target) {
    // The old path goes before any check, so a refused destination also leaves the agent halted.
    resetPath();
    const NavSurface* surface = NavSurface::current();
    if (!surface || !isActiveAndEnabled() || !isOnNavMesh()) return false;
    NavPath path = surface->calculatePath(transform().position(), target);
    if (path.status == NavPathStatus::Invalid) return false;
    path_ = std::move(path);
    // Corner 0 is the snapped start, so steering begins at corner 1 unless it is the only one.
    nextCorner_ = path_.corners.size() > 1 ? 1 : 0;
    destination_ = target;
    return true;
}

void NavMeshAgent::resetPath() {
    path_ = NavPath{};
    nextCorner_ = 0;
    velocity_ = glm::vec3(0.0f);
    currentSpeed_ = 0.0f;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath()) return std::numeric_limits<float>::infinity();
    if (nextCorner_ >= path_.corners.size()) return 0.0f;
    float distance = glm::length(flat(path_.corners[nextCorner_]) - flat(transform().position()));
    for (std::size_t i = nextCorner_ + 1; i < path_.corners.size(); ++i) {
        distance += glm::length(flat(path_.corners[i]) - flat(path_.corners[i - 1]));
    }
    return distance;
}

void NavMeshAgent::onEnable() {
    const NavSurface* surface = NavSurface::current();
    if (!surface) return;
    if (const auto onSurface = surface->samplePosition(transform().position(), surface->snapDistance())) {
        transform().setPosition(*onSurface);
    }
}

void NavMeshAgent::onDisable() { resetPath(); }

void NavMeshAgent::update() {
    // Cleared first so that every early return below reports a standing agent.
    velocity_ = glm::vec3(0.0f);
    if (!hasPath()) return;
    const float dt = Time::deltaTime();
    if (!(dt > 0.0f)) return;
    const float remaining = remainingDistance();
    const float toGo = remaining - stoppingDistance;
    if (toGo <= 0.0f) {
        currentSpeed_ = 0.0f;
        return;
    }

    // From v² = 2·a·d: with acceleration 2 and 1 unit to go the target is 2 units per second, and
    // currentSpeed_ nears it by at most acceleration * dt.
    if (acceleration > 0.0f) {
        // Brakes in time to stop at the stopping distance.
        const float target = std::min(speed, std::sqrt(2.0f * acceleration * toGo));
        const float change = acceleration * dt;
        currentSpeed_ = std::clamp(target, currentSpeed_ - change, currentSpeed_ + change);
    } else {
        currentSpeed_ = speed;
    }

    const glm::vec3 start = transform().position();
    glm::vec3 position = start;
    float budget = std::min(currentSpeed_ * dt, toGo);
    // Distance left over at a corner carries into the next leg: a budget of 3 with the corner 1
    // away leaves 2. A zero-length leg takes the first branch, so the division never meets zero.
    while (budget > 0.0f && nextCorner_ < path_.corners.size()) {
        const glm::vec3& corner = path_.corners[nextCorner_];
        const glm::vec3 leg(corner.x - position.x, 0.0f, corner.z - position.z);
        const float length = glm::length(leg);
        if (length <= budget) {
            position = glm::vec3(corner.x, position.y, corner.z);
            budget -= length;
            ++nextCorner_;
        } else {
            position += leg * (budget / length);
            budget = 0.0f;
        }
    }
    position.y = path_.corners.back().y;

    const glm::vec3 moved = position - start;
    velocity_ = moved / dt;
    const glm::vec3 heading(moved.x, 0.0f, moved.z);
    transform().setPosition(position);
    if (glm::dot(heading, heading) > 1e-12f) {
        const glm::quat facing = Rotation::lookRotation(heading);
        transform().setRotation(Rotation::rotateTowards(transform().rotation(), facing, angularSpeed * dt));
    }
}

}  // namespace eng
