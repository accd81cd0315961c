// platform/physics/BoxCollider: a box around its centre, sized in its object's local units.
// Owns only its size; the shape and its place in the world are Collider's.
// The size is scaled by the object's world scale; a change takes effect at the next step or query.
// Contacts and queries see it as Collider; what a contact means is the game's.
#pragma once

#include "platform/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(const glm::vec3& size, const glm::vec3& center = glm::vec3(0.0f));

    const glm::vec3& size() const { return size_; }
    void setSize(const glm::vec3& size);

private:
    std::unique_ptr<btCollisionShape> makeShape(const glm::vec3& scale) const override;
    float innerRadius(const glm::vec3& scale) const override;
    bool castRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                 glm::vec3& normal) const override;

    glm::vec3 size_{1.0f};
};

}  // namespace eng
