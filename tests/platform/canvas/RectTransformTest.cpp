/*
 * Checks the path from anchors, pivot, position and size to a rectangle in screen pixels, and the
 * way back from a screen point or a moved transform. Tables of cases cover the layout rule and the
 * canvas scale, while the other tests follow nesting, transform moves and rotation. The fixture's
 * screen equals the reference resolution, so canvas units and pixels agree until a test changes
 * the screen size. Screen y grows upwards, and a rectangle is given by its bottom-left corner,
 * width and height.
 */
#include <gtest/gtest.h>

#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/RectTransformUtility.h"
#include "platform/core/Rotation.h"
#include "tests/platform/canvas/CanvasFixture.h"

namespace {

// The tolerance is a hundredth of a pixel, which leaves room for float rounding but not for a
// layout off by a visible amount.
void expectRect(const eng::Rect& actual, const eng::Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
    EXPECT_NEAR(actual.width, expected.width, 1e-2f);
    EXPECT_NEAR(actual.height, expected.height, 1e-2f);
}

// The size is the span between the anchors plus sizeDelta. The pivot point of the rectangle then
// sits at anchoredPosition from the matching point between the anchors.
struct LayoutCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    eng::Rect screen;  // on the 1080 x 2340 screen
};
// Worked for the margins case: the anchors span 1080 x 2340, a sizeDelta of (-100, -200) leaves
// 980 x 2140, and the centred pivot splits the difference into margins of 50 and 100. For the
// top-right case, x is 1080 - 10 - 100 = 970 and y is 2340 - 20 - 50 = 2270.
const LayoutCase kLayoutCases[] = {
    {"centred fixed size", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {490, 1145, 100, 50}},
    {"centred, moved", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {30, -40}, {100, 50}, {520, 1105, 100, 50}},
    {"pivot at its corner", {.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 50}, {540, 1170, 100, 50}},
    {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
    {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {970, 2270, 100, 50}},
    {"stretched edge to edge", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {0, 0, 1080, 2340}},
    {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-100, -200}, {50, 100, 980, 2140}},
    {"strip across the top", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 150}, {0, 2190, 1080, 150}},
    {"stretched, moved off centre", {0, 0}, {1, 1}, {.5f, .5f}, {25, 0}, {-100, -100}, {75, 50, 980, 2240}},
    {"pivot moves a stretched rect", {0, 0}, {1, 0}, {0, 0}, {0, 30}, {0, 60}, {0, 30, 1080, 60}},
};

using RectTransformTest = test::CanvasFixture;

TEST_F(RectTransformTest, LaysOutByAnchorsPivotPositionAndSize) {
    for (const LayoutCase& c : kLayoutCases) {
        SCOPED_TRACE(c.name);
        // Starts as an empty centred rectangle, and the setters below replace all of its layout
        // values. Rectangles of earlier cases stay under the canvas as siblings, which do not
        // affect the result.
        eng::RectTransform* rt = makeRect(c.name, {0, 0});
        rt->setAnchors(c.anchorMin, c.anchorMax);
        rt->setPivot(c.pivot);
        rt->setSizeDelta(c.sizeDelta);
        rt->setAnchoredPosition(c.anchoredPosition);
        expectRect(rt->screenRect(), c.screen);
        EXPECT_NEAR(rt->rect().width, c.screen.width, 1e-2f);
    }
}

TEST_F(RectTransformTest, NestedRectsLayOutInsideTheirParent) {
    // The panel's centre is at (640, 1170), so its left edge is 640 - 200 = 440 and its bottom is
    // 1170 - 100 = 1070.
    eng::RectTransform* panel = makeRect("Panel", {400, 200}, {100, 0});
    eng::RectTransform* corner = makeRect("Corner", {50, 50}, {10, 10}, &panel->gameObject(), {0, 0}, {0, 0});
    eng::RectTransform* fill = makeRect("Fill", {0, 0}, {0, 0}, &panel->gameObject());
    fill->fillParent();
    expectRect(panel->screenRect(), {440, 1070, 400, 200});
    expectRect(corner->screenRect(), {450, 1080, 50, 50});
    expectRect(fill->screenRect(), {440, 1070, 400, 200});

    // The parent grows: the stretched child follows, the corner keeps its offset from the corner.
    panel->setSizeDelta({600, 300});
    // The panel grows about its centred pivot: 640 - 300 = 340 and 1170 - 150 = 1020. The corner
    // child is still 10 in from there on both axes.
    expectRect(fill->screenRect(), {340, 1020, 600, 300});
    expectRect(corner->screenRect(), {350, 1030, 50, 50});
}

TEST_F(RectTransformTest, ScaleFactorMapsCanvasUnitsToScreenPixels) {
    eng::Screen::setSize(540, 1170);  // half the reference: everything at half size
    eng::RectTransform* rt = makeRect("Corner", {100, 50}, {10, 20}, nullptr, {0, 0}, {0, 0});
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    expectRect(rt->screenRect(), {5, 10, 50, 25});
    // The canvas keeps its size in its own units: 540 pixels divided by the factor 0.5 are 1080
    // units.
    EXPECT_NEAR(canvasObject->getComponent<eng::RectTransform>()->rect().width, 1080, 1e-3f);
}

