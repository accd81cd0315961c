// platform/physics/RaycastHit: what a ray cast struck, and where.
// Owns nothing: the pointers are borrowed for the frame of the query; keep a Ref to hold on longer.
// Filled by Physics::rayCast; read by the caller at once.
// What the hit means (a part to damage, a target to lock) is the game's.
#pragma once

#include <glm/glm.hpp>

#include "platform/physics/Collider.h"

namespace eng {

class GameObject;
class RigidBody;

struct RaycastHit {
    Collider* collider = nullptr;
    RigidBody* rigidbody = nullptr;   // the body the collider moves with, if any
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};           // of the struck surface, toward the ray's origin side
    float distance = 0.0f;            // from the origin along the ray

    GameObject* gameObject() const { return collider ? &collider->gameObject() : nullptr; }
};

}  // namespace eng
