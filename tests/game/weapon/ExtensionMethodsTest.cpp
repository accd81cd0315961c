/*
 * Checks the linear mapping of a value from one range to another against a table of cases, then
 * with a source range of no width.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/weapon/ExtensionMethods.h"

namespace {

struct RemapCase {
    const char* name;
    float value, from1, to1, from2, to2;
    float expected;
};
// In the falling target range, 2.5 lies a quarter of the way along 0 to 10, so the result is a
// quarter of the way from 1 to 0: 0.75.
const RemapCase kRemapCases[] = {
    {"middle maps to middle", 5, 0, 10, 100, 200, 150},
    {"ends map to ends", 10, 0, 10, 100, 200, 200},
    {"below the range is not clamped", -5, 0, 10, 0, 1, -0.5f},
    {"above the range is not clamped", 20, 0, 10, 0, 1, 2},
    {"falling target range", 2.5f, 0, 10, 1, 0, 0.75f},
    {"falling source range", 7.5f, 10, 0, 0, 1, 0.25f},
    {"approach distance: 60 short of 100", 40, 0, 100, 0, 1, 0.4f},
    {"approach distance: already within 60 of 40", -20, 0, 40, 0, 1, -0.5f},
    {"health bar", 30, 0, 120, 0, 1, 0.25f},
};

TEST(ExtensionMethods, RemapMapsLinearlyWithoutClamping) {
    for (const RemapCase& c : kRemapCases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(ExtensionMethods::Remap(c.value, c.from1, c.to1, c.from2, c.to2), c.expected);
    }
}

TEST(ExtensionMethods, RemapOfAnEmptySourceRangeIsNotGuarded) {
    // Callers that can pass an empty range guard it themselves; Remap gives what the formula gives.
    EXPECT_TRUE(std::isinf(ExtensionMethods::Remap(1, 0, 0, 0, 1)));
    // Here the division is 0 / 0 instead of 1 / 0, so the result is not a number rather than
    // infinite.
    EXPECT_TRUE(std::isnan(ExtensionMethods::Remap(0, 0, 0, 0, 1)));
}

}  // namespace
