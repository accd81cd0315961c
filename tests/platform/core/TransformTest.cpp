/*
 * Checks rotation helpers, the placement of objects in a parent tree, and the world values a
 * transform keeps between reads. The rotation tests turn angles or directions into quaternions and
 * read them back as Euler angles, in degrees. The transform tests build small trees whose parents
 * are moved, turned by 90 degrees and scaled by 2, so that position, rotation and scale each leave
 * a visible mark on the result. The cache tests read a grandchild, change something above it and
 * read it again through several accessors.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Rotation.h"

namespace {

using eng::Rotation::fromEuler;
using eng::Rotation::toEuler;

// Compares by component with an absolute tolerance. A failure is reported at these lines and not
// at the caller's, so the table tests name their case with SCOPED_TRACE.
void expectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// The angles given and the angles expected back. They may differ in all three numbers and still
// describe the same rotation.
struct EulerCase {
    const char* name;
    glm::vec3 set;
    glm::vec3 read;
};
// Angles come back from 0 up to 360: -10 reads 350 and 370 reads 10. An x of 120 cannot be read
// back as such; it becomes 180 - 120 = 60 with y and z both turned by 180, which is the same
// orientation.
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
    // A quaternion product applies its right factor first, so this turns about x and then about y.
    // With z at 0 there is no third factor.
    const glm::quat expected = eng::Rotation::angleAxis(90, {0, 1, 0}) * eng::Rotation::angleAxis(90, {1, 0, 0});
    EXPECT_LT(eng::Rotation::angle(q, expected), 1e-3f);
}

// Fixes the sign convention: z is forward, x is right, and a positive turn about the upward y axis
// leads from the first to the second.
TEST(Rotation, PositiveTurnAboutYTakesForwardTowardRight) {
    expectNear(fromEuler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
}

struct LookCase {
    const char* name;
    glm::vec3 forward;
    glm::vec3 euler;
};
// The directions need not have length 1, as {0, -1, 1} shows. Looking down gives a positive x
// angle, and a zero vector, which has no direction, gives the identity instead of invalid numbers.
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

// A factor of 2 would overshoot to 180 degrees and one of -1 would go back past the start; both
// stop at the nearer end. signedDegrees maps 350 to 350 - 360 = -10.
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

    // By default the world placement stays and the local values are recomputed. The offset of 5 is
    // divided by the parent's scale of 2, giving 2.5, and the local scale must become 0.5 for the
    // world scale to stay 1.
    child->transform().setParent(&parent->transform());
    expectNear(child->transform().position(), {10, 0, 5});
    expectNear(child->transform().lossyScale(), {1, 1, 1});
    // The parent's forward is world +x; the child, 5 ahead of it along world z, sits on its left.
    expectNear(child->transform().localPosition(), {-2.5f, 0, 0});

    eng::GameObject* other = eng::GameObject::create("other");
    other->transform().setLocalPosition({1, 0, 0});
    // With false the local values stay and the object moves in the world: {1, 0, 0} is scaled to
    // {2, 0, 0}, turned to {0, 0, -2} and added to the parent's {10, 0, 0}.
    other->transform().setParent(&parent->transform(), false);
    expectNear(other->transform().position(), {10, 0, -2});

    // Detaching keeps the world placement too, and leaves the parent with just the other object.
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
    // The argument is a point in the world, not a direction. It shares x and y with the object at
    // {1, 2, 3}, so the view runs straight along minus z.
    o->transform().lookAt({1, 2, -10});
    expectNear(o->transform().forward(), {0, 0, -1});
}

// A path is followed one level of children at a time from the transform that is asked, so "Barrel"
// alone is not found two levels down. isChildOf, in contrast, does accept a grandchild.
TEST_F(TransformTest, FindsChildrenByPath) {
    eng::GameObject* ship = eng::GameObject::create("Ship");
    eng::GameObject* turret = eng::GameObject::create("Turret", &ship->transform());
    eng::GameObject* barrel = eng::GameObject::create("Barrel", &turret->transform());
    EXPECT_EQ(ship->transform().find("Turret/Barrel"), &barrel->transform());
    EXPECT_EQ(ship->transform().find("Barrel"), nullptr);
    EXPECT_TRUE(barrel->transform().isChildOf(ship->transform()));
}

}  // namespace

// World placement is kept between reads; each case changes the tree after a first read and checks
// that every read after it sees the change, down to the grandchild.
class TransformCacheTest : public test::EngineFixture {
protected:
    // Each level is offset along another axis, so the leaf stands at {1, 2, 3} and a wrong
    // component points to the level it came from. The other object is moved, turned and scaled, so
    // taking it as parent changes all of these.
    void SetUp() override {
        EngineFixture::SetUp();
        root = eng::GameObject::create("root");
        middle = eng::GameObject::create("middle", &root->transform());
        leaf = eng::GameObject::create("leaf", &middle->transform());
        other = eng::GameObject::create("other");
        root->transform().setPosition({1, 0, 0});
        middle->transform().setLocalPosition({0, 2, 0});
        leaf->transform().setLocalPosition({0, 0, 3});
        other->transform().setPosition({10, 0, 0});
        other->transform().setEulerAngles({0, 90, 0});
        other->transform().setLocalScale({2, 2, 2});
    }
    eng::GameObject* root = nullptr;
    eng::GameObject* middle = nullptr;
    eng::GameObject* leaf = nullptr;
    eng::GameObject* other = nullptr;
};

// One change to the tree and what the leaf must then read in world terms, with the yaw in degrees
// from 0 to 360. A plain function pointer is enough because the lambdas capture nothing.
struct CacheCase {
    const char* name;
    void (*change)(eng::Transform& root, eng::Transform& middle, eng::Transform& leaf, eng::Transform& other);
    glm::vec3 leafPosition;
    float leafYaw;
    float leafScale;
};
// Two rows traced: turning the root by 90 takes the leaf's offset {0, 2, 3} to {3, 2, 0}, and the
// root's {1, 0, 0} makes it {4, 2, 0}. Under the other parent with local values kept, the offset
// is doubled to {0, 4, 6}, turned to {6, 4, 0} and added to {10, 0, 0}, giving {16, 4, 0}.
const CacheCase kCacheCases[] = {
    {"root moved", [](auto& r, auto&, auto&, auto&) { r.setPosition({5, 0, 0}); }, {5, 2, 3}, 0, 1},
    {"root turned", [](auto& r, auto&, auto&, auto&) { r.setEulerAngles({0, 90, 0}); }, {4, 2, 0}, 90, 1},
    {"root turned in place", [](auto& r, auto&, auto&, auto&) { r.rotate({0, 90, 0}); }, {4, 2, 0}, 90, 1},
    {"root scaled", [](auto& r, auto&, auto&, auto&) { r.setLocalScale({2, 2, 2}); }, {1, 4, 6}, 0, 2},
    {"middle moved locally", [](auto&, auto& m, auto&, auto&) { m.setLocalPosition({0, 5, 0}); }, {1, 5, 3}, 0, 1},
    {"middle turned by euler", [](auto&, auto& m, auto&, auto&) { m.setLocalEulerAngles({0, -90, 0}); }, {-2, 2, 0},
     270, 1},
    {"middle moved under a new parent, world kept",
     [](auto&, auto& m, auto&, auto& o) { m.setParent(&o); }, {1, 2, 3}, 0, 1},
    {"middle moved under a new parent, local kept",
     [](auto&, auto& m, auto&, auto& o) { m.setParent(&o, false); }, {16, 4, 0}, 90, 2},
    {"middle detached, local kept", [](auto&, auto& m, auto&, auto&) { m.setParent(nullptr, false); }, {0, 2, 3}, 0,
     1},
    {"leaf detached by its parent", [](auto&, auto& m, auto&, auto&) { m.detachChildren(); }, {1, 2, 3}, 0, 1},
};

TEST_F(TransformCacheTest, EveryChangeReachesTheSubtreeBelowIt) {
    for (const CacheCase& c : kCacheCases) {
        SCOPED_TRACE(c.name);
        // The framework has already called SetUp once and will call TearDown after the last case,
        // so tearing down first and setting up after keeps the calls paired.
        TearDown();  // a fresh tree for each case
        SetUp();
        expectNear(leaf->transform().position(), {1, 2, 3});  // read once: the values are kept now
        (void)leaf->transform().rotation();
        (void)leaf->transform().lossyScale();
        c.change(root->transform(), middle->transform(), leaf->transform(), other->transform());
        expectNear(leaf->transform().position(), c.leafPosition);
        // Column 3 of a glm matrix holds the translation, so the matrix must agree with the
        // position read on its own.
        expectNear(glm::vec3(leaf->transform().localToWorldMatrix()[3]), c.leafPosition);
        EXPECT_NEAR(leaf->transform().eulerAngles().y, c.leafYaw, 1e-2f);
        EXPECT_NEAR(leaf->transform().lossyScale().x, c.leafScale, 1e-4f);
        expectNear(leaf->transform().transformPoint({0, 0, 0}), c.leafPosition);
    }
}

TEST_F(TransformCacheTest, AChildOfADestroyedParentThatWasKeptReadsItsNewPlace) {
    expectNear(leaf->transform().position(), {1, 2, 3});
    leaf->transform().setParent(&other->transform());  // rescued before its old parent goes
    // The destruction is finished by the step that follows. The leaf is no longer below the middle
    // object, so it must survive and follow its new parent, whose move by -10 along x brings it to
    // {-9, 2, 3}.
    eng::destroy(middle);
    step();
    other->transform().setPosition({0, 0, 0});
    expectNear(leaf->transform().position(), {1 - 10, 2, 3});
}
