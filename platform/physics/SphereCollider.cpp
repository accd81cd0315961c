/*
 * Builds the ball shape for the collider base and answers rays by formula instead of asking
 * Bullet. Both take their size from innerRadius with the same floor, so a zero radius or scale
 * still leaves a tiny ball.
 */
#include "platform/physics/SphereCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
// Magnitudes are compared, so a mirrored axis counts too: (1, -3, 2) gives 3.
float largestAxis(const glm::vec3& scale) {
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}
}  // namespace

// Solves t * t + 2bt + c = 0 for the nearer root. From (0, 0, -5) along +z at radius 1, b is -5, c
// is 24 and t is 4. An origin inside or on the ball is a miss, and misses leave the outputs
// untouched.
bool castRayAtBall(const glm::vec3& origin, const glm::vec3& direction, float radius, float maxDistance,
                   float& distance, glm::vec3& normal) {
    const float b = glm::dot(origin, direction);
    const float c = glm::dot(origin, origin) - radius * radius;
    if (c <= 0.0f) return false;
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return false;
    const float t = -b - std::sqrt(discriminant);
    if (t < 0.0f || t > maxDistance) return false;
    distance = t;
    normal = glm::normalize(origin + direction * t);
    return true;
}

SphereCollider::SphereCollider(float radius, const glm::vec3& center) : radius_(radius) { setCenter(center); }

void SphereCollider::setRadius(float radius) {
    if (radius_ == radius) return;
    radius_ = radius;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(const glm::vec3& scale) const {
    return std::make_unique<btSphereShape>(std::max(innerRadius(scale), 1e-4f));
}

bool SphereCollider::castRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                             float& distance, glm::vec3& normal) const {
    return castRayAtBall(origin, direction, std::max(innerRadius(builtScale()), 1e-4f), maxDistance, distance, normal);
}

float SphereCollider::innerRadius(const glm::vec3& scale) const { return std::abs(radius_) * largestAxis(scale); }

}  // namespace eng
