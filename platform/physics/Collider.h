// platform/physics/Collider: the shape a scene object has for contacts and queries.
// Owns its Bullet shape; the world decides where it stands: in the compound of the nearest rigid body
// on its object or above it, or, with none, on its own as a static collider that follows its transform.
// Joins the world when enabled and active, leaves it when disabled, deactivated or destroyed.
// Box, sphere and capsule say their sizes; the world rebuilds a shape whose size or scale changed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"

class btCollisionShape;
class btCollisionObject;

namespace eng {

class PhysicsWorld;
class RigidBody;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    // The shape's centre in its object's local space.
    const glm::vec3& center() const { return center_; }
    void setCenter(const glm::vec3& center);

    // The rigid body this collider moves with (on its object or the nearest ancestor), or none.
    RigidBody* attachedRigidbody() const;

protected:
    void onEnable() override;
    void onDisable() override;

    // A size changed: the world rebuilds the shape before its next step or query.
    void shapeChanged();
    // The world scale the shape was last built at.
    const glm::vec3& builtScale() const { return builtScale_; }

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    // The shape at this world scale, centred on the origin.
    virtual std::unique_ptr<btCollisionShape> makeShape(const glm::vec3& scale) const = 0;
    // The radius of a sphere that fits inside the shape at this scale: what fast bodies sweep.
    virtual float innerRadius(const glm::vec3& scale) const = 0;
    // Where a ray from outside meets the shape as last built, in the shape's own frame (its centre,
    // its object's axes, world units); false when it misses within maxDistance or starts inside.
    virtual bool castRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                         glm::vec3& normal) const = 0;

    enum class Placement { None, Static, Member };

    glm::vec3 center_{0.0f};

    // Kept by the world while the collider is in it.
    PhysicsWorld* world_ = nullptr;
    std::uint32_t serial_ = 0;          // join order: ties contact pairs to colliders, run after run
    std::size_t index_ = 0;             // place in the world's list
    Placement placement_ = Placement::None;
    bool queued_ = false;               // waits for the world to place it
    RigidBody* owner_ = nullptr;        // while a member
    int childIndex_ = -1;               // place in the owner's compound
    const Transform* parent_ = nullptr; // the parent it was placed under
    std::unique_ptr<btCollisionShape> shape_;
    bool shapeStale_ = true;
    glm::vec3 builtScale_{0.0f};
    std::unique_ptr<btCollisionObject> object_;  // while static
    bool moved_ = false;                // a static collider that has moved since it joined
    int filteredLayer_ = -1;            // its object's layer when Bullet's filter was last set
    glm::vec3 placedPosition_{0.0f};    // static: world pose; member: pose in the owner's frame
    glm::quat placedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace eng
