// platform/core/Collision: what a component is told when two colliders start to touch.
// Owns nothing: the pointers are borrowed for the call only.
// Filled by the physics module after each physics step; read in onCollisionEnter.
// How contacts are found is the physics module's business.
#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace eng {

class GameObject;
class Component;

struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // points from the other collider toward this one
    float separation = 0.0f;
};

struct Collision {
    GameObject* gameObject = nullptr;     // the other collider's object
    Component* collider = nullptr;        // the other collider
    GameObject* rigidbodyObject = nullptr;  // the other side's rigid body object, if it has one
    Component* thisCollider = nullptr;    // our collider that was struck
    glm::vec3 relativeVelocity{0.0f};
    std::vector<ContactPoint> contacts;
};

}  // namespace eng
