#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace eng {
namespace {

using bulletmath::toBt;
using bulletmath::toGlm;

// What a Bullet object's user pointer is.
constexpr int kStaticCollider = 1;
constexpr int kBody = 2;
// Bullet wants finite rays; this is far beyond anything the game can see.
constexpr float kMaxRayLength = 100000.0f;

int layerOf(const Collider& collider) {
    const int layer = collider.gameObject().layer();
    return layer >= 0 && layer < Layers::kCount ? layer : 0;
}

std::uint32_t bitOf(const Collider& collider) { return 1u << layerOf(collider); }

bool layerSetsCollide(std::uint32_t a, std::uint32_t b) {
    for (std::uint32_t x = a; x; x &= x - 1) {
        for (std::uint32_t y = b; y; y &= y - 1) {
            if (Layers::collides(std::countr_zero(x), std::countr_zero(y))) return true;
        }
    }
    return false;
}

// Inside a compound each collider keeps its own layer: Bullet asks before it pairs two shapes.
bool childShapesCollide(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* ca = static_cast<const Collider*>(a->getUserPointer());
    const auto* cb = static_cast<const Collider*>(b->getUserPointer());
    return !ca || !cb || Layers::collides(layerOf(*ca), layerOf(*cb));
}

// The collider's world pose: its object's, moved to its centre.
void worldPose(const Collider& collider, glm::vec3& position, glm::quat& rotation) {
    const Transform& t = collider.transform();
    rotation = t.rotation();
    position = t.position() + rotation * (collider.center() * t.lossyScale());
}

btTransform poseOf(const Transform& t) { return toBt(t.position(), t.rotation()); }

}  // namespace

// Bullet's world, with one stage left out and one finished off.
class PhysicsWorld::Dynamics : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // A fast body is stopped where its sweep meets a collider, and the contact there is found in the
    // next step. Bullet would also sweep ahead once more for contacts it predicts; that doubles the
    // cost of every bullet in flight and stops nothing the first sweep lets through.
    void createPredictiveContacts(btScalar) override { releasePredictiveContacts(); }

    // The sweep leaves a stopped body on the surface to within rounding, as often a hair short of it
    // as a hair into it. Inside a compound (a body of several colliders, or of one off its object's
    // origin) Bullet tests a collider only where its box overlaps the other's, with no margin: a hair
    // short is never a contact there, and each later sweep stops the body on the same spot, so a shot
    // hangs in front of the part and neither side hears. A stopped body goes on a little into what it
    // struck, where every contact test sees it; the contact pushes it back out.
    void integrateTransforms(btScalar timeStep) override {
        btDiscreteDynamicsWorld::integrateTransforms(timeStep);
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody& body = *m_nonStaticRigidBodies[i];
            // Bullet leaves a hit fraction below one on each body its sweep stopped.
            if (body.getHitFraction() >= 1.0f || body.isStaticOrKinematicObject()) continue;
            const btVector3& velocity = body.getLinearVelocity();
            const btScalar speed = velocity.length();
            if (!(speed > 0.0f)) continue;
            btTransform pose = body.getWorldTransform();
            pose.getOrigin() += velocity * (kSweepOvershoot / speed);
            body.proceedToTransform(pose);
        }
    }

private:
    // Far beyond rounding anywhere the game plays, and still within what counts as touching.
    static constexpr btScalar kSweepOvershoot = 0.5f * kContactOffset;
};

struct PhysicsWorld::LayerFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        return mayCollide(*static_cast<const btCollisionObject*>(proxy0->m_clientObject),
                          *static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    }
};

