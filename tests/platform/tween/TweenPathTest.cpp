/*
 * Builds paths through points in space and checks them by geometry alone: where they pass, how
 * long they are and how evenly they are walked. Progress runs from 0 to 1 along the distance, not
 * along the number of waypoints. Straight and curved paths share the same start and waypoints, so
 * their results can be compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/tween/TweenPath.h"

namespace {

using eng::PathType;
using eng::TweenPath;

const glm::vec3 kStart{0, 0, 0};
// The points differ in x, y and z, so a path that dropped or flattened one axis would miss them.
const std::vector<glm::vec3> kWaypoints{{10, 0, 0}, {10, 5, 10}, {0, 10, 10}, {-5, 0, 20}};

// The nearest the path comes to a point, from a dense walk along it.
float closestApproach(const TweenPath& path, const glm::vec3& point) {
    float best = 1e9f;
    // The straight path is about 47.4 long, so neighbouring samples lie about 0.0024 apart. That
    // is fine enough for the 0.01 limit its caller uses.
    for (int i = 0; i <= 20000; ++i) best = std::min(best, glm::length(path.pointAt(i / 20000.0f) - point));
    return best;
}

TEST(TweenPath, PassesThroughTheStartAndEveryWaypointInFull3D) {
    for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
        SCOPED_TRACE(type == PathType::Linear ? "linear" : "catmull-rom");
        TweenPath path;
        path.build(kStart, kWaypoints, type, 10);
        EXPECT_LT(glm::length(path.pointAt(0.0f) - kStart), 1e-5f);
        EXPECT_LT(glm::length(path.pointAt(1.0f) - kWaypoints.back()), 1e-4f);
        for (const glm::vec3& p : kWaypoints) EXPECT_LT(closestApproach(path, p), 0.01f);
    }
}

TEST(TweenPath, IsWalkedAtAnEvenSpeed) {
    TweenPath path;
    path.build(kStart, kWaypoints, PathType::CatmullRom, 10);
    const float step = path.length() / 100.0f;
    for (int i = 0; i < 100; ++i) {
        // This is the straight distance between two samples, slightly shorter than the path itself
        // in a bend, hence the 5 percent allowance. The legs have unequal lengths, so giving each
        // leg an equal share of progress would fail here.
        const float gap = glm::length(path.pointAt((i + 1) / 100.0f) - path.pointAt(i / 100.0f));
        EXPECT_NEAR(gap, step, step * 0.05f) << "at step " << i;
    }
}

TEST(TweenPath, LinearLengthIsTheSumOfItsLegsAndACurveIsLonger) {
    // The legs measure 10, about 11.18, about 11.18 and 15, together about 47.36.
    const float legs = 10.0f + glm::length(glm::vec3(0, 5, 10)) + glm::length(glm::vec3(-10, 5, 0)) +
                       glm::length(glm::vec3(-5, -10, 10));
    EXPECT_NEAR(TweenPath::measure(kStart, kWaypoints, PathType::Linear, 10), legs, 1e-4f);
    EXPECT_GT(TweenPath::measure(kStart, kWaypoints, PathType::CatmullRom, 10), legs);
}

TEST(TweenPath, RebuildingReplacesThePoints) {
    TweenPath path;
    path.build(kStart, kWaypoints, PathType::CatmullRom, 10);
    const std::vector<glm::vec3> one{{0, 0, 4}};
    path.build(glm::vec3(0, 0, 1), one, PathType::Linear, 10);
    // From z 1 to z 4 the length is 3 and the middle is z 1 + 1.5 = 2.5. Points left over from the
    // first build would make the path longer.
    EXPECT_FLOAT_EQ(path.length(), 3.0f);
    EXPECT_LT(glm::length(path.pointAt(0.5f) - glm::vec3(0, 0, 2.5f)), 1e-5f);
    EXPECT_LT(glm::length(path.endDirection() - glm::vec3(0, 0, 1)), 1e-4f);
}

TEST(TweenPath, APathWithNoWaypointsStaysAtItsStart) {
    TweenPath path;
    path.build(glm::vec3(1, 2, 3), {}, PathType::CatmullRom, 10);
    EXPECT_FLOAT_EQ(path.length(), 0.0f);
    // With a length of zero there is no distance to divide by; a NaN from such a division would
    // fail this exact comparison.
    EXPECT_EQ(path.pointAt(0.7f), glm::vec3(1, 2, 3));
}

}  // namespace
