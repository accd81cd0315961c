/*
 * Drives rigid bodies through a physics fixture and checks the speeds and positions that come out.
 * Each test makes a ball or a box, advances the world by whole physics steps (runSteps) or by
 * frames (step), then reads the body's velocity and its transform. Steps last 0.02 s, and the
 * expected numbers are worked out from that. Tests built on a table destroy each case's body and
 * run a frame before making the next one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"

namespace {

using RigidBodyTest = test::PhysicsFixture;

TEST_F(RigidBodyTest, FallsUnderGravityOnlyInFixedSteps) {
    struct Case {
        const char* name;
        bool gravity;
        float velocityAfterOneSecond;
    };
    const Case cases[] = {
        {"falls at 9.81 per second each second", true, -9.81f},
        {"floats with gravity off", false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::RigidBody* body = ball(c.name, {0, 100, 0}, 0.5f, 0, c.gravity);
        // The counter carries on from one case to the next, so the steps this ball lives through
        // are counted from here, not from zero.
        const int joined = counter->steps;
        // Frames are 1/60 s and steps 1/50 s: now and then a frame holds no step, and nothing moves.
        bool sawStill = false;
        // Six frames cover 0.1 s, the length of five steps, so at least one of them passes without
        // a step. Only those frames are checked: in the others the ball may rightly move.
        for (int i = 0; i < 6; ++i) {
            const int before = counter->steps;
            const float y = body->transform().position().y;
            step();
            if (counter->steps != before) continue;
            EXPECT_EQ(body->transform().position().y, y);
            sawStill = true;
        }
        EXPECT_TRUE(sawStill);
        // Steps already taken in the loop are subtracted so that the ball gets 50 in all, and 50 *
        // 0.02 s is one second. After 5 steps in the loop, 45 remain.
        runSteps(50 - (counter->steps - joined));
        EXPECT_NEAR(body->velocity().y, c.velocityAfterOneSecond, 1e-3f);
        EXPECT_EQ(body->transform().position(), body->position());
        eng::destroy(&body->gameObject());
        step();
    }
}

TEST_F(RigidBodyTest, ForceModesChangeVelocityAsTheirUnitsSay) {
    struct Case {
        const char* name;
        eng::ForceMode mode;
        float velocity;  // of a 2 kg body pushed by 10 along x, after one 0.02 s step
    };
    // For the 2 kg body these come to 0.1, 0.2, 5 and 10: only the first two modes scale with the
    // step, and only Force and Impulse divide by mass.
    const Case cases[] = {
        {"force is spread over the step and divided by mass", eng::ForceMode::Force, 10.0f / 2.0f * 0.02f},
        {"acceleration is spread over the step", eng::ForceMode::Acceleration, 10.0f * 0.02f},
        {"impulse is divided by mass", eng::ForceMode::Impulse, 10.0f / 2.0f},
        {"velocity change is taken as it is", eng::ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::RigidBody* body = ball(c.name, {0, 0, 0}, 0.5f);
        body->setMass(2.0f);
        runSteps(1);
        body->addForce({10, 0, 0}, c.mode);
        runSteps(1);
        EXPECT_NEAR(body->velocity().x, c.velocity, 1e-4f);
        // A force lasts one step; the speed it gave stays.
        runSteps(1);
        EXPECT_NEAR(body->velocity().x, c.velocity, 1e-4f);
        eng::destroy(&body->gameObject());
        step();
    }
}

TEST_F(RigidBodyTest, KinematicBodyFollowsItsTransformAndIgnoresForces) {
    // Gravity is left on, so staying at exactly y = 5 for five steps shows that a kinematic body
    // does not fall.
    eng::RigidBody* body = ball("kinematic", {0, 5, 0}, 0.5f, 0, true);
    body->setIsKinematic(true);
    runSteps(5);
    EXPECT_EQ(body->position(), glm::vec3(0, 5, 0));

    // The move is sqrt(9 + 1 + 25), about 5.9 units, which over one 0.02 s step is a speed near
    // 296. The impulse must add nothing, so the body has to land exactly on the position that was
    // set.
    body->transform().setPosition({3, 4, 5});
    body->addForce({100, 0, 0}, eng::ForceMode::Impulse);
    runSteps(1);
    EXPECT_EQ(body->position(), glm::vec3(3, 4, 5));
    EXPECT_EQ(body->transform().position(), glm::vec3(3, 4, 5));
    // It moved 5 units in a step as far as anyone it strikes can tell.
    EXPECT_GT(glm::length(body->velocity()), 100.0f);
}

TEST_F(RigidBodyTest, DynamicBodyMovedByItsTransformJumpsThereKeepingItsSpeed) {
    eng::RigidBody* body = ball("dynamic", {0, 0, 0}, 0.5f);
    body->setVelocity({1, 0, 0});
    runSteps(1);
    EXPECT_NEAR(body->transform().position().x, 0.02f, 1e-6f);

    // The jump must not be read as motion: 50 units in a step would be a speed near 2500. Instead
    // the speed stays 1, and the step adds its usual 0.02 on top of the new position.
    body->transform().setPosition({50, 0, 0});
    runSteps(1);
    EXPECT_NEAR(body->transform().position().x, 50.02f, 1e-5f);
    EXPECT_NEAR(body->velocity().x, 1.0f, 1e-6f);
}

TEST_F(RigidBodyTest, ExplosionPushesBodiesWithinItsRadiusAndNoneBeyond) {
    struct Case {
        const char* name;
        glm::vec3 position;
        float upwardsModifier;
        glm::vec3 velocity;  // of a 2 kg body after a blast of 100 at the origin, radius 10
    };
    // The push fades linearly with distance: 100 * (1 - distance / 10) / 2 kg. At distance 1 that
    // is 45, at 5 it is 25, at 9.9 it is 0.5 and at 10 it is zero. In the last case the modifier
    // lowers the centre to (0, -5, 0), which turns the direction to 45 degrees upward, while the
    // fading still uses the distance 5 from the unlowered centre, so the length stays 25.
    const Case cases[] = {
        {"near the centre: almost the whole push", {1, 0, 0}, 0.0f, {100.0f * 0.9f / 2.0f, 0, 0}},
        {"half way: half the push", {0, 0, -5}, 0.0f, {0, 0, -100.0f * 0.5f / 2.0f}},
        {"just inside the radius: a nudge", {9.9f, 0, 0}, 0.0f, {100.0f * 0.01f / 2.0f, 0, 0}},
        {"on the radius: nothing", {10, 0, 0}, 0.0f, {0, 0, 0}},
        {"beyond the radius: nothing", {0, 0, 15}, 0.0f, {0, 0, 0}},
        {"a lowered centre lifts as it pushes", {5, 0, 0}, 5.0f,
         glm::vec3(std::sqrt(0.5f), std::sqrt(0.5f), 0) * (100.0f * 0.5f / 2.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::RigidBody* body = ball(c.name, c.position, 0.5f);
        body->setMass(2.0f);
        body->addExplosionForce(100.0f, {0, 0, 0}, 10.0f, c.upwardsModifier);
        // No step runs between the blast and this check, so the velocity has to change at once.
        EXPECT_NEAR(glm::distance(body->velocity(), c.velocity), 0.0f, 1e-3f);
        eng::destroy(&body->gameObject());
        step();
    }
}

TEST_F(RigidBodyTest, AddedAtRunTimeTakesOverTheCollidersOfItsObjectAndItsChildren) {
    eng::GameObject* crate = box("crate", {0, 10, 0}, {1, 1, 1});
    eng::GameObject* lid = eng::GameObject::create("lid", &crate->transform());
    lid->transform().setLocalPosition({0, 1, 0});
    lid->addComponent<eng::SphereCollider>(0.5f);
    runSteps(3);
    EXPECT_EQ(crate->transform().position(), glm::vec3(0, 10, 0));
    EXPECT_EQ(world().stats().bulletObjects, 2);

    // Until now the two colliders were separate, unmoving objects in the world. Adding the body
    // must rebuild them as its shapes, including the one on the child.
    auto* body = crate->addComponent<eng::RigidBody>();
    runSteps(10);
    EXPECT_LT(crate->transform().position().y, 10.0f);
    // One compound of two shapes now, falling as one.
    EXPECT_EQ(world().stats().bulletObjects, 1);
    EXPECT_EQ(lid->getComponent<eng::SphereCollider>()->attachedRigidbody(), body);
    // The ray starts 5 above the lid's current place, as the pair has fallen by now, and points
    // straight down. It must name the child whose collider was struck, yet the body of the parent.
    const auto hit = eng::Physics::rayCast(lid->transform().position() + glm::vec3(0, 5, 0), {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject(), lid);
    EXPECT_EQ(hit->rigidbody, body);
}

}  // namespace