// The broadphase finds the boxes the ray crosses; each collider in them answers for its own shape.
struct PhysicsWorld::RayQuery : btBroadphaseRayCallback {
    RayQuery(const glm::vec3& origin, const glm::vec3& direction, float reach, std::uint32_t mask)
        : origin(origin), direction(direction), nearest(reach), mask(mask) {
        for (int k = 0; k < 3; ++k) {
            m_rayDirectionInverse[k] = direction[k] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[k];
            m_signs[k] = m_rayDirectionInverse[k] < 0.0f;
        }
        m_lambda_max = reach;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() == kStaticCollider) {
            auto* collider = static_cast<Collider*>(object->getUserPointer());
            test(*collider, collider->placedPosition_, collider->placedRotation_);
        } else if (object->getUserIndex() == kBody) {
            const btTransform& pose = object->getWorldTransform();
            const glm::vec3 position = toGlm(pose.getOrigin());
            const glm::quat rotation = toGlm(pose.getRotation());
            for (Collider* member : static_cast<const RigidBody*>(object->getUserPointer())->members_) {
                test(*member, position + rotation * member->placedPosition_, rotation * member->placedRotation_);
            }
        }
        return true;
    }

    void test(Collider& collider, const glm::vec3& position, const glm::quat& rotation) {
        if (!(bitOf(collider) & mask)) return;
        const glm::quat inverse = glm::inverse(rotation);
        float distance = 0.0f;
        glm::vec3 localNormal;
        const glm::vec3 from = inverse * (origin - position);
        if (!collider.castRay(from, inverse * direction, nearest, distance, localNormal)) return;
        nearest = distance;
        hit = &collider;
        normal = rotation * localNormal;
    }

    glm::vec3 origin;
    glm::vec3 direction;
    float nearest;
    std::uint32_t mask;
    Collider* hit = nullptr;
    glm::vec3 normal{0.0f};
};

struct PhysicsWorld::OverlapQuery : btCollisionWorld::ContactResultCallback {
    OverlapQuery(std::uint32_t mask, const btCollisionObject* probe, std::vector<Collider*>& found)
        : mask(mask), probe(probe), found(found) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return (layersOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject)) & mask) != 0;
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        const bool probeFirst = wrap0->getCollisionObject() == probe;
        Collider* collider = probeFirst ? colliderOf(wrap1->getCollisionObject(), index1)
                                        : colliderOf(wrap0->getCollisionObject(), index0);
        if (collider && point.getDistance() <= 0.0f && (bitOf(*collider) & mask) &&
            std::find(found.begin(), found.end(), collider) == found.end()) {
            found.push_back(collider);
        }
        return 0;
    }

    std::uint32_t mask;
    const btCollisionObject* probe;
    std::vector<Collider*>& found;
};

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<LayerFilter>()),
      world_(std::make_unique<Dynamics>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
    world_->setGravity(btVector3(0.0f, RigidBody::kGravity, 0.0f));
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    gCompoundChildShapePairCallback = &childShapesCollide;
    gCompoundCompoundChildShapePairCallback = &childShapesCollide;
}

PhysicsWorld::~PhysicsWorld() {
    // Components may outlive the world; they must not reach back into it.
    while (!colliders_.empty()) remove(*colliders_.back());
    while (!bodies_.empty()) remove(*bodies_.back());
}

// ---- membership -------------------------------------------------------------------------------

void PhysicsWorld::add(Collider& collider) {
    collider.world_ = this;
    collider.serial_ = nextSerial_++;
    collider.index_ = colliders_.size();
    collider.placement_ = Collider::Placement::None;
    collider.moved_ = false;
    colliders_.push_back(&collider);
    queue(collider);
}

void PhysicsWorld::remove(Collider& collider) {
    unplace(collider);
    if (collider.queued_) {
        queued_.erase(std::find(queued_.begin(), queued_.end(), &collider));
        collider.queued_ = false;
    }
    Collider* last = colliders_.back();
    colliders_[collider.index_] = last;
    last->index_ = collider.index_;
    colliders_.pop_back();
    contacts_.forget(collider);
    collider.world_ = nullptr;
}

void PhysicsWorld::add(RigidBody& body) {
    body.world_ = this;
    body.index_ = bodies_.size();
    body.placed_ = false;
    body.compoundDirty_ = true;
    body.members_.clear();
    body.body_->setUserPointer(&body);
    body.body_->setUserIndex(kBody);
    bodies_.push_back(&body);
    structureDirty_ = true;
    // Colliders already in the world below it now move with it.
    auto visit = [&](const GameObject& object, auto&& self) -> void {
        for (const auto& component : object.components()) {
            if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && collider->world_ == this) {
                queue(*collider);
            }
        }
        for (const Transform* child : object.transform().children()) self(child->gameObject(), self);
    };
    visit(body.gameObject(), visit);
}

