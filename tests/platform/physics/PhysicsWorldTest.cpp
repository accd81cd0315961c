#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "PhysicsFixture.h"
#include "platform/core/Layers.h"

namespace {

using test::Flyer;
using test::StepCounter;

// The game's pooled bullet, as far as physics goes: it flies while active and goes back to the pool
// (deactivates) on its first contact.
class PooledShot : public eng::Component {
public:
    int flights = 0;

protected:
    void onEnable() override {
        auto* body = gameObject().getComponent<eng::RigidBody>();
        body->setVelocity({0, 0, 0});
        body->setIsKinematic(false);
        body->setCollisionDetectionMode(eng::CollisionDetectionMode::ContinuousDynamic);
    }
    void onCollisionEnter(const eng::Collision&) override {
        ++flights;
        gameObject().setActive(false);
    }
    void onDisable() override {
        auto* body = gameObject().getComponent<eng::RigidBody>();
        body->setCollisionDetectionMode(eng::CollisionDetectionMode::ContinuousSpeculative);
        body->setIsKinematic(true);
    }
};

using PhysicsWorldTest = test::PhysicsFixture;

TEST_F(PhysicsWorldTest, PooledBulletsFlyThousandsOfTimesWithoutGrowingTheWorld) {
    box("wall", {0, 0, 30}, {40, 40, 0.2f});
    std::vector<eng::GameObject*> pool;
    for (int i = 0; i < 20; ++i) {
        eng::GameObject* shot = eng::GameObject::create("Bullet");
        shot->setActive(false);
        shot->addComponent<eng::SphereCollider>(0.05f);
        shot->addComponent<eng::RigidBody>()->setUseGravity(false);
        shot->addComponent<Flyer>()->velocity = {0, 0, 300};
        shot->addComponent<PooledShot>();
        pool.push_back(shot);
    }
    auto flights = [&] {
        int n = 0;
        for (eng::GameObject* shot : pool) n += shot->getComponent<PooledShot>()->flights;
        return n;
    };
    eng::PhysicsWorld::Stats most;
    for (int frame = 0; frame < 20000 && flights() < 3000; ++frame) {
        for (std::size_t i = 0; i < pool.size(); ++i) {
            eng::GameObject* shot = pool[i];
            if (shot->activeSelf()) {
                EXPECT_LT(shot->transform().position().z, 30.0f);
                continue;
            }
            shot->transform().setPosition({static_cast<float>(i) - 10.0f, static_cast<float>(frame % 7), 0});
            shot->setActive(true);
        }
        step();
        const eng::PhysicsWorld::Stats now = world().stats();
        most.colliders = std::max(most.colliders, now.colliders);
        most.bulletObjects = std::max(most.bulletObjects, now.bulletObjects);
        most.pairs = std::max(most.pairs, now.pairs);
        most.manifolds = std::max(most.manifolds, now.manifolds);
        most.trackedContacts = std::max(most.trackedContacts, now.trackedContacts);
    }
    EXPECT_GE(flights(), 3000);
    EXPECT_LE(most.colliders, 21u);
    EXPECT_LE(most.bulletObjects, 21);
    EXPECT_LE(most.pairs, 20);
    // One touching and one predicted for the next step, at most, per bullet.
    EXPECT_LE(most.manifolds, 40);
    EXPECT_LE(most.trackedContacts, 20u);
}

// Crates fall on a floor, shots strike them and a blast scatters them: every pose, as raw bits.
std::vector<float> scatterCrates() {
    eng::Layers::reset();
    eng::Engine engine;
    auto* counter = eng::GameObject::create("steps")->addComponent<StepCounter>();
    eng::GameObject* floor = eng::GameObject::create("floor");
    floor->transform().setPosition({0, -0.5f, 0});
    floor->addComponent<eng::BoxCollider>(glm::vec3(100, 1, 100));
    std::vector<eng::RigidBody*> bodies;
    for (int i = 0; i < 12; ++i) {
        eng::GameObject* crate = eng::GameObject::create("crate");
        crate->transform().setPosition({static_cast<float>(i % 4) * 1.1f, 1.0f + static_cast<float>(i / 4) * 1.2f, 0});
        crate->transform().setEulerAngles({0, static_cast<float>(i) * 7.0f, static_cast<float>(i)});
        crate->addComponent<eng::BoxCollider>(glm::vec3(1));
        bodies.push_back(crate->addComponent<eng::RigidBody>());
    }
    for (int i = 0; i < 4; ++i) {
        eng::GameObject* shot = eng::GameObject::create("shot");
        shot->transform().setPosition({static_cast<float>(i) * 1.1f, 1.5f, -20});
        shot->addComponent<eng::SphereCollider>(0.05f);
        auto* body = shot->addComponent<eng::RigidBody>();
        body->setUseGravity(false);
        body->setCollisionDetectionMode(eng::CollisionDetectionMode::ContinuousDynamic);
        body->setVelocity({0, 0, 300});
        bodies.push_back(body);
    }
    bool blasted = false;
    while (counter->steps < 150) {
        engine.step();
        if (counter->steps >= 60 && !blasted) {
            for (eng::RigidBody* body : bodies) body->addExplosionForce(50.0f, {1.5f, 0, 1}, 8.0f, 1.0f);
            blasted = true;
        }
    }
    std::vector<float> poses;
    for (eng::RigidBody* body : bodies) {
        const glm::vec3 p = body->transform().position();
        const glm::quat q = body->transform().rotation();
        poses.insert(poses.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
    return poses;
}

TEST_F(PhysicsWorldTest, TheSameInputsGiveTheSamePosesBitForBit) {
    engine.reset();
    const std::vector<float> first = scatterCrates();
    const std::vector<float> second = scatterCrates();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // And something did happen: the crates left their stacks.
    EXPECT_NE(first[1], 1.0f);
}

// A cloud of rounds on a layer that meets only enemies: Bullet keeps no pair among them, in the
// broadphase or anywhere else.
TEST_F(PhysicsWorldTest, RoundsNeverPairWithRounds) {
    for (int i = 0; i < 32; ++i) eng::Layers::setCollides(8, i, i == 9);
    for (int i = 0; i < 20; ++i) ball("round", {0.01f * static_cast<float>(i), 0, 0}, 0.5f, 8);
    box("enemy", {0, 0, 0}, {4, 4, 4}, 9);
    runSteps(2);
    EXPECT_EQ(world().stats().pairs, 20);  // each round with the enemy, none with one another
}

// Which layers meet is read when objects join, and again whenever it changes: a layer an object moves
// to, or a change to the matrix, counts from the next step, for objects at rest and in flight.
TEST_F(PhysicsWorldTest, LayersChangedAfterJoiningAreObeyed) {
    struct Case {
        const char* name;
        int roundLayer;
        std::function<void(eng::GameObject& round, eng::GameObject& target)> change;
        bool heard;
    };
    const Case cases[] = {
        {"layers apart", 8, [](eng::GameObject&, eng::GameObject&) {}, false},
        {"round moved to a layer that meets", 8, [](eng::GameObject& r, eng::GameObject&) { r.setLayer(0); }, true},
        {"round moved to a layer apart", 0, [](eng::GameObject& r, eng::GameObject&) { r.setLayer(8); }, false},
        {"target moved to a layer that meets", 8, [](eng::GameObject&, eng::GameObject& t) { t.setLayer(0); }, true},
        {"the matrix joins the layers", 8,
         [](eng::GameObject&, eng::GameObject&) { eng::Layers::setCollides(8, 9, true); }, true},
        {"the matrix parts them", 0,
         [](eng::GameObject& r, eng::GameObject&) {
             r.setLayer(8);
             eng::Layers::setCollides(8, 9, true);
             eng::Layers::setCollides(8, 9, false);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Layers::setCollides(8, 9, false);
        eng::GameObject* target = box("target", {0, 0, 5}, {2, 2, 2}, 9);
        auto* log = target->addComponent<test::ContactLog>();
        eng::RigidBody* round = ball("round", {0, 0, -5}, 0.25f, c.roundLayer);
        runSteps(1);  // both in the world under their first layers
        c.change(round->gameObject(), *target);
        round->setVelocity({0, 0, 20});
        runSteps(40);
        EXPECT_EQ(!log->hits.empty(), c.heard);
        eng::destroy(target);
        eng::destroy(&round->gameObject());
        runSteps(1);
    }
}

// An object that joins while already overlapping another, or whose layer comes to meet a resting
// neighbour's, is paired at once: nothing has to move first.
TEST_F(PhysicsWorldTest, OverlapsAtRestAreFoundWhenTheLayersComeToMeet) {
    eng::Layers::setCollides(8, 9, false);
    eng::GameObject* target = box("target", {0, 0, 0}, {2, 2, 2}, 9);
    auto* log = target->addComponent<test::ContactLog>();
    eng::RigidBody* resting = ball("resting", {0, 0, 0.5f}, 0.25f, 8);
    runSteps(3);
    EXPECT_TRUE(log->hits.empty());
    resting->gameObject().setLayer(10);  // meets the target
    runSteps(2);
    EXPECT_EQ(log->hits.size(), 1u);
}

}  // namespace
