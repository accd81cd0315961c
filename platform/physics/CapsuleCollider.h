// platform/physics/CapsuleCollider: a capsule around its centre along one local axis.
// Owns its radius, its height (end to end, caps included) and its axis; the rest is Collider's.
// The height scales with the object's scale along the axis, the radius with the larger of the others.
// Contacts and queries see it as Collider; what a contact means is the game's.
#pragma once

#include "platform/physics/Collider.h"

namespace eng {

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, Axis direction = Axis::Y, const glm::vec3& center = glm::vec3(0.0f));

    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    Axis direction() const { return direction_; }
    void setDirection(Axis direction);

private:
    std::unique_ptr<btCollisionShape> makeShape(const glm::vec3& scale) const override;
    float innerRadius(const glm::vec3& scale) const override;
    bool castRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                 glm::vec3& normal) const override;
    // Radius and full height at this scale.
    glm::vec2 scaledSize(const glm::vec3& scale) const;

    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis direction_ = Axis::Y;
};

}  // namespace eng