void PhysicsWorld::remove(RigidBody& body) {
    leaveBullet(body);
    body.body_->setCollisionShape(body.compound_.get());
    while (body.compound_->getNumChildShapes() > 0) {
        body.compound_->removeChildShapeByIndex(body.compound_->getNumChildShapes() - 1);
    }
    for (Collider* member : body.members_) {
        member->placement_ = Collider::Placement::None;
        member->owner_ = nullptr;
        queue(*member);
    }
    body.members_.clear();
    RigidBody* last = bodies_.back();
    bodies_[body.index_] = last;
    last->index_ = body.index_;
    bodies_.pop_back();
    body.world_ = nullptr;
    body.placed_ = false;
}

void PhysicsWorld::shapeChanged(Collider& collider) { queue(collider); }

void PhysicsWorld::queue(Collider& collider) {
    structureDirty_ = true;
    if (collider.queued_) return;
    collider.queued_ = true;
    queued_.push_back(&collider);
}

RigidBody* PhysicsWorld::ownerOf(const Collider& collider) const {
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            if (auto* body = dynamic_cast<RigidBody*>(component.get()); body && body->world_ == this) return body;
        }
    }
    return nullptr;
}

void PhysicsWorld::noticeChanges() {
    for (Collider* collider : colliders_) {
        const Transform& t = collider->transform();
        if (t.parent() != collider->parent_) {
            structureDirty_ = true;
            rescanAll_ = true;
        }
        if (t.lossyScale() != collider->builtScale_) {
            collider->shapeStale_ = true;
            queue(*collider);
        }
    }
}

void PhysicsWorld::resolve() {
    if (rescanAll_) {
        rescanAll_ = false;
        for (Collider* collider : colliders_) queue(*collider);
    }
    changes_.clear();
    for (Collider* collider : queued_) {
        collider->queued_ = false;
        collider->parent_ = collider->transform().parent();
        RigidBody* owner = ownerOf(*collider);
        const bool placedRight = owner ? collider->placement_ == Collider::Placement::Member &&
                                             collider->owner_ == owner
                                       : collider->placement_ == Collider::Placement::Static;
        if (placedRight && !collider->shapeStale_) continue;
        changes_.push_back({collider, owner});
        if (collider->owner_) collider->owner_->compoundDirty_ = true;
        if (owner) owner->compoundDirty_ = true;
    }
    queued_.clear();

    // Bodies leave Bullet before their compounds change, and come back rebuilt.
    rebuilding_.clear();
    for (RigidBody* body : bodies_) {
        if (!body->compoundDirty_) continue;
        leaveBullet(*body);
        rebuilding_.push_back(body);
    }
    for (const Change& change : changes_) {
        Collider& collider = *change.collider;
        unplace(collider);
        if (collider.shapeStale_) {
            const glm::vec3 scale = collider.transform().lossyScale();
            collider.shape_ = collider.makeShape(scale);
            collider.shape_->setUserPointer(&collider);
            collider.builtScale_ = scale;
            collider.shapeStale_ = false;
        }
        if (change.owner) {
            collider.placement_ = Collider::Placement::Member;
            collider.owner_ = change.owner;
            change.owner->members_.push_back(&collider);
        } else {
            placeStatic(collider);
        }
    }
    for (RigidBody* body : rebuilding_) rebuild(*body);
    structureDirty_ = false;
}