struct ScalerCase {
    const char* name;
    eng::CanvasScaler::ScaleMode mode;
    glm::vec2 screen;
    float match;
    float scale;
};
// Against a reference twice as tall as the phone, so that twice its width is still a portrait screen
// (a wider one would be shown in a portrait view of its own).
constexpr glm::vec2 kTallReference{1080, 4680};
// Matching 0 takes the width ratio, 2160 / 1080 = 2, and matching 1 takes the height ratio, 4680 /
// 4680 = 1. Halfway averages their logarithms, which gives the square root of 2; averaging the
// ratios themselves would give 1.5.
const ScalerCase kScalerCases[] = {
    {"reference screen", eng::CanvasScaler::ScaleMode::ScaleWithScreenSize, {1080, 4680}, 0, 1},
    {"twice as wide, matching width", eng::CanvasScaler::ScaleMode::ScaleWithScreenSize, {2160, 4680}, 0, 2},
    {"twice as wide, matching height", eng::CanvasScaler::ScaleMode::ScaleWithScreenSize, {2160, 4680}, 1, 1},
    {"halfway blends logarithmically", eng::CanvasScaler::ScaleMode::ScaleWithScreenSize, {2160, 4680}, 0.5f,
     1.41421356f},
    {"constant pixel size", eng::CanvasScaler::ScaleMode::ConstantPixelSize, {2160, 4680}, 0, 2.625f},
};

TEST_F(RectTransformTest, ScalerFollowsTheScreen) {
    auto* scaler = canvasObject->getComponent<eng::CanvasScaler>();
    // Used by the constant pixel size case; the cases that scale with the screen must come out
    // independent of it.
    scaler->scaleFactor = 2.625f;
    scaler->referenceResolution = kTallReference;
    for (const ScalerCase& c : kScalerCases) {
        SCOPED_TRACE(c.name);
        scaler->uiScaleMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        // The factor is read right after the resize with no frame step between, so it has to
        // follow the screen at once.
        eng::Screen::setSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    }
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheLayout) {
    eng::RectTransform* rt = makeRect("Coin", {40, 40}, {0, 0}, nullptr, {0, 1}, {0.5f, 0.5f});
    // The result is dropped. Asking for it before the move means the test starts from a rectangle
    // that has been laid out once.
    rt->screenRect();
    // A tween moves the object by its world position: the layout reads the move back.
    rt->transform().setPosition(rt->transform().position() + glm::vec3(30, -50, 0));
    EXPECT_NEAR(rt->anchoredPosition().x, 30, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, -50, 1e-3f);
    rt->setAnchoredPosition({0, -65});
    // The anchor is the top-left corner, so an anchored y of -65 lies 65 below the top edge at
    // 2340.
    EXPECT_NEAR(rt->transform().position().y, 2340 - 65, 1e-3f);
}

TEST_F(RectTransformTest, ScreenPointsBecomePointsInTheRectangle) {
    eng::RectTransform* rt = makeRect("Panel", {400, 200}, {100, 0});
    glm::vec2 local;
    // Local points are measured from the pivot, here the centre at (640, 1170), so (650, 1180) is
    // (10, 10).
    ASSERT_TRUE(eng::RectTransformUtility::screenPointToLocalPointInRectangle(*rt, {650, 1180}, local));
    EXPECT_NEAR(local.x, 10, 1e-3f);
    EXPECT_NEAR(local.y, 10, 1e-3f);
    glm::vec3 world;
    ASSERT_TRUE(eng::RectTransformUtility::screenPointToWorldPointInRectangle(*rt, {650, 1180}, world));
    EXPECT_NEAR(world.x, 650, 1e-3f);
    EXPECT_NEAR(world.y, 1180, 1e-3f);
    EXPECT_NEAR(world.z, 0, 1e-3f);

    // Turned a quarter about z and doubled in size, the rectangle's own axes turn and shrink with it.
    rt->transform().setLocalRotation(eng::Rotation::angleAxis(90, {0, 0, 1}));
    rt->transform().setLocalScale({2, 2, 1});
    // The point is 20 above the centre. Undoing the quarter turn makes that (20, 0), and undoing
    // the scale makes it (10, 0).
    ASSERT_TRUE(eng::RectTransformUtility::screenPointToLocalPointInRectangle(*rt, {640, 1190}, local));
    EXPECT_NEAR(local.x, 10, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
    EXPECT_TRUE(eng::RectTransformUtility::rectangleContainsScreenPoint(*rt, {640, 1370}));   // 800 tall on screen now
    // The panel's height of 200, doubled, now lies across the screen from x = 440 to 840, so 860
    // is just outside.
    EXPECT_FALSE(eng::RectTransformUtility::rectangleContainsScreenPoint(*rt, {860, 1170}));  // 400 wide on screen now

    // Edge-on there is no point of it under the screen.
    rt->transform().setLocalRotation(eng::Rotation::angleAxis(90, {0, 1, 0}));
    // The new rotation replaces the quarter turn about z. The plane now holds the viewing
    // direction, so the call must report failure and its output is not read.
    EXPECT_FALSE(eng::RectTransformUtility::screenPointToLocalPointInRectangle(*rt, {640, 1170}, local));
}

}  // namespace
