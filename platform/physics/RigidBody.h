// platform/physics/RigidBody: a body that moves by physics (dynamic) or by its transform (kinematic).
// Owns its Bullet body and the compound of the colliders on its object and its descendants.
// In the world while enabled and active; steps only in the engine's fixed steps. A dynamic body's
// pose is written back to its transform after each step; a kinematic one follows its transform.
// Which colliders belong to it is the world's to work out; what its contacts mean is the game's.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"

class btRigidBody;
class btCompoundShape;

namespace eng {

class Collider;
class PhysicsWorld;

// Continuous modes sweep a fast body between steps so that it cannot pass through thin colliders;
// all three use Bullet's sweep (a sphere inside the body's collider). Bullet sweeps only a body made
// of one collider on its own object, centred on it (a bullet); bodies of several colliders are stepped
// discretely whatever their mode.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

enum class ForceMode {
    Force,           // mass × distance / s², spread over the next step
    Acceleration,    // distance / s², over the next step, whatever the mass
    Impulse,         // mass × distance / s, at once
    VelocityChange,  // distance / s, at once, whatever the mass
};

class RigidBody : public Component {
public:
    static constexpr float kGravity = -9.81f;

    RigidBody();
    ~RigidBody() override;

    float mass() const { return mass_; }
    void setMass(float mass);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool useGravity);
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool isKinematic);
    CollisionDetectionMode collisionDetectionMode() const { return detection_; }
    void setCollisionDetectionMode(CollisionDetectionMode mode);

    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& velocity);
    // Radians per second about each world axis.
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(const glm::vec3& radiansPerSecond);

    // Where the body stands: as of the last step while in the world, else its transform.
    glm::vec3 position() const;

    // Forces reach dynamic bodies in the world only; kinematic ones move by their transform.
    void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // A push away from the position (lowered by upwardsModifier for the direction only), of `force`
    // at the centre falling linearly to nothing at `radius`; bodies at or beyond the radius get none.
    void addExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Impulse);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    bool simulated() const;
    void applyMass();
    void applyGravity();
    void applyContinuous();

    float mass_ = 1.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;

    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;

    // Kept by the world while the body is in it.
    PhysicsWorld* world_ = nullptr;
    std::size_t index_ = 0;
    bool inBullet_ = false;
    bool compoundDirty_ = true;
    bool placed_ = false;                    // has stood in the world since it joined
    std::vector<Collider*> members_;         // in compound order
    float sweepRadius_ = 0.0f;               // of its smallest member
    glm::vec3 writtenPosition_{0.0f};        // the pose last written to or read from the transform
    glm::quat writtenRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 stepVelocity_{0.0f};           // before the last step: what contacts report
};

}  // namespace eng
