/*
 * Sails a boat over the baked sea and checks how it travels, turns, stops and turns down orders. A
 * boat is placed, given a destination and then moved by stepping frames, while the test reads back
 * its position, rotation and remaining distance. The sea comes from the fixture's bake before each
 * test, so the cases that expect a refusal move the boat away from it, disable the agent or switch
 * the surface off.
 */
#include <gtest/gtest.h>

#include "NavFixture.h"
#include "platform/core/Rotation.h"
#include "platform/nav/NavMeshAgent.h"

namespace {

class NavMeshAgentTest : public test::NavFixture {
protected:
    eng::NavMeshAgent* boat(const glm::vec3& at) {
        eng::GameObject* o = eng::GameObject::create("boat");
        // Placed before the agent is added, so the agent is created already standing at the case's
        // position.
        o->transform().setPosition(at);
        return o->addComponent<eng::NavMeshAgent>();
    }
};

TEST_F(NavMeshAgentTest, SailsRoundTheRockAndStopsWithinItsStoppingDistance) {
    struct Case {
        const char* name;
        float stoppingDistance;
        float acceleration;
    };
    const Case cases[] = {
        {"to the very end", 0.0f, 0.0f},
        {"short of the end", 5.0f, 0.0f},
        {"short of the end, braking as it comes", 12.0f, 8.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::NavMeshAgent* agent = boat({-80, kSeaHeight, 0});
        agent->speed = 10.0f;
        agent->stoppingDistance = c.stoppingDistance;
        agent->acceleration = c.acceleration;
        const glm::vec3 target(80, kSeaHeight, 0);
        ASSERT_TRUE(agent->setDestination(target));
        EXPECT_TRUE(agent->hasPath());
        const float planned = agent->remainingDistance();

        float last = planned;
        // Thirty seconds of frames. The way round is a little over 160 units, about 17 seconds at
        // speed 10, which leaves time to brake.
        for (int frame = 0; frame < 60 * 30; ++frame) {
            step();
            const glm::vec3 p = agent->transform().position();
            // Asks for one unit less than the boat's radius, a slack of one bake cell.
            ASSERT_FALSE(inRock(p, kRadius - 1.0f)) << p.x << ", " << p.z;
            ASSERT_LE(agent->remainingDistance(), last + 1e-3f);
            last = agent->remainingDistance();
        }
        EXPECT_LE(agent->remainingDistance(), c.stoppingDistance + 1e-3f);
        // With the bound above, this pins the stop from both sides: a boat that drifts in past its
        // stopping distance fails here.
        EXPECT_GE(agent->remainingDistance(), c.stoppingDistance - 1e-3f);
        EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
        EXPECT_EQ(agent->transform().position().y, kSeaHeight);
        if (c.stoppingDistance == 0.0f) {
            EXPECT_NEAR(glm::distance(agent->transform().position(), target), 0.0f, 1e-3f);
        }
        eng::destroy(&agent->gameObject());
        step();
    }
}

TEST_F(NavMeshAgentTest, TurnsTowardWhereItGoesAtItsTurnRate) {
    eng::NavMeshAgent* agent = boat({-80, kSeaHeight, 60});
    agent->angularSpeed = 90.0f;
    // Facing back the way it came (-x), sent east (+x): half a turn to make.
    agent->transform().setRotation(eng::Rotation::lookRotation({-1, 0, 0}));
    ASSERT_TRUE(agent->setDestination({80, kSeaHeight, 60}));
    const glm::quat before = agent->transform().rotation();
    step();
    // One frame is 1/60 s, so 90 degrees a second gives 1.5 degrees.
    EXPECT_NEAR(eng::Rotation::angle(before, agent->transform().rotation()), 90.0f / 60.0f, 1e-2f);
    // Half a turn takes 180 / 90 = 2 seconds, or 120 frames.
    step(60 * 2);
    EXPECT_NEAR(eng::Rotation::angle(agent->transform().rotation(), eng::Rotation::lookRotation({1, 0, 0})), 0.0f,
                1e-2f);
}

TEST_F(NavMeshAgentTest, OnlyAnEnabledAgentOnTheSurfaceTakesADestination) {
    struct Case {
        const char* name;
        glm::vec3 at;
        bool enabled;
        bool onSurface;
        bool takes;
    };
    const Case cases[] = {
        {"enabled, on the water", {-60, kSeaHeight, 30}, true, true, true},
        {"disabled, on the water", {-60, kSeaHeight, 30}, false, true, false},
        {"enabled, far off the sea", {-300, kSeaHeight, 30}, true, false, false},
        {"enabled, high above the water", {-60, kSeaHeight + 30, 30}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::NavMeshAgent* agent = boat(c.at);
        agent->setEnabled(c.enabled);
        // Being on the surface does not depend on being enabled: the disabled boat is on it, yet
        // takes no destination.
        EXPECT_EQ(agent->isOnNavMesh(), c.onSurface);
        EXPECT_EQ(agent->setDestination({60, kSeaHeight, 30}), c.takes);
        EXPECT_EQ(agent->hasPath(), c.takes);
        step(30);
        EXPECT_EQ(agent->transform().position().x > c.at.x, c.takes);
        eng::destroy(&agent->gameObject());
        step();
    }
}

TEST_F(NavMeshAgentTest, WithNoSurfaceThereIsNowhereToGo) {
    // Switched off before the boat exists, so the agent never sees an active surface.
    surface->gameObject().setActive(false);
    eng::NavMeshAgent* agent = boat({-60, kSeaHeight, 30});
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->setDestination({60, kSeaHeight, 30}));
}

}  // namespace