void PhysicsWorld::placeStatic(Collider& collider) {
    if (!collider.object_) {
        collider.object_ = std::make_unique<btCollisionObject>();
        collider.object_->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        collider.object_->setUserPointer(&collider);
        collider.object_->setUserIndex(kStaticCollider);
    }
    collider.object_->setCollisionShape(collider.shape_.get());
    worldPose(collider, collider.placedPosition_, collider.placedRotation_);
    collider.object_->setWorldTransform(toBt(collider.placedPosition_, collider.placedRotation_));
    world_->addCollisionObject(collider.object_.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    // Awake for good: a static collider moved by a tween must still meet kinematic bodies.
    collider.object_->forceActivationState(DISABLE_DEACTIVATION);
    collider.placement_ = Collider::Placement::Static;
}

void PhysicsWorld::unplace(Collider& collider) {
    if (collider.placement_ == Collider::Placement::Static) {
        world_->removeCollisionObject(collider.object_.get());
    } else if (collider.placement_ == Collider::Placement::Member) {
        RigidBody& owner = *collider.owner_;
        leaveBullet(owner);
        owner.body_->setCollisionShape(owner.compound_.get());
        // Bullet swaps the last child into the gap; the member list does the same.
        const int index = collider.childIndex_;
        if (index >= 0 && index < owner.compound_->getNumChildShapes()) {
            owner.compound_->removeChildShapeByIndex(index);
            Collider* moved = owner.members_.back();
            owner.members_[static_cast<std::size_t>(index)] = moved;
            moved->childIndex_ = index;
            owner.members_.pop_back();
        } else {
            owner.members_.erase(std::find(owner.members_.begin(), owner.members_.end(), &collider));
        }
        owner.compoundDirty_ = true;
        structureDirty_ = true;
    }
    collider.placement_ = Collider::Placement::None;
    collider.owner_ = nullptr;
    collider.childIndex_ = -1;
}

void PhysicsWorld::leaveBullet(RigidBody& body) {
    if (!body.inBullet_) return;
    world_->removeRigidBody(body.body_.get());
    body.inBullet_ = false;
}

void PhysicsWorld::rebuild(RigidBody& body) {
    body.compoundDirty_ = false;
    btCompoundShape& compound = *body.compound_;
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);

    const Transform& frame = body.transform();
    const glm::vec3 framePosition = frame.position();
    const glm::quat inverseRotation = glm::inverse(frame.rotation());
    float sweep = 0.0f;
    for (std::size_t i = 0; i < body.members_.size(); ++i) {
        Collider& member = *body.members_[i];
        glm::vec3 position;
        glm::quat rotation;
        worldPose(member, position, rotation);
        member.placedPosition_ = inverseRotation * (position - framePosition);
        member.placedRotation_ = glm::normalize(inverseRotation * rotation);
        member.childIndex_ = static_cast<int>(i);
        compound.addChildShape(toBt(member.placedPosition_, member.placedRotation_), member.shape_.get());
        const float inner = member.innerRadius(member.builtScale_);
        sweep = i == 0 ? inner : std::min(sweep, inner);
    }
    body.sweepRadius_ = sweep;
    // Bullet sweeps only convex bodies: a body of one collider, centred on it, is that collider.
    const bool single = body.members_.size() == 1 && &body.members_[0]->gameObject() == &body.gameObject() &&
                        body.members_[0]->center() == glm::vec3(0.0f);
    body.body_->setCollisionShape(single ? body.members_[0]->shape_.get() : &compound);
    body.applyMass();
    body.applyContinuous();
    if (!body.placed_) {
        const btTransform pose = poseOf(frame);
        body.body_->setWorldTransform(pose);
        body.body_->setInterpolationWorldTransform(pose);
        body.writtenPosition_ = frame.position();
        body.writtenRotation_ = frame.rotation();
        body.placed_ = true;
    }
    world_->addRigidBody(body.body_.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    body.body_->forceActivationState(DISABLE_DEACTIVATION);
    body.inBullet_ = true;
}

// ---- stepping ---------------------------------------------------------------------------------

void PhysicsWorld::fixedStep(float dt) {
    noticeChanges();
    if (structureDirty_) resolve();
    followTransforms();
    for (RigidBody* body : bodies_) body->stepVelocity_ = body->velocity();
    // One Bullet step of exactly dt: the engine already keeps the fixed-step accumulator.
    world_->stepSimulation(dt, 0, dt);
    aabbsStale_ = true;
    writeBack();
    collectContacts();
    contacts_.dispatchNewPairs();
}

void PhysicsWorld::followTransforms() {
    for (Collider* collider : colliders_) {
        if (collider->placement_ != Collider::Placement::Static) continue;
        glm::vec3 position;
        glm::quat rotation;
        worldPose(*collider, position, rotation);
        if (position == collider->placedPosition_ && rotation == collider->placedRotation_) continue;
        collider->placedPosition_ = position;
        collider->placedRotation_ = rotation;
        collider->object_->setWorldTransform(toBt(position, rotation));
        collider->moved_ = true;
    }
    for (RigidBody* body : bodies_) {
        if (!body->inBullet_) continue;
        const Transform& frame = body->transform();
        const glm::vec3 position = frame.position();
        const glm::quat rotation = frame.rotation();
        // Members below the body's own object may turn or slide with their parts (a turret).
        bool childMoved = false;
        for (Collider* member : body->members_) {
            if (&member->gameObject() == &body->gameObject()) continue;
            glm::vec3 memberPosition;
            glm::quat memberRotation;
            worldPose(*member, memberPosition, memberRotation);
            const glm::quat inverse = glm::inverse(rotation);
            const glm::vec3 local = inverse * (memberPosition - position);
            const glm::quat localRotation = glm::normalize(inverse * memberRotation);
            if (local == member->placedPosition_ && localRotation == member->placedRotation_) continue;
            member->placedPosition_ = local;
            member->placedRotation_ = localRotation;
            body->compound_->updateChildTransform(member->childIndex_, toBt(local, localRotation), false);
            childMoved = true;
        }
        if (childMoved) body->compound_->recalculateLocalAabb();

        if (body->isKinematic_) {
            body->body_->setWorldTransform(toBt(position, rotation));
        } else if (position != body->writtenPosition_ || rotation != body->writtenRotation_) {
            // Someone moved a dynamic body's transform: it jumps there, keeping its speed.
            const btTransform pose = toBt(position, rotation);
            body->body_->setWorldTransform(pose);
            body->body_->setInterpolationWorldTransform(pose);
            body->writtenPosition_ = position;
            body->writtenRotation_ = rotation;
        }
    }
}

void PhysicsWorld::writeBack() {
    for (RigidBody* body : bodies_) {
        if (!body->inBullet_ || body->isKinematic_) continue;
        const btTransform& pose = body->body_->getWorldTransform();
        Transform& t = body->transform();
        t.setPositionAndRotation(toGlm(pose.getOrigin()), toGlm(pose.getRotation()));
        // Read back, so that the next step can tell our write from someone else's.
        body->writtenPosition_ = t.position();
        body->writtenRotation_ = t.rotation();
    }
}

void PhysicsWorld::collectContacts() {
    contacts_.begin();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
        const btCollisionObject* objectA = manifold->getBody0();
        const btCollisionObject* objectB = manifold->getBody1();
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > kContactOffset) continue;
            Collider* a = colliderOf(objectA, point.m_index0);
            Collider* b = colliderOf(objectB, point.m_index1);
            if (!a || !b || a == b || !Layers::collides(layerOf(*a), layerOf(*b))) continue;
            ContactTracker::Side sideA{a, toGlm(point.getPositionWorldOnA()),
                                       a->owner_ ? a->owner_->stepVelocity_ : glm::vec3(0.0f)};
            ContactTracker::Side sideB{b, toGlm(point.getPositionWorldOnB()),
                                       b->owner_ ? b->owner_->stepVelocity_ : glm::vec3(0.0f)};
            // Bullet's normal lies on B and points toward A.
            contacts_.touch(sideA, sideB, toGlm(point.m_normalWorldOnB), point.getDistance());
        }
    }
}

