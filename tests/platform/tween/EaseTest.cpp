/*
 * Checks the easing curves as plain functions from progress to value. One test holds every listed
 * curve to the same end points, and a table then pins single points that tell the shapes apart.
 * The overshooting curve is sampled, because its peak matters more than any one point.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

namespace {

using eng::Ease;

// A new curve must be added here by hand to be covered by the end point test.
const Ease kAllEases[] = {Ease::Linear,  Ease::InQuad,   Ease::OutQuad, Ease::InOutQuad,
                          Ease::InFlash, Ease::OutFlash, Ease::OutBack, Ease::OutBounce};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneWhateverTheInput) {
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_FLOAT_EQ(eng::evaluateEase(ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(eng::evaluateEase(ease, 1.0f), 1.0f);
        // Progress outside 0 to 1 is held to the nearer end, so a late frame cannot push a value
        // past its target.
        EXPECT_FLOAT_EQ(eng::evaluateEase(ease, -0.5f), 0.0f);
        EXPECT_FLOAT_EQ(eng::evaluateEase(ease, 1.5f), 1.0f);
    }
}

struct EaseCase {
    const char* name;
    Ease ease;
    float t;
    float value;
};
const EaseCase kEaseCases[] = {
    {"linear half way", Ease::Linear, 0.5f, 0.5f},
    {"in quad starts slow", Ease::InQuad, 0.5f, 0.25f},
    {"out quad starts fast", Ease::OutQuad, 0.5f, 0.75f},
    {"in-out quad is even at the middle", Ease::InOutQuad, 0.5f, 0.5f},
    {"in-out quad eases in first", Ease::InOutQuad, 0.25f, 0.125f},
    {"in flash falls back to the start between flashes", Ease::InFlash, 2.0f / 3.0f, 0.0f},
    {"in flash's first flash is small", Ease::InFlash, 1.0f / 3.0f, 1.0f / 3.0f},
    {"out flash reaches the end on its first flash", Ease::OutFlash, 1.0f / 3.0f, 1.0f},
    {"out flash swings back less each time", Ease::OutFlash, 2.0f / 3.0f, 2.0f / 3.0f},
    {"out bounce first lands at the end", Ease::OutBounce, 1.0f / 2.75f, 1.0f},
};

TEST(Ease, CurvesHaveTheirShapes) {
    for (const EaseCase& c : kEaseCases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(eng::evaluateEase(c.ease, c.t), c.value, 1e-5f);
    }
}

TEST(Ease, OutBackOvershootsBeforeSettling) {
    float peak = 0.0f;
    // Takes 101 samples, both ends included; a curve that merely rose to 1 would leave the peak at
    // 1 and fail.
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, eng::evaluateEase(Ease::OutBack, i / 100.0f));
    EXPECT_GT(peak, 1.05f);
}

}  // namespace
