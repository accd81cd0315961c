/*
 * Bakes surfaces from outlines and obstacles, then checks the paths and sampled points that come
 * out of them. The fixture has already baked the square sea with its rock when a test starts;
 * tests that need other water bake again on the same surface, which replaces the first result.
 * Queries go mostly through the static NavMesh calls, which find the surface by themselves, and
 * once straight to the surface. The last test needs no engine and checks the triangulation of
 * plain outlines.
 */
#include <gtest/gtest.h>

#include "NavFixture.h"
#include "platform/core/Log.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/Polygon.h"

namespace {

using eng::NavPathStatus;
using NavSurfaceTest = test::NavFixture;

TEST_F(NavSurfaceTest, APathAroundTheRockIsCompleteAndKeepsItsRadiusFromIt) {
    const eng::NavPath path = eng::NavMesh::calculatePath({-80, kSeaHeight, 0}, {80, kSeaHeight, 0});
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    // The start, the end and at least one turn between them, since the straight line runs through
    // the rock.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(glm::distance(path.corners.front(), glm::vec3(-80, kSeaHeight, 0)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(path.corners.back(), glm::vec3(80, kSeaHeight, 0)), 0.0f, 1e-3f);
    float length = 0.0f;
    for (std::size_t i = 1; i < path.corners.size(); ++i) length += glm::distance(path.corners[i - 1], path.corners[i]);
    // Round the rock's corner, not round the sea: the straight line is 160.
    EXPECT_GT(length, 160.0f);
    // Turning at the rock's corners widened by the radius, (-22, 22) and (22, 22), gives legs of
    // about 62, 44 and 62, or 168 in all; 175 leaves room for the cell size.
    EXPECT_LT(length, 175.0f);
    for (const glm::vec3& p : along(path.corners)) {
        EXPECT_FALSE(inRock(p, kRadius - 1.0f)) << p.x << ", " << p.z;
        EXPECT_EQ(p.y, kSeaHeight);
    }
}

TEST_F(NavSurfaceTest, SamplePositionFindsTheNearestSurfacePointWithinItsReach) {
    struct Case {
        const char* name;
        glm::vec3 point;
        float maxDistance;
        bool found;
    };
    // The usable water ends 2 units short of rock and shore, at 22 and 98. From z = 19 in the rock
    // it is 3 units away, within the reach of 5; from the middle it is 22. From x = 104 it is 6
    // units back to 98, within 10.
    const Case cases[] = {
        {"on open water: that very point", {-60, kSeaHeight, 30}, 1.0f, true},
        {"above the water, within reach", {-60, kSeaHeight + 3, 30}, 5.0f, true},
        {"above the water, out of reach", {-60, kSeaHeight + 3, 30}, 2.0f, false},
        {"inside the rock, near its edge", {0, kSeaHeight, 19}, 5.0f, true},
        {"deep inside the rock", {0, kSeaHeight, 0}, 5.0f, false},
        {"beyond the sea's edge, within reach", {104, kSeaHeight, 0}, 10.0f, true},
        {"far beyond the sea's edge", {300, kSeaHeight, 0}, 10.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = eng::NavMesh::samplePosition(c.point, c.maxDistance);
        ASSERT_EQ(found.has_value(), c.found);
        // The line above has matched the result to the case, so an empty one is the expected miss
        // and has no point to check.
        if (!found) continue;
        EXPECT_LE(glm::distance(*found, c.point), c.maxDistance);
        EXPECT_EQ(found->y, kSeaHeight);
        EXPECT_FALSE(inRock(*found, kRadius - 1.0f));
        EXPECT_LE(std::abs(found->x), 100.0f - kRadius + 1.0f);
        // For a point clear of rock and shore the nearest surface point is straight below it, so x
        // and z must not move. Points in the rock or past the edge are left out because they have
        // to shift sideways.
        if (!inRock(c.point, kRadius + 1.0f) && std::abs(c.point.x) < 90.0f) {
            EXPECT_NEAR(glm::distance(glm::vec2(found->x, found->z), glm::vec2(c.point.x, c.point.z)), 0.0f, 1e-3f);
        }
    }
}

TEST_F(NavSurfaceTest, AnUnreachableOrOffSurfaceEndGivesAPartialOrInvalidPath) {
    // A lagoon walled in on every side, in the sea's north-east corner.
    ASSERT_TRUE(surface->bake(settings({
        eng::NavObstacle::box({0, 0}, {40, 40}),
        eng::NavObstacle::box({60, 40}, {44, 4}),
        eng::NavObstacle::box({60, 80}, {44, 4}),
        eng::NavObstacle::box({40, 60}, {4, 44}),
        eng::NavObstacle::box({80, 60}, {4, 44}),
    })));
    struct Case {
        const char* name;
        glm::vec3 from;
        glm::vec3 to;
        NavPathStatus status;
    };
    // The four walls overlap at their ends and enclose water from 42 to 78 on both axes, so (60,
    // 60) is surface with no way in. The target (30, 30) lies between the rock's edge at 20 and
    // the walls' outer edge at 38, wide enough for a boat of radius 2.
    const Case cases[] = {
        {"into the walled lagoon", {-80, kSeaHeight, -80}, {60, kSeaHeight, 60}, NavPathStatus::Partial},
        {"to a point far off the sea", {-80, kSeaHeight, -80}, {-500, kSeaHeight, -80}, NavPathStatus::Partial},
        {"from a point far off the sea", {-500, kSeaHeight, -80}, {-80, kSeaHeight, -80}, NavPathStatus::Invalid},
        {"from inside the rock", {0, kSeaHeight, 0}, {-80, kSeaHeight, -80}, NavPathStatus::Invalid},
        {"round the rock, for contrast", {-80, kSeaHeight, -80}, {30, kSeaHeight, 30}, NavPathStatus::Complete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const eng::NavPath path = eng::NavMesh::calculatePath(c.from, c.to);
        EXPECT_EQ(path.status, c.status);
        // An invalid path has no corners, while a partial one does, which is why the back corner
        // can be read below.
        EXPECT_EQ(path.corners.empty(), c.status == NavPathStatus::Invalid);
        if (c.status != NavPathStatus::Partial) continue;
        // A partial path still ends on the surface, as near to the target as the boat can get.
        const glm::vec3 end = path.corners.back();
        // A reach of 0.01 turns the sampling into a test of whether the end itself is on the
        // surface.
        EXPECT_TRUE(eng::NavMesh::samplePosition(end, 0.01f).has_value());
        // The lagoon's outer wall keeps the boat more than 20 units from its target, and the far
        // point is some 400 units past the shore, so neither end may come close.
        EXPECT_GT(glm::distance(end, c.to), kRadius);
    }
}

TEST_F(NavSurfaceTest, APathOnACrookedSeaStaysOnTheWater) {
    // An L of water: the way from the south arm to the east arm turns the inner corner.
    eng::NavBakeSettings s = settings({});
    // Replaces the square; with no obstacles given, the outline alone shapes this water.
    s.outline = {{0, 0}, {100, 0}, {100, 30}, {30, 30}, {30, 100}, {0, 100}};
    ASSERT_TRUE(surface->bake(s));
    const eng::NavPath path = surface->calculatePath({15, kSeaHeight, 90}, {90, kSeaHeight, 15});
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    EXPECT_GE(path.corners.size(), 3u);
    for (const glm::vec3& p : along(path.corners)) {
        EXPECT_TRUE(eng::Polygon::contains(s.outline, {p.x, p.z})) << p.x << ", " << p.z;
        // The inner corner is at (30, 30). Being past 29 on one axis is normal inside an arm; past
        // it on both means the corner was cut.
        EXPECT_FALSE(p.x > 30.0f - kRadius + 1.0f && p.z > 30.0f - kRadius + 1.0f) << p.x << ", " << p.z;
    }
}

TEST_F(NavSurfaceTest, ABakeThatCannotBeDoneSaysWhyAndLeavesNoSurface) {
    struct Case {
        const char* name;
        eng::NavBakeSettings settings;
    };
    eng::NavBakeSettings line = settings({});
    line.outline = {{0, 0}, {10, 0}};
    eng::NavBakeSettings noCells = settings({});
    noCells.cellSize = 0.0f;
    // The rock reaches 150 from the middle and the sea only 100, so no water is left.
    eng::NavBakeSettings allRock = settings({eng::NavObstacle::box({0, 0}, {300, 300})});
    const Case cases[] = {
        {"an outline of two points", line},
        {"cells of no size", noCells},
        {"a rock that covers the sea", allRock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created before the bake, so that the error it logs is caught.
        eng::LogCapture capture;
        EXPECT_FALSE(surface->bake(c.settings));
        EXPECT_TRUE(capture.containsError("nav: bake failed"));
        // The fixture's bake succeeded, so the first case also shows that a failed bake drops the
        // earlier surface: the point sampled below was open water until then.
        EXPECT_FALSE(surface->baked());
        EXPECT_FALSE(eng::NavMesh::samplePosition({-60, kSeaHeight, 30}, 10.0f));
        EXPECT_EQ(eng::NavMesh::calculatePath({-60, kSeaHeight, 30}, {60, kSeaHeight, 30}).status,
                  NavPathStatus::Invalid);
    }
}

TEST(Polygon, TriangulatesEitherWindingAndConcaveOutlines) {
    struct Case {
        const char* name;
        std::vector<glm::vec2> points;
        float area;
    };
    // The L is 3 × 1 plus 1 × 2, which makes 5. In the last outline (1, 0) lies on an edge, so it
    // must neither add nor remove area.
    const Case cases[] = {
        {"square, counter-clockwise", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 4.0f},
        {"square, clockwise", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, 4.0f},
        {"an L", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 5.0f},
        {"a point in line with its neighbours", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto triangles = eng::Polygon::triangulate(c.points);
        float area = 0.0f;
        for (const auto& t : triangles) {
            // Taken as absolute values so that triangles of either winding add up instead of
            // cancelling. A gap makes the sum too small and an overlap too large.
            area += std::abs(eng::Polygon::signedArea({c.points[static_cast<std::size_t>(t[0])],
                                                       c.points[static_cast<std::size_t>(t[1])],
                                                       c.points[static_cast<std::size_t>(t[2])]}));
        }
        EXPECT_NEAR(area, c.area, 1e-5f);
    }
}

}  // namespace