// ---- queries ----------------------------------------------------------------------------------

void PhysicsWorld::prepare() {
    if (structureDirty_) resolve();
    if (aabbsStale_) {
        // Bullet moves bodies after it has boxed them; rays need the boxes where the bodies now are.
        world_->updateAabbs();
        aabbsStale_ = false;
    }
}

void PhysicsWorld::syncTransforms() {
    noticeChanges();
    if (structureDirty_) resolve();
    followTransforms();
    world_->updateAabbs();
    aabbsStale_ = false;
}

std::optional<RaycastHit> PhysicsWorld::rayCast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                std::uint32_t layerMask) {
    const float length = glm::length(direction);
    if (!(length > 1e-12f) || !(maxDistance > 0.0f)) return std::nullopt;
    prepare();
    const glm::vec3 unit = direction / length;
    const float reach = std::min(maxDistance, kMaxRayLength);
    RayQuery query(origin, unit, reach, layerMask);
    broadphase_->rayTest(toBt(origin), toBt(origin + unit * reach), query);
    if (!query.hit) return std::nullopt;
    RaycastHit hit;
    hit.collider = query.hit;
    hit.rigidbody = query.hit->owner_;
    hit.distance = query.nearest;
    hit.point = origin + unit * query.nearest;
    hit.normal = glm::normalize(query.normal);
    return hit;
}

