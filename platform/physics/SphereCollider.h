// platform/physics/SphereCollider: a ball around its centre.
// Owns only its radius; the shape and its place in the world are Collider's.
// The radius is scaled by the largest axis of the object's world scale, at the next step or query.
// Contacts and queries see it as Collider; what a contact means is the game's.
#pragma once

#include "platform/physics/Collider.h"

namespace eng {

// A unit-direction ray from outside a ball of this radius at the origin: where it meets the surface.
bool castRayAtBall(const glm::vec3& origin, const glm::vec3& direction, float radius, float maxDistance,
                   float& distance, glm::vec3& normal);

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, const glm::vec3& center = glm::vec3(0.0f));

    float radius() const { return radius_; }
    void setRadius(float radius);

private:
    std::unique_ptr<btCollisionShape> makeShape(const glm::vec3& scale) const override;
    float innerRadius(const glm::vec3& scale) const override;
    bool castRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                 glm::vec3& normal) const override;

    float radius_ = 0.5f;
};

}  // namespace eng
