/*
 * Checks ray casts and overlap queries against colliders placed at known spots, and checks when
 * the physics world takes in objects that move, switch off or are destroyed. The tests build a
 * scene with the fixture's helpers, advance it with step, runSteps or syncTransforms where the
 * world has to catch up, and compare the answers with values worked out by hand. Ray distances run
 * to the near face of a box, not its centre, and are compared within a thousandth. Where a table
 * of cases is used, its cases share one scene, so a collider added for one can show up in
 * another's result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "PhysicsFixture.h"
#include "platform/core/Layers.h"

namespace {

using PhysicsTest = test::PhysicsFixture;

TEST_F(PhysicsTest, RayCastFindsTheNearestHitWithinItsMaskAndLength) {
    eng::GameObject* ignored = box("ignored", {0, 0, 5}, {1, 1, 1}, 2);  // "Ignore Raycast"
    eng::GameObject* near = box("near", {0, 0, 10}, {1, 1, 1}, 8);
    eng::GameObject* far = box("far", {0, 0, 20}, {1, 1, 1}, 9);
    struct Case {
        const char* name;
        float maxDistance;
        std::uint32_t mask;
        eng::GameObject* hit;
        float distance;
    };
    // The boxes are one unit wide, so the near faces lie half a unit before the centres: 4.5, 9.5
    // and 19.5. Lengths 9.4 and 9.6 bracket the face at 9.5.
    const Case cases[] = {
        {"nearest, past the ignored layer", eng::Physics::kInfinity, eng::Physics::kDefaultRaycastLayers, near, 9.5f},
        {"the mask picks the far one", eng::Physics::kInfinity, 1u << 9, far, 19.5f},
        {"too short to reach", 9.4f, eng::Physics::kDefaultRaycastLayers, nullptr, 0.0f},
        {"just long enough", 9.6f, eng::Physics::kDefaultRaycastLayers, near, 9.5f},
        {"every layer sees the ignored one", 100.0f, eng::Layers::kAll, ignored, 4.5f},
        {"an empty mask sees nothing", 100.0f, 0u, nullptr, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The direction has length 2 on purpose: distance and maxDistance must still count in
        // world units, not in multiples of the direction.
        const auto hit = eng::Physics::rayCast({0, 0, 0}, {0, 0, 2}, c.maxDistance, c.mask);
        ASSERT_EQ(hit.has_value(), c.hit != nullptr);
        // A case that expects a miss ends here, since the checks below read the hit.
        if (!hit) continue;
        EXPECT_EQ(hit->gameObject(), c.hit);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_NEAR(glm::distance(hit->point, glm::vec3(0, 0, c.distance)), 0.0f, 1e-3f);
        EXPECT_NEAR(glm::distance(hit->normal, glm::vec3(0, 0, -1)), 0.0f, 1e-3f);
        // These boxes have a collider but no body, so the hit names no rigidbody.
        EXPECT_EQ(hit->rigidbody, nullptr);

        eng::RaycastHit out;
        // The overload with an out parameter must agree with the optional one, here with a unit
        // direction.
        EXPECT_TRUE(eng::Physics::rayCast({0, 0, 0}, {0, 0, 1}, out, c.maxDistance, c.mask));
        EXPECT_EQ(out.gameObject(), c.hit);
    }
}

TEST_F(PhysicsTest, QueriesSeeStaticCollidersWhereTheLastStepOrSyncLeftThem) {
    eng::GameObject* target = box("target", {0, 0, 10}, {1, 1, 1});
    auto distance = [] {
        const auto hit = eng::Physics::rayCast({0, 0, 0}, {0, 0, 1});
        // A miss becomes -1, which fails the distance checks below instead of reading an empty
        // optional.
        return hit ? hit->distance : -1.0f;
    };
    EXPECT_NEAR(distance(), 9.5f, 1e-3f);
    target->transform().setPosition({0, 0, 30});
    // Moving the transform alone does not move the collider that queries see, so the old face at
    // 9.5 still answers.
    EXPECT_NEAR(distance(), 9.5f, 1e-3f);
    eng::Physics::syncTransforms();
    EXPECT_NEAR(distance(), 29.5f, 1e-3f);
    target->transform().setPosition({0, 0, 40});
    // A physics step brings the moved collider up to date too, with no call to syncTransforms.
    runSteps(1);
    EXPECT_NEAR(distance(), 39.5f, 1e-3f);
}

TEST_F(PhysicsTest, DeactivatedObjectsLeaveTheWorldAndComeBackDestroyedOnesForGood) {
    eng::GameObject* target = box("target", {0, 0, 10}, {1, 1, 1});
    eng::RigidBody* body = ball("ball", {0, 0, 20}, 0.5f);
    auto seen = [] { return eng::Physics::rayCast({0, 0, 0}, {0, 0, 1}).has_value(); };
    runSteps(1);
    EXPECT_EQ(world().stats().bulletObjects, 2);

    target->setActive(false);
    body->gameObject().setActive(false);
    // No step runs between switching off and these checks, so leaving the world must take effect
    // at once. The same holds for the ray after switching on again.
    EXPECT_FALSE(seen());
    EXPECT_EQ(world().stats().bulletObjects, 0);
    EXPECT_EQ(world().stats().colliders, 0u);

    target->setActive(true);
    body->gameObject().setActive(true);
    EXPECT_TRUE(seen());
    runSteps(1);
    EXPECT_EQ(world().stats().bulletObjects, 2);

    eng::destroy(target);
    eng::destroy(&body->gameObject());
    // One frame passes before the destroyed objects are checked for.
    step();
    EXPECT_FALSE(seen());
    EXPECT_EQ(world().stats().bulletObjects, 0);
    EXPECT_EQ(world().stats().bodies, 0u);
}

TEST_F(PhysicsTest, OverlapsFindWhatTouchesAndNothingATenthBeyond) {
    auto sphere = [](const glm::vec3& at, float radius) {
        eng::GameObject* o = eng::GameObject::create("sphere");
        o->transform().setPosition(at);
        return o->addComponent<eng::SphereCollider>(radius);
    };
    // Asked of a standing capsule of radius 5 from the origin to 10 up, and of a ball of radius 5 at
    // the origin.
    struct Case {
        const char* name;
        std::function<eng::Collider*()> make;
        bool inCapsule;
        bool inBall;
    };
    // The entries hold functions, so nothing exists until the loop below calls them in table
    // order; the list comparisons at the end rely on that order. Box a spans x from 4.95 to 6.95
    // and so dips 0.05 into the capsule's side, but its nearest point to the origin, (4.95, 4, 0),
    // is about 6.4 away, outside the ball.
    const Case cases[] = {
        {"box face just inside the side", [&] { return box("a", {5.95f, 5, 0}, {2, 2, 2})->getComponent<eng::Collider>(); },
         true, false},
        {"box face a tenth beyond the side",
         [&] { return box("b", {6.1f, 5, 0}, {2, 2, 2})->getComponent<eng::Collider>(); }, false, false},
        {"box just over the top cap", [&] { return box("c", {0, 15.95f, 0}, {2, 2, 2})->getComponent<eng::Collider>(); },
         true, false},
        {"box a tenth above the top cap",
         [&] { return box("d", {0, 16.1f, 0}, {2, 2, 2})->getComponent<eng::Collider>(); }, false, false},
        {"sphere grazing the bottom cap", [&] { return sphere({0, -5.95f, 0}, 1.0f); }, true, true},
        {"sphere a tenth below the bottom cap", [&] { return sphere({0, -6.1f, 0}, 1.0f); }, false, false},
        {"capsule lying a tenth into the side", [&] {
             eng::GameObject* o = eng::GameObject::create("lying");
             o->transform().setPosition({0, 2, -6.9f});
             // Its axis runs 6.9 from the standing capsule's, less than the radii 5 + 2. From the
             // origin the axis is about 7.2 away, more than 7, so the ball misses it.
             return o->addComponent<eng::CapsuleCollider>(2.0f, 10.0f, eng::CapsuleCollider::Axis::X);
         }, true, false},
        {"on a layer the mask leaves out", [&] { return box("h", {4, 2, 0}, {2, 2, 2}, 9)->getComponent<eng::Collider>(); },
         false, false},
    };
    std::vector<eng::Collider*> made;
    for (const Case& c : cases) made.push_back(c.make());
    // Every layer but 9, which hides box h although it lies within both shapes.
    const std::uint32_t mask = eng::Layers::kAll & ~(1u << 9);
    const auto inCapsule = eng::Physics::overlapCapsule({0, 0, 0}, {0, 10, 0}, 5.0f, mask);
    const auto inBall = eng::Physics::overlapSphere({0, 0, 0}, 5.0f, mask);
    std::vector<eng::Collider*> expectedCapsule;
    std::vector<eng::Collider*> expectedBall;
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // Counting per collider names the failing case and catches duplicates; the list comparison
        // after the loop also catches strays and wrong order.
        EXPECT_EQ(std::count(inCapsule.begin(), inCapsule.end(), made[i]), cases[i].inCapsule ? 1 : 0);
        EXPECT_EQ(std::count(inBall.begin(), inBall.end(), made[i]), cases[i].inBall ? 1 : 0);
        if (cases[i].inCapsule) expectedCapsule.push_back(made[i]);
        if (cases[i].inBall) expectedBall.push_back(made[i]);
    }
    // Each once, in the order they joined the world.
    EXPECT_EQ(inCapsule, expectedCapsule);
    EXPECT_EQ(inBall, expectedBall);
    // A capsule may lie any way.
    const auto across = eng::Physics::overlapCapsule({-5, 2, -2}, {5, 2, -2}, 3.0f, mask);
    // Entry 6 is the lying capsule. The two axes are parallel and 4.9 apart in z, within the radii
    // 3 + 2.
    EXPECT_EQ(std::count(across.begin(), across.end(), made[6]), 1);
}

TEST_F(PhysicsTest, RaysThroughABodyMeetEachColliderOnItsOwnLayer) {
    eng::GameObject* plane = eng::GameObject::create("plane");
    auto* body = plane->addComponent<eng::RigidBody>();
    // Kinematic, so that gravity does not pull the body and its colliders away from the measured
    // positions.
    body->setIsKinematic(true);
    eng::GameObject* wing = box("wing", {0, 0, 10}, {1, 1, 1}, 8);
    eng::GameObject* tail = box("tail", {0, 0, 20}, {1, 1, 1}, 9);
    wing->transform().setParent(&plane->transform());
    tail->transform().setParent(&plane->transform());
    // The step comes after the reparenting, so the rays meet both boxes as colliders of the
    // plane's body.
    runSteps(1);

    const auto throughWing = eng::Physics::rayCast({0, 0, 0}, {0, 0, 1}, 100.0f, 1u << 8);
    // The wing stands in front of the tail on this ray, so its layer must be skipped by itself,
    // though both belong to one body.
    const auto throughTail = eng::Physics::rayCast({0, 0, 0}, {0, 0, 1}, 100.0f, 1u << 9);
    ASSERT_TRUE(throughWing);
    ASSERT_TRUE(throughTail);
    EXPECT_EQ(throughWing->gameObject(), wing);
    // The hit names the object that holds the collider, while rigidbody names the body on its
    // parent.
    EXPECT_EQ(throughTail->gameObject(), tail);
    EXPECT_NEAR(throughTail->distance, 19.5f, 1e-3f);
    EXPECT_EQ(throughTail->rigidbody, body);
}

}  // namespace
