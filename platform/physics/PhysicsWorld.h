// platform/physics/PhysicsWorld: the Bullet world of one engine, stepped in the engine's fixed steps.
// Owns the Bullet world and the lists of colliders and bodies in it; components own their shapes and
// bodies. A step places what joined, follows moved transforms, steps Bullet, writes dynamic bodies'
// poses back, then tells of contacts that began. Layers say which pairs may touch.
// Queries answer from the last step's placement; only syncTransforms reads transforms between steps.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Engine.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/RaycastHit.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btSequentialImpulseConstraintSolver;
class btCollisionObject;
class btCollisionShape;
class btTransform;

namespace eng {

class Collider;
class RigidBody;

class PhysicsWorld : public PhysicsSystem {
public:
    // Points this close count as touching: resting bodies hover about zero.
    static constexpr float kContactOffset = 0.01f;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void fixedStep(float dt) override;

    std::optional<RaycastHit> rayCast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      std::uint32_t layerMask);
    std::vector<Collider*> overlapCapsule(const glm::vec3& point0, const glm::vec3& point1, float radius,
                                          std::uint32_t layerMask);
    std::vector<Collider*> overlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask);
    void syncTransforms();

    // The body a collider moves with: the nearest one in this world on its object or above.
    RigidBody* ownerOf(const Collider& collider) const;

    // What the world holds, to show that nothing piles up.
    struct Stats {
        std::size_t colliders = 0;
        std::size_t bodies = 0;
        int bulletObjects = 0;
        int pairs = 0;
        int manifolds = 0;
        std::size_t trackedContacts = 0;
    };
    Stats stats() const;

    // For measurements only: the world as it stepped before each object carried its layers as
    // Bullet's group and mask: every pair Bullet finds is asked of a callback, and every object's box
    // is worked out anew each step, a moving body's stretched over its step. Timing both ways in one
    // run gives a ratio that holds however busy the machine is.
    void stepAsBefore(bool asBefore);

private:
    friend class Collider;
    friend class RigidBody;
    class Broadphase;
    class Dynamics;
    struct LayerFilter;
    struct RayQuery;
    struct OverlapQuery;

    void add(Collider& collider);
    void remove(Collider& collider);
    void add(RigidBody& body);
    void remove(RigidBody& body);
    void shapeChanged(Collider& collider);
    void queue(Collider& collider);

    void prepare();
    void noticeChanges();
    void resolve();
    void placeStatic(Collider& collider);
    void unplace(Collider& collider);
    void leaveBullet(RigidBody& body);
    void rebuild(RigidBody& body);
    void prepareBodies();
    void followTransforms();
    void writeBack();
    void collectContacts();
    std::vector<Collider*> overlap(const btCollisionShape& shape, const btTransform& pose, std::uint32_t layerMask);

    static Collider* colliderOf(const btCollisionObject* object, int child);
    static std::uint32_t layersOf(const btCollisionObject& object);
    static bool bothUnmovedScenery(const btCollisionObject& a, const btCollisionObject& b);
    static bool mayCollide(const btCollisionObject& a, const btCollisionObject& b);
    // Bullet's group and mask for an object: the layers of its colliders, and those they meet.
    int groupOf(const btCollisionObject& object) const;
    int maskOf(const btCollisionObject& object) const;
    void refilter(btCollisionObject& object);
    void refilterAll();

    // Declared in the order Bullet needs them built; torn down in reverse.
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<Broadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<LayerFilter> filter_;
    std::unique_ptr<Dynamics> world_;

    std::vector<Collider*> colliders_;
    std::vector<RigidBody*> bodies_;
    std::vector<Collider*> queued_;
    struct Change {
        Collider* collider;
        RigidBody* owner;
    };
    std::vector<Change> changes_;
    std::vector<RigidBody*> rebuilding_;
    ContactTracker contacts_;
    std::uint32_t nextSerial_ = 1;
    bool structureDirty_ = false;
    bool rescanAll_ = false;
    bool aabbsStale_ = false;
    bool asBefore_ = false;
    unsigned layersVersion_ = 0;  // of the collision matrix the filters were last set from
};

}  // namespace eng
