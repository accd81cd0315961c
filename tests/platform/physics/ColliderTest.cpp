/*
 * Measures colliders from outside by casting rays at them and comparing the hit distance with the
 * one their size, centre, axis and scale should give. The first test builds one shape at a time at
 * the origin and removes it before the next. The second changes a single box in place and measures
 * it again after each change.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsFixture.h"
#include "platform/core/Rotation.h"

namespace {

using ColliderTest = test::PhysicsFixture;
using Axis = eng::CapsuleCollider::Axis;

// Each shape is measured by a ray from 10 units out along an axis toward its object's origin.
TEST_F(ColliderTest, ShapesTakeTheirSizeCentreAxisAndScaleFromTheirSettings) {
    struct Case {
        const char* name;
        std::function<void(eng::GameObject&)> build;
        glm::vec3 from;
        float distance;
    };
    // The expected distance is 10 minus how far the shape reaches toward the ray. A box 6 long
    // reaches 3, giving 7; moved 2 away from the ray it reaches 1, giving 9.
    const Case cases[] = {
        {"box, along z", [](eng::GameObject& o) { o.addComponent<eng::BoxCollider>(glm::vec3(2, 4, 6)); }, {0, 0, -10}, 7.0f},
        {"box, along x", [](eng::GameObject& o) { o.addComponent<eng::BoxCollider>(glm::vec3(2, 4, 6)); }, {10, 0, 0}, 9.0f},
        {"box off its centre", [](eng::GameObject& o) { o.addComponent<eng::BoxCollider>(glm::vec3(2, 2, 6), glm::vec3(0, 0, 2)); },
         {0, 0, -10}, 9.0f},
        {"box on a scaled object", [](eng::GameObject& o) {
             o.transform().setLocalScale({1, 1, 2});
             o.addComponent<eng::BoxCollider>(glm::vec3(1));
         }, {0, 0, -10}, 9.0f},
        {"box on a turned object", [](eng::GameObject& o) {
             // A quarter turn brings the long z side onto x, where it reaches 2.
             o.transform().setRotation(eng::Rotation::fromEuler({0, 90, 0}));
             o.addComponent<eng::BoxCollider>(glm::vec3(1, 1, 4));
         }, {10, 0, 0}, 8.0f},
        {"sphere off its centre", [](eng::GameObject& o) { o.addComponent<eng::SphereCollider>(1.0f, glm::vec3(0, 1, 0)); },
         {0, 10, 0}, 8.0f},
        {"sphere takes the largest scale", [](eng::GameObject& o) {
             // The ray comes along x, where the scale is 1, yet the radius must grow to 3.
             o.transform().setLocalScale({1, 3, 1});
             o.addComponent<eng::SphereCollider>(1.0f);
         }, {10, 0, 0}, 7.0f},
        {"capsule along y: caps in the height", [](eng::GameObject& o) { o.addComponent<eng::CapsuleCollider>(0.5f, 4.0f); },
         {0, 10, 0}, 8.0f},
        {"capsule along y, from the side", [](eng::GameObject& o) { o.addComponent<eng::CapsuleCollider>(0.5f, 4.0f); },
         {10, 0, 0}, 9.5f},
        {"capsule along x", [](eng::GameObject& o) { o.addComponent<eng::CapsuleCollider>(0.5f, 4.0f, Axis::X); },
         {10, 0, 0}, 8.0f},
        {"capsule along z, stretched along z", [](eng::GameObject& o) {
             // The full height, caps included, becomes 8 along z, so it reaches 4.
             o.transform().setLocalScale({1, 1, 2});
             o.addComponent<eng::CapsuleCollider>(0.5f, 4.0f, Axis::Z);
         }, {0, 0, 10}, 6.0f},
        {"capsule shorter than its caps is a ball", [](eng::GameObject& o) { o.addComponent<eng::CapsuleCollider>(1.0f, 1.0f); },
         {0, 10, 0}, 9.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::GameObject* o = eng::GameObject::create(c.name);
        c.build(*o);
        // The direction is 10 long, not a unit vector, yet distances are expected in world units.
        const auto hit = eng::Physics::rayCast(c.from, -c.from);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->gameObject(), o);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        eng::destroy(o);
        // The next shape stands in the same place, so the old one must be gone before it is
        // measured.
        step();
    }
}

TEST_F(ColliderTest, ANewSizeOrScaleTakesEffectAtTheNextStep) {
    eng::GameObject* o = box("box", {0, 0, 0}, {2, 2, 2});
    auto distance = [] { return eng::Physics::rayCast({0, 0, -10}, {0, 0, 1})->distance; };
    EXPECT_NEAR(distance(), 9.0f, 1e-3f);
    o->getComponent<eng::BoxCollider>()->setSize({2, 2, 4});
    // No step is run after the size changes; half of 4 already counts.
    EXPECT_NEAR(distance(), 8.0f, 1e-3f);
    o->transform().setLocalScale({1, 1, 3});
    runSteps(1);
    // A scale is given one step first. Half of 4 × 3 is 6, leaving 4.
    EXPECT_NEAR(distance(), 4.0f, 1e-3f);
    // The centre is in the object's own units, so it is scaled too.
    o->getComponent<eng::BoxCollider>()->setCenter({0, 0, 1});
    // The centre moves 1 × 3 = 3 away from the ray, so the near face goes from -6 to -3.
    EXPECT_NEAR(distance(), 7.0f, 1e-3f);
}

}  // namespace
