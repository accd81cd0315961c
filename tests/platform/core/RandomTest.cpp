/*
 * Checks eng::Random for repeatable sequences, for the bounds of its integer and float draws, and
 * for an even spread of points in and on the unit shapes. The statistical tests use fixed seeds
 * and many draws, so a result repeats from run to run while a skewed or stuck generator still
 * shows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "platform/core/Random.h"

namespace {

TEST(Random, SameSeedGivesTheSameSequence) {
    eng::Random a(42), b(42), other(43);
    std::vector<float> fromA, fromB, fromOther;
    for (int i = 0; i < 50; ++i) {
        fromA.push_back(a.range(0.0f, 100.0f));
        fromB.push_back(b.range(0.0f, 100.0f));
        fromOther.push_back(other.range(0.0f, 100.0f));
    }
    EXPECT_EQ(fromA, fromB);
    EXPECT_NE(fromA, fromOther);
}

TEST(Random, SeedingTheGlobalRestartsItsSequence) {
    eng::Random::seed(7);
    const int first = eng::Random::global().range(0, 1000000);
    // Drawn after the integer and compared in the same order below, because each draw moves the
    // shared sequence on.
    const glm::vec3 point = eng::Random::global().insideUnitSphere();
    eng::Random::seed(7);
    EXPECT_EQ(eng::Random::global().range(0, 1000000), first);
    EXPECT_EQ(eng::Random::global().insideUnitSphere(), point);
}

struct IntRangeCase {
    const char* name;
    int lo;
    // Exclusive: -1 to 1 yields -1 and 0, and 5 to 6 yields 5 alone.
    int hi;
};
const IntRangeCase kIntRanges[] = {
    {"bearings", 95, 260},
    {"pool index", 0, 3},
    {"two values", -1, 1},
    {"single value", 5, 6},
};

TEST(Random, IntegerRangeIncludesLowAndExcludesHigh) {
    eng::Random random(1);
    for (const IntRangeCase& c : kIntRanges) {
        SCOPED_TRACE(c.name);
        std::set<int> seen;
        // The widest range has 260 - 95 = 165 values, so each is expected about 121 times, and
        // missing one by chance is practically impossible.
        for (int i = 0; i < 20000; ++i) {
            const int v = random.range(c.lo, c.hi);
            ASSERT_GE(v, c.lo);
            ASSERT_LT(v, c.hi);
            seen.insert(v);
        }
        // Every value is reachable, the first and the last included.
        EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo);
    }
}

TEST(Random, EmptyIntegerRangeGivesItsLowBound) {
    eng::Random random(1);
    EXPECT_EQ(random.range(5, 5), 5);
    // With the bounds reversed the low argument still comes back, not the smaller number.
    EXPECT_EQ(random.range(9, 2), 9);
}

TEST(Random, IntegerRangeSpanningEveryIntDoesNotOverflow) {
    eng::Random random(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        // The width, INT_MAX - INT_MIN, is 2^32 - 1 and does not fit an int, so it has to be
        // worked out in a wider or unsigned type.
        const int v = random.range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, FloatDrawsStayWithinBothBounds) {
    eng::Random random(5);
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 100000; ++i) {
        const float v = random.range(5.4f, 5.6f);
        ASSERT_GE(v, 5.4f);
        // The upper bound is allowed here, unlike in the integer overload.
        ASSERT_LE(v, 5.6f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        const float u = random.value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    // Spread over the whole range, not bunched at one end.
    EXPECT_LT(lowest, 5.401f);
    // An even spread puts about 0.5% of the draws, some 500 of 100000, within 0.001 of either end.
    EXPECT_GT(highest, 5.599f);
    // Reversed bounds still give a value between them; equal bounds give that value.
    for (int i = 0; i < 1000; ++i) {
        const float v = random.range(1.0f, -1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_EQ(random.range(2.5f, 2.5f), 2.5f);
}

TEST(Random, PointsLieInsideOrOnTheirShapes) {
    eng::Random random(9);
    glm::vec3 sphereSum(0.0f), surfaceSum(0.0f);
    glm::vec2 circleSum(0.0f);
    bool farFromCentre = false;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        const glm::vec3 inside = random.insideUnitSphere();
        const glm::vec2 disc = random.insideUnitCircle();
        const glm::vec3 surface = random.onUnitSphere();
        ASSERT_LE(glm::length(inside), 1.0f + 1e-6f);
        ASSERT_LE(glm::length(disc), 1.0f + 1e-6f);
        ASSERT_NEAR(glm::length(surface), 1.0f, 1e-5f);
        // About 14% of a ball's volume lies beyond radius 0.95 (1 - 0.95^3), so even draws get
        // there thousands of times.
        farFromCentre |= glm::length(inside) > 0.95f;
        sphereSum += inside;
        circleSum += disc;
        surfaceSum += surface;
    }
    EXPECT_TRUE(farFromCentre);
    // No direction is favoured: the averages sit near the centre.
    EXPECT_LT(glm::length(sphereSum / float(draws)), 0.02f);
    // For evenly spread points the average of 20000 draws typically lies 0.005 to 0.007 from the
    // centre, so these limits leave room for chance but not for a lean to one side.
    EXPECT_LT(glm::length(circleSum / float(draws)), 0.02f);
    EXPECT_LT(glm::length(surfaceSum / float(draws)), 0.03f);
}

}  // namespace
