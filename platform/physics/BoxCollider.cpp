/*
 * Builds a box from its local size and a world scale, as a Bullet shape, an inscribed radius and a
 * direct ray test. All three start from half of |size * scale|, so a mirrored scale gives the same
 * box. A new size only marks the shape stale through shapeChanged; the ray test pairs the current
 * size with the scale last built.
 */
#include "platform/physics/BoxCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/physics/BulletMath.h"

namespace eng {
namespace {
// Bullet rounds a box's edges by its margin, inside the box; thin boxes get a thinner margin.
constexpr float kBoxMargin = 0.04f;
constexpr float kMinHalfExtent = 1e-4f;
}  // namespace

BoxCollider::BoxCollider(const glm::vec3& size, const glm::vec3& center) : size_(size) { setCenter(center); }

void BoxCollider::setSize(const glm::vec3& size) {
    if (size_ == size) return;
    size_ = size;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(const glm::vec3& scale) const {
    const glm::vec3 half = glm::max(glm::abs(size_ * scale) * 0.5f, glm::vec3(kMinHalfExtent));
    auto box = std::make_unique<btBoxShape>(bulletmath::toBt(half));
    // Capped at half the thinnest half extent: halves of (1, 1, 0.02) get a margin of 0.01, not
    // 0.04.
    box->setMargin(std::min(kBoxMargin, 0.5f * std::min({half.x, half.y, half.z})));
    return box;
}

float BoxCollider::innerRadius(const glm::vec3& scale) const {
    const glm::vec3 half = glm::abs(size_ * scale) * 0.5f;
    return std::min({half.x, half.y, half.z});
}

bool BoxCollider::castRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                          glm::vec3& normal) const {
    const glm::vec3 half = glm::max(glm::abs(size_ * builtScale()) * 0.5f, glm::vec3(kMinHalfExtent));
    if (glm::all(glm::lessThan(glm::abs(origin), half))) return false;
    // Slabs: the ray is inside the box between the last entry and the first exit.
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int face = -1;
    for (int k = 0; k < 3; ++k) {
        // A ray parallel to this slab would divide by almost zero; it misses if it starts outside,
        // else this axis sets no limit.
        if (std::abs(direction[k]) < 1e-12f) {
            if (std::abs(origin[k]) > half[k]) return false;
            continue;
        }
        float near = (-half[k] - origin[k]) / direction[k];
        float far = (half[k] - origin[k]) / direction[k];
        // From x = 3 toward -x with half 1, the planes give 4 and 2; swapped, the ray enters at 2
        // and leaves at 4.
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            face = k;
        }
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    // No face is set when every direction component is near zero; a negative entry lies behind the
    // origin.
    if (face < 0 || enter < 0.0f || enter > maxDistance) return false;
    distance = enter;
    normal = glm::vec3(0.0f);
    normal[face] = direction[face] > 0.0f ? -1.0f : 1.0f;
    return true;
}

}  // namespace eng
