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

// Bullet's broadphase, with a short cut for the sweeps of fast bodies. A round's sweep asks the
// broadphase for every box along its path, and Bullet's tree holds every round in flight: with a
// stream of them out from the gun, each sweep walks down through the boxes of all the others only to
// turn them away on their layers. While many bodies sweep, their rays are cast instead in a tree of
// just the objects some sweeping body may meet; each sweep then turns away the same ones as before,
// by the same tests, and finds the same hits.
class PhysicsWorld::Broadphase : public btDbvtBroadphase {
public:
    // Sweeps from here until endSweeps look only at objects in `mask`'s groups, if there are so many
    // sweeping bodies that this pays; says whether they do.
    bool beginSweeps(const btCollisionObjectArray& objects, int sweepers, int mask) {
        int targets = 0;
        for (int i = 0; i < objects.size(); ++i) {
            const btBroadphaseProxy* proxy = objects[i]->getBroadphaseHandle();
            if (proxy && (proxy->m_collisionFilterGroup & mask)) ++targets;
        }
        if (sweepers <= targets) return false;
        sweeping_ = true;
        // What stays a target keeps its leaf, moved when its box has; what left is dropped.
        ++visit_;
        for (int i = 0; i < objects.size(); ++i) {
            btCollisionObject* object = objects[i];
            btBroadphaseProxy* proxy = object->getBroadphaseHandle();
            if (!proxy || !(proxy->m_collisionFilterGroup & mask)) continue;
            // The very box Bullet's own tree tests for it, so that both trees find the same ones.
            const btDbvtVolume& box = static_cast<const btDbvtProxy*>(proxy)->leaf->volume;
            const auto at = static_cast<std::size_t>(object->getUserIndex3());
            if (at < targets_.size() && targets_[at].object == object) {
                Target& target = targets_[at];
                target.visit = visit_;
                target.leaf->data = proxy;
                if (!(box.Mins() == target.leaf->volume.Mins() && box.Maxs() == target.leaf->volume.Maxs())) {
                    btDbvtVolume moved = box;
                    tree_.update(target.leaf, moved);
                }
                continue;
            }
            object->setUserIndex3(static_cast<int>(targets_.size()));
            targets_.push_back({object, tree_.insert(box, proxy), visit_});
        }
        for (std::size_t i = 0; i < targets_.size();) {
            if (targets_[i].visit == visit_) {
                ++i;
                continue;
            }
            tree_.remove(targets_[i].leaf);
            targets_[i] = targets_.back();
            targets_.pop_back();
        }
        // Only what was seen this step is left, and only that may be followed.
        for (std::size_t i = 0; i < targets_.size(); ++i) targets_[i].object->setUserIndex3(static_cast<int>(i));
        return true;
    }

    // Whether a sweep of `me` from `from` to `to`, `reach` wide, passes any box of something its
    // group and mask let it meet. Bullet would go through all the same boxes and find nothing more.
    bool anythingAlong(const btVector3& from, const btVector3& to, btScalar reach, const btBroadphaseProxy& me) {
        const btVector3 path = to - from;
        const btScalar length = path.length();
        if (!(length > 0.0f)) return true;
        const btVector3 direction = path / length;
        btVector3 inverse;
        unsigned signs[3];
        for (int k = 0; k < 3; ++k) {
            inverse[k] = direction[k] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[k];
            signs[k] = inverse[k] < 0.0f;
        }
        struct Visit : btDbvt::ICollide {
            explicit Visit(const btBroadphaseProxy& me) : me(me) {}
            void Process(const btDbvtNode* leaf) override {
                const auto& other = *static_cast<const btBroadphaseProxy*>(leaf->data);
                found = found || (&other != &me && (other.m_collisionFilterGroup & me.m_collisionFilterMask) &&
                                  (me.m_collisionFilterGroup & other.m_collisionFilterMask));
            }
            const btBroadphaseProxy& me;
            bool found = false;
        } visit(me);
        const btVector3 wide(reach, reach, reach);
        tree_.rayTestInternal(tree_.m_root, from, to, inverse, signs, length, -wide, wide, stack_, visit);
        return visit.found;
    }

    void endSweeps() { sweeping_ = false; }

    void rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                 const btVector3& aabbMin = btVector3(0, 0, 0), const btVector3& aabbMax = btVector3(0, 0, 0)) override {
        if (!sweeping_) {
            btDbvtBroadphase::rayTest(from, to, callback, aabbMin, aabbMax);
            return;
        }
        struct Visit : btDbvt::ICollide {
            explicit Visit(btBroadphaseRayCallback& callback) : callback(callback) {}
            void Process(const btDbvtNode* leaf) override {
                callback.process(static_cast<const btBroadphaseProxy*>(leaf->data));
            }
            btBroadphaseRayCallback& callback;
        } visit(callback);
        tree_.rayTestInternal(tree_.m_root, from, to, callback.m_rayDirectionInverse, callback.m_signs,
                              callback.m_lambda_max, aabbMin, aabbMax, stack_, visit);
    }

