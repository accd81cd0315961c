/*
 * Checks the scalar, vector and angle helpers of eng::MathUtil, mostly where they are easy to
 * break: factors outside 0 to 1, empty ranges, wrap-around, zero-length vectors and float
 * rounding. Tables hold the cases that share a formula, and the trace names the failing row.
 */
#include <gtest/gtest.h>

#include "platform/core/MathUtil.h"

namespace {

namespace M = eng::MathUtil;

struct LerpCase {
    const char* name;
    float a, b, t;
    // The same input gives two results: 10 to 20 with factor 1.5 is 20 when clamped and 10 + 1.5 *
    // 10 = 25 when not.
    float clamped, unclamped;
};
const LerpCase kLerpCases[] = {
    {"middle", 10, 20, 0.5f, 15, 15},
    {"past the end", 10, 20, 1.5f, 20, 25},
    {"before the start", 10, 20, -1, 10, 0},
    {"falling range", 20, 10, 0.25f, 17.5f, 17.5f},
};

TEST(MathUtil, LerpClampsItsFactorAndLerpUnclampedExtrapolates) {
    for (const LerpCase& c : kLerpCases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(M::lerp(c.a, c.b, c.t), c.clamped);
        EXPECT_FLOAT_EQ(M::lerpUnclamped(c.a, c.b, c.t), c.unclamped);
        // All components are equal, so checking one of them is enough to compare with the scalar
        // result.
        EXPECT_FLOAT_EQ(M::lerp(glm::vec3(c.a), glm::vec3(c.b), c.t).y, c.clamped);
        EXPECT_FLOAT_EQ(M::lerpUnclamped(glm::vec3(c.a), glm::vec3(c.b), c.t).z, c.unclamped);
    }
}

TEST(MathUtil, InverseLerpIsClampedAndSafeOnAnEmptyRange) {
    EXPECT_FLOAT_EQ(M::inverseLerp(10, 20, 12.5f), 0.25f);
    // A reversed range still works: (12.5 - 20) / (10 - 20) = 0.75.
    EXPECT_FLOAT_EQ(M::inverseLerp(20, 10, 12.5f), 0.75f);
    EXPECT_FLOAT_EQ(M::inverseLerp(10, 20, 30), 1.0f);
    EXPECT_FLOAT_EQ(M::inverseLerp(10, 20, 0), 0.0f);
    // The range has no width, so a plain division would be by zero; the answer is 0.
    EXPECT_FLOAT_EQ(M::inverseLerp(5, 5, 7), 0.0f);
}

TEST(MathUtil, MoveTowardsStopsAtTheTarget) {
    EXPECT_FLOAT_EQ(M::moveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(M::moveTowards(0, -10, 3), -3);
    EXPECT_FLOAT_EQ(M::moveTowards(9, 10, 3), 10);
    // The target is 5 away, so a step of 2 lands on (0, 1.2, 1.6): length 2, and y / z still 3 /
    // 4.
    const glm::vec3 step = M::moveTowards({0, 0, 0}, {0, 3, 4}, 2);
    EXPECT_NEAR(glm::length(step), 2.0f, 1e-6f);
    EXPECT_NEAR(step.y / step.z, 0.75f, 1e-6f);
    EXPECT_EQ(M::moveTowards({1, 1, 1}, {1, 2, 1}, 5), glm::vec3(1, 2, 1));
    // No distance to normalise: a NaN from 0 / 0 would fail this comparison.
    EXPECT_EQ(M::moveTowards({1, 1, 1}, {1, 1, 1}, 0), glm::vec3(1, 1, 1));
}

struct WrapCase {
    const char* name;
    // The delta is signed, from current to target: 350 to 10 is -340, plus one turn 20.
    float current, target, delta;
};
const WrapCase kDeltaAngles[] = {
    {"short way round past 360", 350, 10, 20},
    {"short way round past 0", 10, 350, -20},
    {"half turn reads positive", 0, 180, 180},
    {"several turns apart", 0, 725, 5},
    {"negative angles", -90, 90, 180},
};

TEST(MathUtil, DeltaAngleTakesTheShortWayRound) {
    for (const WrapCase& c : kDeltaAngles) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(M::deltaAngle(c.current, c.target), c.delta, 1e-4f);
    }
}

TEST(MathUtil, RepeatWrapsIntoZeroToLength) {
    EXPECT_FLOAT_EQ(M::repeat(12, 10), 2);
    // Unlike std::fmod, which would give -1 here.
    EXPECT_FLOAT_EQ(M::repeat(-1, 10), 9);
    EXPECT_FLOAT_EQ(M::repeat(10, 10), 0);
    EXPECT_FLOAT_EQ(M::repeat(-1e-8f, 10), 0);  // rounds to 10, which is not in [0, 10)
    EXPECT_FLOAT_EQ(M::repeat(3, 0), 0);
}

TEST(MathUtil, AngleBetweenDirectionsIsZeroTo180) {
    EXPECT_NEAR(M::angle({1, 0, 0}, {0, 0, 5}), 90.0f, 1e-4f);
    EXPECT_NEAR(M::angle({1, 0, 0}, {-2, 0, 0}), 180.0f, 1e-4f);
    // Near parallel, a tiny rounding error in a cosine becomes a much larger one in the angle,
    // hence the wider tolerance.
    EXPECT_NEAR(M::angle({1, 1, 0}, {1, 1, 0}), 0.0f, 1e-2f);
    EXPECT_EQ(M::angle({0, 0, 0}, {1, 0, 0}), 0.0f);
}

TEST(MathUtil, ApproximatelyAllowsRoundingRelativeToSize) {
    EXPECT_TRUE(M::approximately(0.1f + 0.2f, 0.3f));
    // The allowance grows with the values: 0.05 passes at 100000, while 0.001 fails at 1. Near
    // zero a small fixed allowance remains, between 1e-7 and 1e-5.
    EXPECT_TRUE(M::approximately(100000.0f, 100000.05f));
    EXPECT_FALSE(M::approximately(1.0f, 1.001f));
    EXPECT_TRUE(M::approximately(0.0f, 1e-7f));
    EXPECT_FALSE(M::approximately(0.0f, 1e-5f));
}

}  // namespace
