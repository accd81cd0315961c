#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/core/Layers.h"

namespace {

using test::ContactLog;
using test::Flyer;
using test::Mover;

class ContactTrackerTest : public test::PhysicsFixture {
protected:
    // A dynamic ball of radius 0.05 flying along +z at 300 a second, as a player's bullet does.
    eng::RigidBody* bullet(eng::CollisionDetectionMode mode) {
        eng::RigidBody* body = ball("bullet", {0, 0, 0}, 0.05f);
        body->setCollisionDetectionMode(mode);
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
        eng::GameObject* wall = box("wall", {0, 0, 50}, {10, 10, 0.2f});
        auto* wallLog = wall->addComponent<ContactLog>();
        eng::RigidBody* shot = bullet(c.mode);
        auto* shotLog = shot->gameObject().addComponent<ContactLog>();
        runSteps(30);
        const float z = shot->transform().position().z;
        if (c.stops) {
            EXPECT_LT(z, 49.9f);
            EXPECT_GT(z, 49.7f);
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
        eng::Layers::setCollides(8, 9, c.layersCollide);
        eng::GameObject* target = box("target", {0, 0, 5}, {2, 2, 2}, 9);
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
            if (c.mover == Kind::Kinematic) mover->addComponent<eng::RigidBody>()->setIsKinematic(true);
            mover->addComponent<Mover>()->perFrame = {0, 0, 0.1f};
        }
        auto* moverLog = mover->addComponent<ContactLog>();
        step(90);

        const std::size_t expected = c.layersCollide ? 1u : 0u;
        EXPECT_EQ(targetLog->hits.size(), expected);
        EXPECT_EQ(moverLog->hits.size(), expected);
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
    EXPECT_EQ(toBall.rigidbodyObject, nullptr);
    EXPECT_EQ(toBall.thisCollider, dropped->gameObject().getComponent<eng::SphereCollider>());
    EXPECT_EQ(toFloor.gameObject, &dropped->gameObject());
    EXPECT_EQ(toFloor.rigidbodyObject, &dropped->gameObject());
    EXPECT_GT(toBall.relativeVelocity.y, 0.0f);
    ASSERT_FALSE(toBall.contacts.empty());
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

    dropped->transform().setPosition({0, 3, 0});
    dropped->setVelocity({0, 0, 0});
    runSteps(100);
    EXPECT_EQ(log->hits.size(), 2u);
}

TEST_F(ContactTrackerTest, ContactsReachTheStruckPartAndItsBodysObject) {
    eng::GameObject* plane = eng::GameObject::create("plane");
    plane->addComponent<eng::RigidBody>()->setIsKinematic(true);
    plane->addComponent<Mover>()->perFrame = {0, 0, 0.1f};
    auto* planeLog = plane->addComponent<ContactLog>();
    eng::GameObject* part = eng::GameObject::create("part", &plane->transform());
    part->transform().setLocalPosition({0, 0, 1});
    auto* partCollider = part->addComponent<eng::BoxCollider>(glm::vec3(1.0f));
    auto* partLog = part->addComponent<ContactLog>();

    eng::GameObject* ship = box("ship", {0, 0, 6}, {2, 2, 2});
    ship->setTag("Ship");
    auto* shipLog = ship->addComponent<ContactLog>();
    step(60);

    ASSERT_EQ(partLog->hits.size(), 1u);
    ASSERT_EQ(planeLog->hits.size(), 1u);
    ASSERT_EQ(shipLog->hits.size(), 1u);
    for (const eng::Collision* heard : {&partLog->hits[0], &planeLog->hits[0]}) {
        EXPECT_EQ(heard->thisCollider, partCollider);
        EXPECT_EQ(heard->gameObject, ship);
        EXPECT_EQ(heard->gameObject->tag(), "Ship");
        EXPECT_EQ(heard->rigidbodyObject, nullptr);
    }
    EXPECT_EQ(shipLog->hits[0].gameObject, part);
    EXPECT_EQ(shipLog->hits[0].collider, partCollider);
    EXPECT_EQ(shipLog->hits[0].rigidbodyObject, plane);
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
    hull->transform().setLocalPosition({0, 0, -0.5f});
    hull->setLayer(10);
    auto* hullCollider = hull->addComponent<eng::SphereCollider>(0.5f);

    eng::GameObject* target = box("target", {0, 0, 5}, {2, 2, 2}, 9);
    auto* log = target->addComponent<ContactLog>();
    step(60);

    ASSERT_EQ(log->hits.size(), 1u);
    EXPECT_EQ(log->hits[0].collider, hullCollider);
}

}  // namespace