std::vector<Collider*> PhysicsWorld::overlapCapsule(const glm::vec3& point0, const glm::vec3& point1, float radius,
                                                    std::uint32_t layerMask) {
    const glm::vec3 axis = point1 - point0;
    const float length = glm::length(axis);
    if (length < 1e-6f) return overlapSphere(point0, radius, layerMask);
    // Bullet's capsule stands along y; turn y onto the axis.
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const glm::vec3 dir = axis / length;
    glm::quat turn(1.0f, 0.0f, 0.0f, 0.0f);
    const float cosine = glm::dot(up, dir);
    if (cosine < -0.9999f) {
        turn = glm::angleAxis(glm::pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f));
    } else if (cosine < 0.9999f) {
        turn = glm::angleAxis(std::acos(cosine), glm::normalize(glm::cross(up, dir)));
    }
    btCapsuleShape shape(radius, length);
    return overlap(shape, toBt((point0 + point1) * 0.5f, turn), layerMask);
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask) {
    btSphereShape shape(radius);
    return overlap(shape, toBt(center, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), layerMask);
}

std::vector<Collider*> PhysicsWorld::overlap(const btCollisionShape& shape, const btTransform& pose,
                                             std::uint32_t layerMask) {
    std::vector<Collider*> found;
    if (!(shape.getMargin() > 0.0f)) return found;
    prepare();
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    probe.setWorldTransform(pose);
    OverlapQuery query(layerMask, &probe, found);
    world_->contactTest(&probe, query);
    std::sort(found.begin(), found.end(), [](const Collider* a, const Collider* b) { return a->serial_ < b->serial_; });
    return found;
}

// ---- Bullet objects to colliders --------------------------------------------------------------

Collider* PhysicsWorld::colliderOf(const btCollisionObject* object, int child) {
    switch (object->getUserIndex()) {
        case kStaticCollider: return static_cast<Collider*>(object->getUserPointer());
        case kBody: {
            const auto* body = static_cast<const RigidBody*>(object->getUserPointer());
            const auto& members = body->members_;
            const auto index = static_cast<std::size_t>(child);
            if (child >= 0 && index < members.size()) return members[index];
            // A sweep's contact names no child; with one member there is no doubt.
            return members.size() == 1 ? members.front() : nullptr;
        }
        default: return nullptr;
    }
}

std::uint32_t PhysicsWorld::layersOf(const btCollisionObject& object) {
    switch (object.getUserIndex()) {
        case kStaticCollider: return bitOf(*static_cast<const Collider*>(object.getUserPointer()));
        case kBody: {
            std::uint32_t bits = 0;
            for (const Collider* member : static_cast<const RigidBody*>(object.getUserPointer())->members_) {
                bits |= bitOf(*member);
            }
            return bits;
        }
        default: return 0;
    }
}

bool PhysicsWorld::mayCollide(const btCollisionObject& a, const btCollisionObject& b) {
    if (a.getUserIndex() == kStaticCollider && b.getUserIndex() == kStaticCollider) {
        // Scenery never meets scenery; a static collider moved by a tween meets everything.
        const auto* ca = static_cast<const Collider*>(a.getUserPointer());
        const auto* cb = static_cast<const Collider*>(b.getUserPointer());
        if (!ca->moved_ && !cb->moved_) return false;
    }
    return layerSetsCollide(layersOf(a), layersOf(b));
}

PhysicsWorld::Stats PhysicsWorld::stats() const {
    Stats s;
    s.colliders = colliders_.size();
    s.bodies = bodies_.size();
    s.bulletObjects = world_->getNumCollisionObjects();
    s.pairs = broadphase_->getOverlappingPairCache()->getNumOverlappingPairs();
    s.manifolds = dispatcher_->getNumManifolds();
    s.trackedContacts = contacts_.trackedPairs();
    return s;
}

}  // namespace eng
