/*
 * Builds a capsule from a radius, a full height and one of three local axes. Everything passes
 * through scaledSize, so the Bullet shape, the inner radius and the ray test agree on how scale
 * acts. The ray test works on the exact surface, taking the nearest hit among the straight side
 * and the two end balls. Setters that change a value mark the shape stale; setting the same value
 * costs no rebuild.
 */
#include "platform/physics/CapsuleCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/physics/SphereCollider.h"

namespace eng {

CapsuleCollider::CapsuleCollider(float radius, float height, Axis direction, const glm::vec3& center)
    : radius_(radius), height_(height), direction_(direction) {
    setCenter(center);
}

void CapsuleCollider::setRadius(float radius) {
    if (radius_ == radius) return;
    radius_ = radius;
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    if (height_ == height) return;
    height_ = height;
    shapeChanged();
}

void CapsuleCollider::setDirection(Axis direction) {
    if (direction_ == direction) return;
    direction_ = direction;
    shapeChanged();
}

// Returns radius in x and full height in y. With axis Y, radius 0.5, height 2 and scale (2, 3, 1),
// the larger cross scale is 2, giving radius 1 and height 6; makeShape then leaves a straight part
// of 4.
glm::vec2 CapsuleCollider::scaledSize(const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    const int axis = static_cast<int>(direction_);
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    return {std::abs(radius_) * across, std::abs(height_) * s[axis]};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(const glm::vec3& scale) const {
    const glm::vec2 size = scaledSize(scale);
    const float radius = std::max(size.x, 1e-4f);
    // A capsule shorter than its two caps is a ball.
    const float cylinder = std::max(size.y - 2.0f * radius, 0.0f);
    switch (direction_) {
        case Axis::X: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case Axis::Z: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        case Axis::Y: break;
    }
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

bool CapsuleCollider::castRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                              float& distance, glm::vec3& normal) const {
    const glm::vec2 size = scaledSize(builtScale());
    const float radius = std::max(size.x, 1e-4f);
    // Half the straight part, measured from the centre to each cap's centre; at zero both caps
    // share one centre and the capsule is a ball.
    const float half = std::max(size.y * 0.5f - radius, 0.0f);
    glm::vec3 axis(0.0f);
    axis[static_cast<int>(direction_)] = 1.0f;
    const float originAlong = glm::dot(origin, axis);
    const glm::vec3 nearestOnAxis = axis * std::clamp(originAlong, -half, half);
    // The nearest axis point decides inside or outside for side and caps alike; a start exactly on
    // the surface counts as inside.
    if (glm::distance(origin, nearestOnAxis) <= radius) return false;

    float best = std::numeric_limits<float>::infinity();
    // The side: a cylinder about the axis, within the straight part.
    const float directionAlong = glm::dot(direction, axis);
    const glm::vec3 originAcross = origin - axis * originAlong;
    const glm::vec3 directionAcross = direction - axis * directionAlong;
    const float a = glm::dot(directionAcross, directionAcross);
    // Near zero, the ray runs along the axis and can only enter through a cap.
    if (a > 1e-12f) {
        const float b = glm::dot(originAcross, directionAcross);
        const float c = glm::dot(originAcross, originAcross) - radius * radius;
        const float discriminant = b * b - a * c;
        if (discriminant >= 0.0f) {
            // b is half the usual linear term, hence no factors of 2 or 4; the minus root is the
            // entry. Radius 0.5, starting 2 away and heading straight in: a = 1, b = -2, c = 3.75,
            // so t = 1.5.
            const float t = (-b - std::sqrt(discriminant)) / a;
            if (t >= 0.0f && std::abs(originAlong + t * directionAlong) <= half) {
                best = t;
                normal = glm::normalize(originAcross + directionAcross * t);
            }
        }
    }
    // The caps: balls at both ends of the straight part.
    for (const float end : {-half, half}) {
        float t = 0.0f;
        glm::vec3 capNormal;
        // Passing best as the limit lets a cap win only when it is nearer than what was found so
        // far.
        if (castRayAtBall(origin - axis * end, direction, radius, best, t, capNormal) && t < best) {
            best = t;
            normal = capNormal;
        }
    }
    if (best > maxDistance) return false;
    distance = best;
    return true;
}

float CapsuleCollider::innerRadius(const glm::vec3& scale) const { return scaledSize(scale).x; }

}  // namespace eng