private:
    struct Target {
        btCollisionObject* object;  // compared, never followed, until seen in the world again
        btDbvtNode* leaf;
        unsigned visit;
    };
    btDbvt tree_;
    std::vector<Target> targets_;
    btAlignedObjectArray<const btDbvtNode*> stack_;
    unsigned visit_ = 0;
    bool sweeping_ = false;
};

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
        // A body whose path this step passes nothing it may meet is let off its sweep, which could
        // only come back empty: it moves on to where it would have gone anyway.
        unswept_.clear();
        if (sweepers > 0 && broadphase().beginSweeps(m_collisionObjects, sweepers, sweepMask)) {
            for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
                btRigidBody& body = *m_nonStaticRigidBodies[i];
                const btScalar threshold = body.getCcdMotionThreshold();
                if (body.isStaticOrKinematicObject() || !(threshold > 0.0f) || !body.getBroadphaseHandle()) continue;
                const btVector3& from = body.getWorldTransform().getOrigin();
                const btVector3 to = from + body.getLinearVelocity() * timeStep;
                const btScalar reach = body.getCcdSweptSphereRadius() * kSweepSlack + kContactOffset;
                if (broadphase().anythingAlong(from, to, reach, *body.getBroadphaseHandle())) continue;
                unswept_.push_back({&body, threshold});
                body.setCcdMotionThreshold(0.0f);
            }
        }
        btDiscreteDynamicsWorld::integrateTransforms(timeStep);
        broadphase().endSweeps();
        for (const Unswept& left : unswept_) left.body->setCcdMotionThreshold(left.threshold);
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

    // A box is worked out again only for what may have moved: every dynamic body, and a static
    // collider or kinematic body whose pose was set since its last box. Bullet would redo every
    // box each step and stretch a moving body's over the step ahead; the sweep already covers that
    // stretch for a fast body, and the stretched boxes of a stream of rounds overlap one another all
    // the way out from the gun, so that every round's sweep and every box update waded through them.
    void updateAabbs() override {
        if (boxesAsBullet) {
            btDiscreteDynamicsWorld::updateAabbs();
            return;
        }
        const btVector3 reach(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btCollisionObject& object = *m_collisionObjects[i];
            const bool moves = !object.isStaticOrKinematicObject();
            if (!moves && object.getUserIndex2() == object.getUpdateRevisionInternal()) continue;
            object.setUserIndex2(object.getUpdateRevisionInternal());
            btVector3 low;
            btVector3 high;
            object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
            low -= reach;
            high += reach;
            // A body flung out of all reason (or to a pose that is not a number) leaves the simulation
            // rather than poisoning the broadphase, as Bullet does.
            if (moves && !((high - low).length2() < kLargestBox)) {
                object.setActivationState(DISABLE_SIMULATION);
                continue;
            }
            m_broadphasePairCache->setAabb(object.getBroadphaseHandle(), low, high, m_dispatcher1);
        }
    }

    bool boxesAsBullet = false;
    // The bodies that sweep in this step, and the groups they may meet.
    int sweepers = 0;
    int sweepMask = 0;

private:
    Broadphase& broadphase() { return *static_cast<Broadphase*>(m_broadphasePairCache); }

    struct Unswept {
        btRigidBody* body;
        btScalar threshold;
    };
    std::vector<Unswept> unswept_;
    // How much wider than the swept sphere a path is looked along: Bullet's box of the sphere for its
    // sweep is a hair wider than the sphere.
    static constexpr btScalar kSweepSlack = 1.01f;

    // Far beyond rounding anywhere the game plays, and still within what counts as touching.
    static constexpr btScalar kSweepOvershoot = 0.5f * kContactOffset;
    static constexpr btScalar kLargestBox = 1e12f;
};

