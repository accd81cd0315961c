/*
 * Checks which contacts the physics reports, to whom and with what data, and that fast bodies do
 * not slip through thin shapes. Small listener components sit on the objects and record the
 * collisions they are told of; a test builds a scene, runs physics steps or frames, and then reads
 * those records. Most tests put a listener on both sides, so a contact heard by one side alone
 * fails. The table tests destroy their objects and step once after each case, since the next case
 * builds its scene in the same place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "PhysicsFixture.h"
#include "platform/core/Layers.h"
#include "platform/core/Rotation.h"

namespace {

using test::ContactLog;
using test::Flyer;
using test::Mover;

// Where its object stood when it first heard of a contact.
class StopLog : public eng::Component {
public:
    // Guards the position below, which means nothing until this is true.
    bool heard = false;
    glm::vec3 at{0.0f};

protected:
    void onCollisionEnter(const eng::Collision&) override {
        // Later contacts are ignored, so the position stays that of the first one even if the
        // object moves on.
        if (heard) return;
        heard = true;
        at = transform().position();
    }
};

// A round as the game flies it: it bursts (goes back to its pool) on its first contact.
class Round : public eng::Component {
public:
    // Collects each collision told, so a round that was told twice shows up as two entries.
    std::vector<eng::Collision> hits;
    glm::vec3 burstAt{0.0f};

protected:
    void onCollisionEnter(const eng::Collision& collision) override {
        // Both records are made before the object is switched off, so they describe the moment of
        // impact.
        hits.push_back(collision);
        burstAt = transform().position();
        // The object is switched off from inside the callback but not destroyed, so the test can
        // still read this component afterwards.
        gameObject().setActive(false);
    }
};

// Adds to the physics fixture a ready-made fast bullet whose collision detection mode the caller
// picks.
class ContactTrackerTest : public test::PhysicsFixture {
protected:
    // A dynamic ball of radius 0.05 flying along +z at 300 a second, as a player's bullet does.
    eng::RigidBody* bullet(eng::CollisionDetectionMode mode) {
        eng::RigidBody* body = ball("bullet", {0, 0, 0}, 0.05f);
        body->setCollisionDetectionMode(mode);
        // At 300 a second the bullet covers 6 units in a physics step, far more than the thickness
        // of the wall it is shot at.
        body->gameObject().addComponent<Flyer>()->velocity = {0, 0, 300};
        return body;
    }
};

TEST_F(ContactTrackerTest, FastBulletDoesNotPassThroughAThinWall) {
    struct Case {
        const char* name;
        eng::CollisionDetectionMode mode;
        bool stops;
    };
    const Case cases[] = {
        {"continuous dynamic stops at the wall", eng::CollisionDetectionMode::ContinuousDynamic, true},
        {"continuous speculative stops at the wall", eng::CollisionDetectionMode::ContinuousSpeculative, true},
        {"continuous stops at the wall", eng::CollisionDetectionMode::Continuous, true},
        {"discrete steps of 6 units jump the wall", eng::CollisionDetectionMode::Discrete, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The wall fills z from 49.9 to 50.1. In steps of 6 the bullet's centre goes from 48 to
        // 54, so without a sweep it is never found touching the wall.
        eng::GameObject* wall = box("wall", {0, 0, 50}, {10, 10, 0.2f});
        auto* wallLog = wall->addComponent<ContactLog>();
        eng::RigidBody* shot = bullet(c.mode);
        auto* shotLog = shot->gameObject().addComponent<ContactLog>();
        runSteps(30);
        const float z = shot->transform().position().z;
        if (c.stops) {
            // A bullet of radius 0.05 resting against the near face has its centre at 49.85,
            // between these bounds.
            EXPECT_LT(z, 49.9f);
            EXPECT_GT(z, 49.7f);
            // Exactly one: the steps that follow the impact must not report the same touch again.
            ASSERT_EQ(wallLog->hits.size(), 1u);
            ASSERT_EQ(shotLog->hits.size(), 1u);
            EXPECT_EQ(shotLog->hits[0].gameObject, wall);
            for (const eng::ContactPoint& p : shotLog->hits[0].contacts) EXPECT_NEAR(p.point.z, 49.9f, 0.01f);
        } else {
            EXPECT_GT(z, 50.1f);
            EXPECT_TRUE(wallLog->hits.empty());
        }
        eng::destroy(wall);
        eng::destroy(&shot->gameObject());
        step();
    }
}

TEST_F(ContactTrackerTest, LayersThatDoNotCollideNeverReport) {
    enum class Kind { Dynamic, Kinematic, MovedStatic };
    struct Case {
        const char* name;
        Kind mover;
        bool kinematicTarget;
        bool layersCollide;
    };
    const Case cases[] = {
        {"dynamic into static", Kind::Dynamic, false, true},
        {"dynamic into static, layers apart", Kind::Dynamic, false, false},
        {"kinematic into static", Kind::Kinematic, false, true},
        {"kinematic into static, layers apart", Kind::Kinematic, false, false},
        {"moved static into static", Kind::MovedStatic, false, true},
        {"moved static into static, layers apart", Kind::MovedStatic, false, false},
        {"kinematic into kinematic", Kind::Kinematic, true, true},
        {"kinematic into kinematic, layers apart", Kind::Kinematic, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for each case, because the cases switch the same pair of layers on and off by turns.
        eng::Layers::setCollides(8, 9, c.layersCollide);
        eng::GameObject* target = box("target", {0, 0, 5}, {2, 2, 2}, 9);
        // Without this the target is a bare collider with no body, which is what the cases call
        // static.
        if (c.kinematicTarget) target->addComponent<eng::RigidBody>()->setIsKinematic(true);
        auto* targetLog = target->addComponent<ContactLog>();

        eng::GameObject* mover = eng::GameObject::create("mover");
        mover->setLayer(8);
        mover->addComponent<eng::SphereCollider>(0.5f);
        if (c.mover == Kind::Dynamic) {
            auto* body = mover->addComponent<eng::RigidBody>();
            body->setUseGravity(false);
            mover->addComponent<Flyer>()->velocity = {0, 0, 6};
        } else {
            // A moved static gets no body at all; its collider is carried along by the transform
            // alone.
            if (c.mover == Kind::Kinematic) mover->addComponent<eng::RigidBody>()->setIsKinematic(true);
            mover->addComponent<Mover>()->perFrame = {0, 0, 0.1f};
        }
        auto* moverLog = mover->addComponent<ContactLog>();
        // The near face is at z = 4, so a ball of radius 0.5 touches it at 3.5. Moved by 0.1 a
        // frame it gets there after 35 frames and ends near 9, beyond the target, so one pass
        // includes both the meeting and the parting.
        step(90);

        const std::size_t expected = c.layersCollide ? 1u : 0u;
        EXPECT_EQ(targetLog->hits.size(), expected);
        EXPECT_EQ(moverLog->hits.size(), expected);
        // Only a dynamic body is held back by what it hits. The others are moved by their
        // transform and go through in either case, so their position tells nothing.
        if (c.mover == Kind::Dynamic) {
            // Apart, they pass through each other; together, the wall holds.
            EXPECT_EQ(mover->transform().position().z > 5.0f, !c.layersCollide);
        }
        eng::destroy(target);
        eng::destroy(mover);
        step();
    }
}

TEST_F(ContactTrackerTest, PointsLieOnTheStruckSurfaceAndNormalsPointAtTheSideTold) {
    // Centred at -0.5 and 1 high, which puts its top at y = 0, the height expected of the contact
    // points.
    eng::GameObject* floor = box("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto* floorLog = floor->addComponent<ContactLog>();
    eng::RigidBody* dropped = ball("ball", {0, 2, 0}, 0.5f, 0, true);
    auto* ballLog = dropped->gameObject().addComponent<ContactLog>();
    runSteps(100);

    ASSERT_EQ(ballLog->hits.size(), 1u);
    ASSERT_EQ(floorLog->hits.size(), 1u);
    const eng::Collision& toBall = ballLog->hits[0];
    const eng::Collision& toFloor = floorLog->hits[0];
    EXPECT_EQ(toBall.gameObject, floor);
    // The floor has no body, so the ball is told of none, while the floor is told of the ball's
    // body below.
    EXPECT_EQ(toBall.rigidbodyObject, nullptr);
    EXPECT_EQ(toBall.thisCollider, dropped->gameObject().getComponent<eng::SphereCollider>());
    EXPECT_EQ(toFloor.gameObject, &dropped->gameObject());
    EXPECT_EQ(toFloor.rigidbodyObject, &dropped->gameObject());
    // The ball comes down and the floor stands still, so the velocity is that of the other side as
    // seen by the one told: 0 minus a negative number, upward for the ball.
    EXPECT_GT(toBall.relativeVelocity.y, 0.0f);
    ASSERT_FALSE(toBall.contacts.empty());
    // Both sides get the same points in the same order; only the normals are reversed.
    ASSERT_EQ(toBall.contacts.size(), toFloor.contacts.size());
    for (std::size_t i = 0; i < toBall.contacts.size(); ++i) {
        EXPECT_NEAR(toBall.contacts[i].point.y, 0.0f, 0.02f);
        EXPECT_EQ(toBall.contacts[i].point, toFloor.contacts[i].point);
        EXPECT_NEAR(glm::distance(toBall.contacts[i].normal, glm::vec3(0, 1, 0)), 0.0f, 1e-3f);
        EXPECT_NEAR(glm::distance(toFloor.contacts[i].normal, glm::vec3(0, -1, 0)), 0.0f, 1e-3f);
    }
}

TEST_F(ContactTrackerTest, EnterIsToldOncePerPairUntilTheyPart) {
    box("floor", {0, -0.5f, 0}, {10, 1, 10});
    eng::RigidBody* dropped = ball("ball", {0, 1, 0}, 0.5f, 0, true);
    auto* log = dropped->gameObject().addComponent<ContactLog>();
    runSteps(100);
    EXPECT_EQ(log->hits.size(), 1u);

    // Lifting the ball off the floor ends the first contact, so its next landing counts as a new
    // one.
    dropped->transform().setPosition({0, 3, 0});
    // Clears what is left of its motion, so that the second fall starts from rest.
    dropped->setVelocity({0, 0, 0});
    runSteps(100);
    EXPECT_EQ(log->hits.size(), 2u);
}

TEST_F(ContactTrackerTest, ContactsReachTheStruckPartAndItsBodysObject) {
    eng::GameObject* plane = eng::GameObject::create("plane");
    plane->addComponent<eng::RigidBody>()->setIsKinematic(true);
    plane->addComponent<Mover>()->perFrame = {0, 0, 0.1f};
    auto* planeLog = plane->addComponent<ContactLog>();
    // The part has a collider but no body of its own; it belongs to the body on the plane above
    // it.
    eng::GameObject* part = eng::GameObject::create("part", &plane->transform());
    part->transform().setLocalPosition({0, 0, 1});
    auto* partCollider = part->addComponent<eng::BoxCollider>(glm::vec3(1.0f));
    auto* partLog = part->addComponent<ContactLog>();

    eng::GameObject* ship = box("ship", {0, 0, 6}, {2, 2, 2});
    ship->setTag("Ship");
    auto* shipLog = ship->addComponent<ContactLog>();
    // The part's front face starts at 1.5 and the ship's near face is at 5, so they meet after 35
    // frames of 0.1. At 60 frames they still overlap, and the count must still be one.
    step(60);

    ASSERT_EQ(partLog->hits.size(), 1u);
    ASSERT_EQ(planeLog->hits.size(), 1u);
    ASSERT_EQ(shipLog->hits.size(), 1u);
    // The part and the plane hear the same contact, told in the same way: the part's collider on
    // their side and the ship on the other.
    for (const eng::Collision* heard : {&partLog->hits[0], &planeLog->hits[0]}) {
        EXPECT_EQ(heard->thisCollider, partCollider);
        EXPECT_EQ(heard->gameObject, ship);
        EXPECT_EQ(heard->gameObject->tag(), "Ship");
        EXPECT_EQ(heard->rigidbodyObject, nullptr);
    }
    // From the ship's side the two are kept apart: the object is the part that was struck, and the
    // body's object is the plane.
    EXPECT_EQ(shipLog->hits[0].gameObject, part);
    EXPECT_EQ(shipLog->hits[0].collider, partCollider);
    EXPECT_EQ(shipLog->hits[0].rigidbodyObject, plane);
    // The part moves 0.1 a frame, so it may already be that deep in the ship when the contact is
    // found.
    for (const eng::ContactPoint& p : shipLog->hits[0].contacts) EXPECT_NEAR(p.point.z, 5.0f, 0.11f);
}

TEST_F(ContactTrackerTest, EachColliderOfABodyKeepsItsOwnLayer) {
    eng::Layers::setCollides(8, 9, false);
    eng::GameObject* plane = eng::GameObject::create("plane");
    plane->addComponent<eng::RigidBody>()->setIsKinematic(true);
    plane->addComponent<Mover>()->perFrame = {0, 0, 0.1f};
    eng::GameObject* ghost = eng::GameObject::create("ghost", &plane->transform());
    ghost->setLayer(8);
    ghost->addComponent<eng::SphereCollider>(0.5f);
    eng::GameObject* hull = eng::GameObject::create("hull", &plane->transform());
    // Half a unit behind the ghost, so the ghost reaches the target first, at plane z = 3.5
    // against 4 for the hull. If the body's colliders shared one layer rule, the ghost would be
    // reported too.
    hull->transform().setLocalPosition({0, 0, -0.5f});
    hull->setLayer(10);
    auto* hullCollider = hull->addComponent<eng::SphereCollider>(0.5f);

    eng::GameObject* target = box("target", {0, 0, 5}, {2, 2, 2}, 9);
    auto* log = target->addComponent<ContactLog>();
    step(60);

    ASSERT_EQ(log->hits.size(), 1u);
    // The one contact must come from the hull, although the ghost has passed into the target
    // before it.
    EXPECT_EQ(log->hits[0].collider, hullCollider);
}

// Enemies are a root with a kinematic body and parts below it; a part's collider may sit off its
// object's origin. A fast shot aimed at where the shape really is must stop there, and both sides hear.
TEST_F(ContactTrackerTest, FastBulletStopsAtAColliderOffItsObjectsOriginAndBothSidesHear) {
    using Shape = std::function<eng::Collider*(eng::GameObject&, const glm::vec3&)>;
    // Each shape shows the shot a face half a unit in front of its centre.
    const Shape boxShape = [](eng::GameObject& o, const glm::vec3& c) {
        // Hands back the new collider, so the test can check that this very one is named in the
        // reports.
        return o.addComponent<eng::BoxCollider>(glm::vec3(1), c);
    };
    const Shape sphereShape = [](eng::GameObject& o, const glm::vec3& c) {
        return o.addComponent<eng::SphereCollider>(0.5f, c);
    };
    const Shape capsuleShape = [](eng::GameObject& o, const glm::vec3& c) {
        // The axis is upright, so the shot meets the round side, 0.5 in front of the centre as
        // with the other shapes.
        return o.addComponent<eng::CapsuleCollider>(0.5f, 3.0f, eng::CapsuleCollider::Axis::Y, c);
    };
    struct Case {
        const char* name;
        Shape shape;
        // In the units of the object that carries the shape, so it turns with the root.
        glm::vec3 center;
        bool onChild;      // on a part at (1, 0, 2) below the root, else on the root itself
        float yawDegrees;  // of the root
    };
    // For the box off centre on a part, the part is at (1, 0, 52) and the centre at (-1, 0, 49).
    // The face is then at z = 48.5, and a round of radius 0.3 stops with its centre at 48.2.
    const Case cases[] = {
        {"box centred on the root", boxShape, {0, 0, 0}, false, 0},
        {"box off centre across the shot", boxShape, {3, 0, 0}, false, 0},
        {"box off centre toward the shot", boxShape, {0, 0, -4}, false, 0},
        {"box off centre up and back", boxShape, {0, 1.5f, 3}, false, 0},
        {"box off centre on a turned root", boxShape, {2, 0, 0}, false, 90},
        {"box centred on a part", boxShape, {0, 0, 0}, true, 0},
        {"box off centre on a part", boxShape, {-2, 0, -3}, true, 0},
        {"box off centre on a part of a turned root", boxShape, {0, 1, -3}, true, 90},
        {"sphere centred on the root", sphereShape, {0, 0, 0}, false, 0},
        {"sphere off centre", sphereShape, {-3, 0, -2}, false, 0},
        {"sphere off centre on a part", sphereShape, {0, -1, 2}, true, 0},
        {"capsule centred on the root", capsuleShape, {0, 0, 0}, false, 0},
        {"capsule off centre", capsuleShape, {4, 0, 0}, false, 0},
        {"capsule off centre on a part", capsuleShape, {0, 0, -3}, true, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::GameObject* root = eng::GameObject::create("enemy");
        root->transform().setPosition({0, 0, 50});
        root->transform().setRotation(eng::Rotation::fromEuler({0, c.yawDegrees, 0}));
        root->addComponent<eng::RigidBody>()->setIsKinematic(true);
        auto* rootLog = root->addComponent<ContactLog>();
        eng::GameObject* holder = root;
        if (c.onChild) {
            holder = eng::GameObject::create("part", &root->transform());
            holder->transform().setLocalPosition({1, 0, 2});
        }
        eng::Collider* target = c.shape(*holder, c.center);
        auto* targetLog = holder->addComponent<ContactLog>();
        // Where the shape really is in the world: its offset turned by the holder's rotation and
        // added to the holder's position. No scale is needed, as none is set here.
        const glm::vec3 centre = holder->transform().position() + holder->transform().rotation() * c.center;

        // The player's round: radius 0.3, 220 a second.
        eng::RigidBody* shot = ball("round", {centre.x, centre.y, 0}, 0.3f);
        shot->setCollisionDetectionMode(eng::CollisionDetectionMode::ContinuousDynamic);
        // That is 4.4 units in a physics step, while the shapes are 1 deep. Thirty steps would
        // carry the round 132 units, well past the target if nothing stopped it.
        shot->gameObject().addComponent<Flyer>()->velocity = {0, 0, 220};
        auto* shotLog = shot->gameObject().addComponent<ContactLog>();
        auto* stop = shot->gameObject().addComponent<StopLog>();
        runSteps(30);

        // A failed ASSERT returns from the function it stands in. Inside this lambda it ends just
        // the checks of this case, so the clean-up below still runs and the next case starts on an
        // empty scene.
        [&] {
            const float face = centre.z - 0.5f;
            ASSERT_EQ(shotLog->hits.size(), 1u);
            ASSERT_EQ(targetLog->hits.size(), 1u);
            // The root is told through its body when a part is struck. When the shape is on the
            // root itself, both logs sit on one object and each hears once.
            EXPECT_EQ(rootLog->hits.size(), 1u);
            EXPECT_EQ(shotLog->hits[0].collider, target);
            EXPECT_EQ(shotLog->hits[0].rigidbodyObject, root);
            EXPECT_EQ(targetLog->hits[0].thisCollider, target);
            EXPECT_EQ(targetLog->hits[0].gameObject, &shot->gameObject());
            ASSERT_FALSE(shotLog->hits[0].contacts.empty());
            for (const eng::ContactPoint& p : shotLog->hits[0].contacts) {
                EXPECT_NEAR(glm::distance(p.point, glm::vec3(centre.x, centre.y, face)), 0.0f, 0.02f);
            }
            // Stopped in front of the shape, and there it stays.
            ASSERT_TRUE(stop->heard);
            EXPECT_NEAR(stop->at.x, centre.x, 1e-3f);
            EXPECT_NEAR(stop->at.y, centre.y, 1e-3f);
            // The position is taken inside the callback, so the round must already stand in front
            // of the face when it is told, not be moved back afterwards.
            EXPECT_NEAR(stop->at.z, face - 0.3f, 0.02f);
            EXPECT_NEAR(shot->transform().position().z, stop->at.z, 0.02f);
        }();
        eng::destroy(root);
        eng::destroy(&shot->gameObject());
        step();
    }
}

// Rounds at every speed the game fires and beyond, square on and slanting, against the thinnest
// things they strike: each stops at the surface and both sides hear. Alone, a round's sweep looks
// through the whole world; in a crowd of rounds (which never meet one another) it looks only among
// what rounds may strike, and a round whose path passes nothing is not swept at all. Neither may
// let a round through.
TEST_F(ContactTrackerTest, FastRoundsStopAtThinTargetsAtEverySpeedAndAngle) {
    enum class Target { Wall, Ball, Rod, SlidingWall };
    struct Case {
        const char* name;
        Target target;
        float speed;         // units a second
        float slantDegrees;  // of the path from square on, about y
        int rounds;          // fired together, side by side
    };
    // At 220 a second a round covers 4.4 units in a step and at 1500 it covers 30, against a wall
    // 0.05 thick.
    const Case cases[] = {
        {"enemy round at a wall", Target::Wall, 70, 0, 1},
        {"player round at a wall", Target::Wall, 220, 0, 1},
        {"player round at a wall, slanting", Target::Wall, 220, 50, 1},
        {"very fast round at a wall, steeply slanting", Target::Wall, 1500, 75, 1},
        {"player round at a small ball", Target::Ball, 220, 0, 1},
        {"very fast round at a small ball, slanting", Target::Ball, 1500, 30, 1},
        {"player round at a thin rod", Target::Rod, 220, 20, 1},
        {"player round at a wall sliding across its path", Target::SlidingWall, 220, 0, 1},
        {"a crowd of player rounds at a wall", Target::Wall, 220, 0, 40},
        {"a crowd of very fast rounds at a wall, slanting", Target::Wall, 1500, 60, 40},
        {"a crowd of player rounds at a small ball", Target::Ball, 220, 15, 40},
        {"a crowd of player rounds at a wall sliding across", Target::SlidingWall, 220, 0, 40},
    };
    constexpr int kRoundLayer = 8;
    constexpr int kTargetLayer = 9;
    // Lets rounds strike the target's layer alone. The loop also passes the rounds' own layer,
    // which keeps a crowd from colliding with itself.
    for (int i = 0; i < 32; ++i) eng::Layers::setCollides(kRoundLayer, i, i == kTargetLayer);
    const glm::vec3 centre(0, 0, 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::GameObject* target = eng::GameObject::create("target");
        target->setLayer(kTargetLayer);
        target->transform().setPosition(centre);
        switch (c.target) {
            case Target::Wall: target->addComponent<eng::BoxCollider>(glm::vec3(20, 20, 0.05f)); break;
            case Target::Ball: target->addComponent<eng::SphereCollider>(0.2f); break;
            case Target::Rod:
                target->addComponent<eng::CapsuleCollider>(0.1f, 20.0f, eng::CapsuleCollider::Axis::Y);
                break;
            case Target::SlidingWall:
                target->addComponent<eng::BoxCollider>(glm::vec3(20, 20, 0.05f));
                // Starts 2 to the side and slides 0.1 a frame. The wall reaches 10 either way, so
                // it covers the rounds' path the whole time and they must strike it while it
                // moves.
                target->transform().setPosition(centre - glm::vec3(2, 0, 0));
                target->addComponent<Mover>()->perFrame = {0.1f, 0, 0};
                break;
        }
        auto* targetLog = target->addComponent<ContactLog>();

        const float slant = glm::radians(c.slantDegrees);
        // A unit vector turned about y: no slant gives +z. At 75 degrees the path crosses the
        // wall's thickness over about 0.19 units, still far less than one step.
        const glm::vec3 heading(std::sin(slant), 0, std::cos(slant));
        std::vector<eng::RigidBody*> shots;
        // Rows of five are spread from -0.16 to 0.16 in y, and the eight rows from -0.08 to 0.06
        // across the heading. The farthest round is about 0.18 off the line, less than the small
        // ball's radius of 0.2.
        for (int r = 0; r < c.rounds; ++r) {
            // Side by side across the path, close enough that all of them reach a small ball.
            const glm::vec3 across = glm::vec3(0, 0.08f, 0) * (static_cast<float>(r % 5) - 2.0f) +
                                     glm::vec3(heading.z, 0, -heading.x) * 0.02f * static_cast<float>(r / 5 - 4);
            // Each starts 50 units back along its heading, so that it is aimed at the centre at
            // whatever slant. A lone round gets no offset, since the first place in the grid is a
            // corner and not the middle.
            eng::RigidBody* shot = ball("round", centre - heading * 50.0f + (c.rounds > 1 ? across : glm::vec3(0)),
                                        0.05f, kRoundLayer);
            shot->setCollisionDetectionMode(eng::CollisionDetectionMode::ContinuousDynamic);
            shot->gameObject().addComponent<Flyer>()->velocity = heading * c.speed;
            shot->gameObject().addComponent<Round>();
            shots.push_back(shot);
        }
        // The slowest round, at 70 a second, needs about 36 steps for its 50 units.
        runSteps(60);

        // The target is told once for each round, also when many strike it in the same step.
        EXPECT_EQ(targetLog->hits.size(), shots.size());
        for (eng::RigidBody* shot : shots) {
            const auto* log = shot->gameObject().getComponent<Round>();
            ASSERT_EQ(log->hits.size(), 1u);
            EXPECT_EQ(log->hits[0].gameObject, target);
            // Still on the near side of a wall when both hear; slanting, it may have slid along it.
            if (c.target == Target::Wall || c.target == Target::SlidingWall) {
                EXPECT_LT(log->burstAt.z, centre.z);
            }
            for (const eng::ContactPoint& p : log->hits[0].contacts) {
                // Measured from where the target is now, as a sliding wall has moved since the
                // start. It slides along x only, so the depth in z compared below is not affected.
                const glm::vec3 at = p.point - target->transform().position();
                switch (c.target) {
                    case Target::Wall:
                    // The near face is half of 0.05 in front of the centre.
                    case Target::SlidingWall: EXPECT_NEAR(at.z, -0.025f, 0.02f); break;
                    case Target::Ball: EXPECT_NEAR(glm::length(at), 0.2f, 0.02f); break;
                    // The rod stands along y, so the height of the hit is left out and only the
                    // distance from its axis counts.
                    case Target::Rod: EXPECT_NEAR(glm::length(glm::vec2(at.x, at.z)), 0.1f, 0.02f); break;
                }
            }
        }
        eng::destroy(target);
        for (eng::RigidBody* shot : shots) eng::destroy(&shot->gameObject());
        step();
    }
}

}  // namespace
