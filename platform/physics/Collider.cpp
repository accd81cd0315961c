/*
 * Ties a collider's life to the physics world: enabling joins it, disabling or destruction leaves
 * it, and a changed shape is flagged for rebuilding.
 */
#include "platform/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace eng {

Collider::Collider() = default;

Collider::~Collider() {
    // The derived part is already destroyed here, so removal must not rely on makeShape,
    // innerRadius or castRay.
    if (world_) world_->remove(*this);
}

void Collider::setCenter(const glm::vec3& center) {
    if (center_ == center) return;
    center_ = center;
    shapeChanged();
}

RigidBody* Collider::attachedRigidbody() const {
    if (!world_) return nullptr;
    return world_->ownerOf(*this);
}

void Collider::onEnable() { Physics::world().add(*this); }

void Collider::onDisable() {
    if (world_) world_->remove(*this);
}

void Collider::shapeChanged() {
    shapeStale_ = true;
    if (world_) world_->shapeChanged(*this);
}

}  // namespace eng