// Each object carries its layers as Bullet's group and the layers they meet as its mask, so a pair
// of rounds is turned away on two bit tests, before Bullet asks anything more of it. What is left for
// this callback is the one rule masks cannot say: scenery never meets scenery, but a static collider
// moved by a tween meets everything.
struct PhysicsWorld::LayerFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        if (!(proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) ||
            !(proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask)) {
            return false;
        }
        const auto& a = *static_cast<const btCollisionObject*>(proxy0->m_clientObject);
        const auto& b = *static_cast<const btCollisionObject*>(proxy1->m_clientObject);
        // Measuring the old way: every object in every group, and the whole test asked here.
        if (wholeTest) return mayCollide(a, b);
        return !bothUnmovedScenery(a, b);
    }

    bool wholeTest = false;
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
      broadphase_(std::make_unique<Broadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<LayerFilter>()),
      world_(std::make_unique<Dynamics>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
    world_->setGravity(btVector3(0.0f, RigidBody::kGravity, 0.0f));
    layersVersion_ = Layers::version();
    // Pairs are looked for once a step, the tree of moving boxes against itself and the still ones,
    // rather than once for each box that moved: with hundreds of rounds in flight, far less work.
    broadphase_->m_deferedcollide = true;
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
    if (layersVersion_ != Layers::version()) {
        layersVersion_ = Layers::version();
        refilterAll();
    }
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
        // An object moved to another layer meets what that layer meets from this step on.
        if (collider->gameObject().layer() != collider->filteredLayer_) {
            collider->filteredLayer_ = collider->gameObject().layer();
            if (collider->placement_ == Collider::Placement::Static) {
                refilter(*collider->object_);
            } else if (collider->placement_ == Collider::Placement::Member && collider->owner_->inBullet_) {
                refilter(*collider->owner_->body_);
            }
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
    collider.filteredLayer_ = collider.gameObject().layer();
    world_->addCollisionObject(collider.object_.get(), groupOf(*collider.object_), maskOf(*collider.object_));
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
    for (Collider* member : body.members_) member->filteredLayer_ = member->gameObject().layer();
    world_->addRigidBody(body.body_.get(), groupOf(*body.body_), maskOf(*body.body_));
    body.body_->forceActivationState(DISABLE_DEACTIVATION);
    body.inBullet_ = true;
}

// ---- stepping ---------------------------------------------------------------------------------

void PhysicsWorld::fixedStep(float dt) {
    noticeChanges();
    if (structureDirty_) resolve();
    followTransforms();
    prepareBodies();
    // One Bullet step of exactly dt: the engine already keeps the fixed-step accumulator.
    world_->stepSimulation(dt, 0, dt);
    aabbsStale_ = true;
    writeBack();
    collectContacts();
    contacts_.dispatchNewPairs();
}

// Before each step: what contacts will report as the bodies' speeds, and which bodies sweep.
void PhysicsWorld::prepareBodies() {
    world_->sweepers = 0;
    world_->sweepMask = 0;
    for (RigidBody* body : bodies_) {
        body->stepVelocity_ = body->velocity();
        if (!body->inBullet_ || body->isKinematic_) continue;
        btRigidBody& bt = *body->body_;
        // A body that does not turn has no gyroscopic torque; Bullet would work it out to be nothing
        // for every round in flight.
        const int flags = bt.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
        const bool turns = asBefore_ || !(bt.getAngularVelocity() == btVector3(0.0f, 0.0f, 0.0f));
        bt.setFlags(turns ? flags | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY : flags);
        if (asBefore_ || !(bt.getCcdMotionThreshold() > 0.0f)) continue;
        ++world_->sweepers;
        world_->sweepMask |= bt.getBroadphaseHandle()->m_collisionFilterMask;
    }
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
            // Set only when it moved (or its parts did): an untouched pose keeps its box.
            if (!childMoved && position == body->writtenPosition_ && rotation == body->writtenRotation_) continue;
            body->body_->setWorldTransform(toBt(position, rotation));
            body->writtenPosition_ = position;
            body->writtenRotation_ = rotation;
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

bool PhysicsWorld::bothUnmovedScenery(const btCollisionObject& a, const btCollisionObject& b) {
    return a.getUserIndex() == kStaticCollider && b.getUserIndex() == kStaticCollider &&
           !static_cast<const Collider*>(a.getUserPointer())->moved_ &&
           !static_cast<const Collider*>(b.getUserPointer())->moved_;
}

bool PhysicsWorld::mayCollide(const btCollisionObject& a, const btCollisionObject& b) {
    return !bothUnmovedScenery(a, b) && layerSetsCollide(layersOf(a), layersOf(b));
}

int PhysicsWorld::groupOf(const btCollisionObject& object) const {
    return asBefore_ ? btBroadphaseProxy::AllFilter : static_cast<int>(layersOf(object));
}

int PhysicsWorld::maskOf(const btCollisionObject& object) const {
    if (asBefore_) return btBroadphaseProxy::AllFilter;
    std::uint32_t mask = 0;
    for (std::uint32_t bits = layersOf(object); bits; bits &= bits - 1) {
        mask |= Layers::collisionMask(std::countr_zero(bits));
    }
    return static_cast<int>(mask);
}

// Bullet finds pairs only when a box moves or joins: an object's filter is changed by taking it out
// of the broadphase and putting it back, so that what it now meets is paired at once and what it no
// longer meets is let go.
void PhysicsWorld::refilter(btCollisionObject& object) {
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    const int group = groupOf(object);
    const int mask = maskOf(object);
    if (proxy->m_collisionFilterGroup == group && proxy->m_collisionFilterMask == mask) return;
    proxy->m_collisionFilterGroup = group;
    proxy->m_collisionFilterMask = mask;
    world_->refreshBroadphaseProxy(&object);
}

void PhysicsWorld::refilterAll() {
    for (Collider* collider : colliders_) {
        collider->filteredLayer_ = collider->gameObject().layer();
        if (collider->placement_ == Collider::Placement::Static) refilter(*collider->object_);
    }
    for (RigidBody* body : bodies_) {
        if (body->inBullet_) refilter(*body->body_);
    }
}

void PhysicsWorld::stepAsBefore(bool asBefore) {
    asBefore_ = asBefore;
    filter_->wholeTest = asBefore;
    broadphase_->m_deferedcollide = !asBefore;
    world_->boxesAsBullet = asBefore;
    refilterAll();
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
