#include <gtest/gtest.h>

#include <cmath>

#include "platform/paths/BezierPath.h"

namespace {

using eng::BezierPath;

void expectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

BezierPath straight(float length, float vertexSpacing = 1.0f) {
    return BezierPath({{0, 0, 0}, {length * 0.3f, 0, 0}, {length, 0, 0}}, {.closed = false, .vertexSpacing = vertexSpacing});
}

// A winding route on the sea, the shape of a map segment.
BezierPath winding() {
    return BezierPath({{0, 0, 0}, {10, 0, 15}, {-5, 0, 30}, {8, 0, 48}, {0, 0, 60}}, {.vertexSpacing = 2.0f});
}

TEST(BezierPath, StraightLineHasItsLengthAndEvenPoints) {
    // Anchors unevenly spaced along the line: distance, not the curve parameter, places the points.
    const BezierPath path = straight(10.0f);
    EXPECT_NEAR(path.length(), 10.0f, 1e-4f);
    expectNear(path.getPointAtDistance(2.5f), {2.5f, 0, 0});
    expectNear(path.getPointAtDistance(7.0f), {7.0f, 0, 0});
    expectNear(path.getDirectionAtDistance(4.0f), {1, 0, 0}, 1e-5f);
}

TEST(BezierPath, LengthOfAParabolaMatchesItsIntegral) {
    // y = x * x from 0 to 1, written as one cubic piece; its arc length is sqrt(5)/2 + asinh(2)/4.
    const BezierPath path({{{0, 0, 0}, {1.0f / 3, 0, 0}, {2.0f / 3, 1.0f / 3, 0}, {1, 1, 0}}}, 0.1f);
    EXPECT_NEAR(path.length(), std::sqrt(5.0f) / 2 + std::asinh(2.0f) / 4, 1e-4f);
    // At x = 0.5 the curve climbs at slope 1.
    const float s = 0.5f * std::sqrt(2.0f) / 2 + std::asinh(1.0f) / 4;  // arc length from 0 to x = 0.5
    expectNear(path.getPointAtDistance(s), {0.5f, 0.25f, 0});
    expectNear(path.getDirectionAtDistance(s), glm::normalize(glm::vec3(1, 1, 0)));
}

TEST(BezierPath, RoundLoopHasTheLengthOfItsCircle) {
    // Four anchors on a circle of radius 10, closed; handles 0.5523 r long (the usual quarter-circle
    // cubic) make it round to within a few parts in ten thousand.
    const BezierPath loop({{10, 0, 0}, {0, 0, 10}, {-10, 0, 0}, {0, 0, -10}},
                          {.closed = true, .vertexSpacing = 1.0f, .smoothness = 0.3905243f});
    EXPECT_NEAR(loop.length(), 2 * 3.14159265f * 10, 0.05f);
    for (float d = 0; d < loop.length(); d += 3.7f) {
        EXPECT_NEAR(glm::length(loop.getPointAtDistance(d)), 10.0f, 0.05f);
    }
}

TEST(BezierPath, PassesThroughEveryAnchorWithoutAKink) {
    const BezierPath path = winding();
    const glm::vec3 anchors[] = {{0, 0, 0}, {10, 0, 15}, {-5, 0, 30}, {8, 0, 48}, {0, 0, 60}};
    ASSERT_EQ(path.segments().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        expectNear(path.segments()[i].start, anchors[i], 0);
        expectNear(path.segments()[i].end, anchors[i + 1], 0);
    }
    // Where two pieces meet, the handles are in line: travel turns smoothly through the anchor.
    for (size_t i = 0; i + 1 < path.segments().size(); ++i) {
        const glm::vec3 in = glm::normalize(path.segments()[i].end - path.segments()[i].endHandle);
        const glm::vec3 out = glm::normalize(path.segments()[i + 1].startHandle - path.segments()[i + 1].start);
        expectNear(in, out, 1e-5f);
    }
}

struct WrapCase {
    const char* name;
    float distance;
    float sameAs;  // as a share of the length
};
const WrapCase kWrapCases[] = {
    {"one lap on", 1.25f, 0.25f},
    {"several laps on", 3.6f, 0.6f},
    {"just behind the start", -0.1f, 0.9f},
    {"several laps back", -2.75f, 0.25f},
    {"exactly the length is the start", 1.0f, 0.0f},
};

TEST(BezierPath, DistancesWrapAroundLikeALoop) {
    for (const BezierPath& path : {winding(), BezierPath(winding().segments(), 1.0f)}) {
        const float length = path.length();
        for (const WrapCase& c : kWrapCases) {
            SCOPED_TRACE(c.name);
            expectNear(path.getPointAtDistance(c.distance * length), path.getPointAtDistance(c.sameAs * length), 2e-3f);
            expectNear(path.getDirectionAtDistance(c.distance * length),
                       path.getDirectionAtDistance(c.sameAs * length), 2e-3f);
        }
    }
}

TEST(BezierPath, MarkersSpacedPastTheEndOfAShortRouteComeBackRoundToItsStart) {
    // Twenty markers on a 15-unit route, i * (L / 20 + 1) apart: the later ones start a second lap.
    const BezierPath route = straight(15.0f);
    const float length = route.length();
    for (int i = 0; i < 20; ++i) {
        const float d = i * (length / 20) + i;
        const glm::vec3 p = route.getPointAtDistance(d);
        EXPECT_NEAR(p.x, std::fmod(d, length), 1e-3f) << "marker " << i;
    }
}

TEST(BezierPath, VerticesAreEvenlySpacedFromEndToEnd) {
    const BezierPath path = winding();
    const auto& v = path.vertices();
    ASSERT_GE(v.size(), 20u);
    expectNear(v.front(), {0, 0, 0}, 0);
    expectNear(v.back(), {0, 0, 60}, 0);
    const float gap = path.length() / static_cast<float>(v.size() - 1);
    EXPECT_NEAR(gap, 2.0f, 0.1f);
    for (size_t i = 1; i < v.size(); ++i) {
        // Chords on a bend are a touch shorter than the arc between them.
        EXPECT_NEAR(glm::distance(v[i - 1], v[i]), gap, 0.05f) << "vertex " << i;
    }
}

TEST(BezierPath, ClosedLoopDoesNotRepeatItsStartAmongItsVertices) {
    const BezierPath loop({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, {.closed = true, .vertexSpacing = 1.0f});
    EXPECT_TRUE(loop.closed());
    ASSERT_EQ(loop.segments().size(), 4u);
    const auto& v = loop.vertices();
    expectNear(v.front(), {0, 0, 0}, 0);
    const float gap = loop.length() / static_cast<float>(v.size());
    EXPECT_NEAR(glm::distance(v.back(), v.front()), gap, 0.05f);
    // The join at the start is as smooth as any other anchor.
    expectNear(loop.getDirectionAtDistance(-0.01f), loop.getDirectionAtDistance(0.01f), 0.01f);
}

TEST(BezierPath, PathsWithoutLengthAreSafeToRead) {
    const BezierPath empty;
    EXPECT_EQ(empty.length(), 0.0f);
    EXPECT_TRUE(empty.vertices().empty());
    expectNear(empty.getPointAtDistance(5), {0, 0, 0}, 0);

    const BezierPath single({{3, 4, 5}}, {});
    EXPECT_EQ(single.length(), 0.0f);
    ASSERT_EQ(single.vertices().size(), 1u);
    expectNear(single.getPointAtDistance(-7), {3, 4, 5}, 0);
    expectNear(single.getDirectionAtDistance(2), {0, 0, 1}, 0);
}

}  // namespace
