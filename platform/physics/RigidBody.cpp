/*
 * Keeps one Bullet body in line with the component's own mass, mode, gravity and sweep settings.
 * Setters store their value and push it through the apply functions. Enabling hands the body to
 * the physics world, which then keeps world_, placed_ and sweepRadius_. Forces are dropped while
 * the body is outside the world or kinematic, whereas velocities go straight to Bullet at any
 * time.
 */
#include "platform/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

namespace eng {
namespace {
// Dynamic bodies always have some mass: a zero would make Bullet treat them as static.
constexpr float kMinMass = 1e-6f;
// Spinning wreckage slows down a little rather than turning for ever.
constexpr float kAngularDamping = 0.05f;
}  // namespace

RigidBody::RigidBody() : compound_(std::make_unique<btCompoundShape>()) {
    // No motion state is given, so poses pass through the body's world transform.
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, compound_.get(), btVector3(0, 0, 0));
    info.m_angularDamping = kAngularDamping;
    body_ = std::make_unique<btRigidBody>(info);
    // Gravity is ours to give, per body, so that switching it off is one call.
    body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    applyMass();
}

// The world lists bodies by raw pointer, so a body still in it must leave before it dies.
RigidBody::~RigidBody() {
    if (world_) world_->remove(*this);
}

void RigidBody::setMass(float mass) {
    mass_ = mass;
    applyMass();
}

void RigidBody::setUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    applyGravity();
}

void RigidBody::setIsKinematic(bool isKinematic) {
    if (isKinematic_ == isKinematic) return;
    isKinematic_ = isKinematic;
    applyMass();
    // From here on the transform leads again, or the body does: neither may see a jump as speed.
    body_->setInterpolationWorldTransform(body_->getWorldTransform());
}

void RigidBody::setCollisionDetectionMode(CollisionDetectionMode mode) {
    detection_ = mode;
    applyContinuous();
}

glm::vec3 RigidBody::velocity() const { return bulletmath::toGlm(body_->getLinearVelocity()); }

void RigidBody::setVelocity(const glm::vec3& velocity) { body_->setLinearVelocity(bulletmath::toBt(velocity)); }

glm::vec3 RigidBody::angularVelocity() const { return bulletmath::toGlm(body_->getAngularVelocity()); }

void RigidBody::setAngularVelocity(const glm::vec3& radiansPerSecond) {
    body_->setAngularVelocity(bulletmath::toBt(radiansPerSecond));
}

// Between joining and being placed, Bullet's pose is not yet the object's, so the transform
// answers.
glm::vec3 RigidBody::position() const {
    if (world_ && placed_) return bulletmath::toGlm(body_->getWorldTransform().getOrigin());
    return transform().position();
}

void RigidBody::addForce(const glm::vec3& force, ForceMode mode) {
    if (!simulated()) return;
    const btVector3 f = bulletmath::toBt(force);
    switch (mode) {
        case ForceMode::Force: body_->applyCentralForce(f); break;
        // Bullet divides by mass, so multiplying first cancels it: mass 4 and acceleration 3 give
        // force 12, and 12 / 4 is 3. The floor must match the one in applyMass.
        case ForceMode::Acceleration: body_->applyCentralForce(f * std::max(mass_, kMinMass)); break;
        case ForceMode::Impulse: body_->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange: body_->setLinearVelocity(body_->getLinearVelocity() + f); break;
    }
}

// Strength uses the true distance, direction the lowered origin. With force 10, radius 6,
// upwardsModifier 3, the blast at zero and the body at (3, 0, 0), strength is 10 * (1 - 3/6) = 5,
// and away is (3, 3, 0), a push 45 degrees upward.
void RigidBody::addExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!simulated() || !(radius > 0.0f)) return;
    const glm::vec3 centre = this->position();
    const float distance = glm::length(centre - position);
    if (distance >= radius) return;
    // Lowering the blast's apparent origin tips the push upward, so debris lifts off the water.
    const glm::vec3 away = centre - (position - glm::vec3(0.0f, upwardsModifier, 0.0f));
    const float length = glm::length(away);
    // A body exactly on the lowered origin has no direction to normalise, so it is pushed straight
    // up.
    const glm::vec3 direction = length > 1e-6f ? away / length : glm::vec3(0.0f, 1.0f, 0.0f);
    addForce(direction * (force * (1.0f - distance / radius)), mode);
}

void RigidBody::onEnable() { Physics::world().add(*this); }

void RigidBody::onDisable() {
    if (world_) world_->remove(*this);
}

bool RigidBody::simulated() const { return world_ && !isKinematic_; }

void RigidBody::applyMass() {
    // Both mode bits are cleared here and written back only after setMassProps, because Bullet
    // raises the static flag itself when given zero mass.
    const int flags = body_->getCollisionFlags() &
                      ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (isKinematic_) {
        body_->setMassProps(0.0f, btVector3(0, 0, 0));
        // Not static: a kinematic body stays awake and meets static colliders.
        body_->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        const float mass = std::max(mass_, kMinMass);
        btVector3 inertia(0, 0, 0);
        const btCollisionShape* shape = body_->getCollisionShape();
        // An empty compound has no extent to take inertia from. Zero inertia means to Bullet that
        // the body cannot be turned.
        if (shape != compound_.get() || compound_->getNumChildShapes() > 0) shape->calculateLocalInertia(mass, inertia);
        body_->setMassProps(mass, inertia);
        body_->setCollisionFlags(flags);
    }
    // setMassProps changes only the local inertia; this carries it into world axes at the current
    // rotation.
    body_->updateInertiaTensor();
    applyGravity();
}

// Kinematic bodies get zero gravity, so a change of mode must come through here to give it back.
void RigidBody::applyGravity() {
    const bool falls = useGravity_ && !isKinematic_;
    body_->setGravity(btVector3(0.0f, falls ? kGravity : 0.0f, 0.0f));
}

// A zero threshold turns Bullet's sweep off. Otherwise only a step longer than the radius is
// swept: at radius 0.1 and 60 steps a second, that means faster than 6 units a second.
void RigidBody::applyContinuous() {
    const bool sweeps = detection_ != CollisionDetectionMode::Discrete && sweepRadius_ > 0.0f;
    body_->setCcdMotionThreshold(sweeps ? sweepRadius_ : 0.0f);
    body_->setCcdSweptSphereRadius(sweeps ? sweepRadius_ : 0.0f);
}

}  // namespace eng
