#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Rotation.h"

namespace {

using eng::Rotation::fromEuler;
using eng::Rotation::toEuler;

void expectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

struct EulerCase {
    const char* name;
    glm::vec3 set;
    glm::vec3 read;
};
const EulerCase kEulerCases[] = {
    {"negative y wraps", {0, -10, 0}, {0, 350, 0}},
    {"full turn wraps", {0, 370, 0}, {0, 10, 0}},
    {"plain value stays", {30, 45, 0}, {30, 45, 0}},
    {"all three axes", {20, 100, 250}, {20, 100, 250}},
    {"negative x reads high", {-30, 0, 0}, {330, 0, 0}},
    {"x past 90 folds over", {120, 0, 0}, {60, 180, 180}},
};

TEST(Rotation, EulerAnglesReadBackInZeroTo360) {
    for (const EulerCase& c : kEulerCases) {
        SCOPED_TRACE(c.name);
        expectNear(toEuler(fromEuler(c.set)), c.read);
    }
}

TEST(Rotation, EulerOrderIsZThenXThenY) {
    // z first, then x, then y: the same angles in another order give another rotation.
    const glm::quat q = fromEuler({90, 90, 0});
    const glm::quat expected = eng::Rotation::angleAxis(90, {0, 1, 0}) * eng::Rotation::angleAxis(90, {1, 0, 0});
    EXPECT_LT(eng::Rotation::angle(q, expected), 1e-3f);
}

TEST(Rotation, PositiveTurnAboutYTakesForwardTowardRight) {
    expectNear(fromEuler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
}

struct LookCase {
    const char* name;
    glm::vec3 forward;
    glm::vec3 euler;
};
const LookCase kLookCases[] = {
    {"forward is identity", {0, 0, 1}, {0, 0, 0}},
    {"right turns 90 about y", {1, 0, 0}, {0, 90, 0}},
    {"world minus x turns 270", {-1, 0, 0}, {0, 270, 0}},
    {"down pitches x positive", {0, -1, 1}, {45, 0, 0}},
    {"zero forward gives identity", {0, 0, 0}, {0, 0, 0}},
};

TEST(Rotation, LookRotationPointsForwardWithUpKept) {
    for (const LookCase& c : kLookCases) {
        SCOPED_TRACE(c.name);
        expectNear(toEuler(eng::Rotation::lookRotation(c.forward)), c.euler);
    }
}

TEST(Rotation, InterpolationClampsItsFactor) {
    const glm::quat a = fromEuler({0, 0, 0}), b = fromEuler({0, 90, 0});
    EXPECT_LT(eng::Rotation::angle(eng::Rotation::slerp(a, b, 2.0f), b), 1e-3f);
    EXPECT_LT(eng::Rotation::angle(eng::Rotation::lerp(a, b, -1.0f), a), 1e-3f);
    EXPECT_NEAR(eng::Rotation::angle(a, b), 90.0f, 1e-3f);
    EXPECT_NEAR(eng::Rotation::signedDegrees(350.0f), -10.0f, 1e-4f);
}

class TransformTest : public test::EngineFixture {};

TEST_F(TransformTest, LocalYOfMinusTenReadsThreeFifty) {
    eng::GameObject* o = eng::GameObject::create("o");
    o->transform().setLocalEulerAngles({0, -10, 0});
    EXPECT_NEAR(o->transform().localEulerAngles().y, 350.0f, 1e-3f);
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementUnlessToldOtherwise) {
    eng::GameObject* parent = eng::GameObject::create("parent");
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setEulerAngles({0, 90, 0});
    parent->transform().setLocalScale({2, 2, 2});
    eng::GameObject* child = eng::GameObject::create("child");
    child->transform().setPosition({10, 0, 5});

    child->transform().setParent(&parent->transform());
    expectNear(child->transform().position(), {10, 0, 5});
    expectNear(child->transform().lossyScale(), {1, 1, 1});
    // The parent's forward is world +x; the child, 5 ahead of it along world z, sits on its left.
    expectNear(child->transform().localPosition(), {-2.5f, 0, 0});

    eng::GameObject* other = eng::GameObject::create("other");
    other->transform().setLocalPosition({1, 0, 0});
    other->transform().setParent(&parent->transform(), false);
    expectNear(other->transform().position(), {10, 0, -2});

    child->transform().setParent(nullptr);
    expectNear(child->transform().position(), {10, 0, 5});
    EXPECT_EQ(parent->transform().childCount(), 1);
}

TEST_F(TransformTest, PointsAndDirectionsConvertBothWays) {
    eng::GameObject* o = eng::GameObject::create("o");
    o->transform().setPosition({1, 2, 3});
    o->transform().setEulerAngles({0, 90, 0});
    expectNear(o->transform().transformPoint({0, 0, 1}), {2, 2, 3});
    expectNear(o->transform().inverseTransformPoint({2, 2, 3}), {0, 0, 1});
    expectNear(o->transform().forward(), {1, 0, 0});
    o->transform().lookAt({1, 2, -10});
    expectNear(o->transform().forward(), {0, 0, -1});
}

TEST_F(TransformTest, FindsChildrenByPath) {
    eng::GameObject* ship = eng::GameObject::create("Ship");
    eng::GameObject* turret = eng::GameObject::create("Turret", &ship->transform());
    eng::GameObject* barrel = eng::GameObject::create("Barrel", &turret->transform());
    EXPECT_EQ(ship->transform().find("Turret/Barrel"), &barrel->transform());
    EXPECT_EQ(ship->transform().find("Barrel"), nullptr);
    EXPECT_TRUE(barrel->transform().isChildOf(ship->transform()));
}

}  // namespace
