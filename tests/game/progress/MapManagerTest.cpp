/*
 * Checks the level map: how x is rounded to a step, which segments of 20 levels are built for a
 * level, and where markers, the bonus icon and the scenery end up. The rounding table calls a
 * static method and needs no scene. The other tests share a fixture in which build() sets the
 * level in LoadManager and has MapManager create the map, and they read the result back from
 * mapPaths. A test that builds in a loop destroys the old segments and clears mapPaths first, so
 * its indices refer to the latest build.
 */
#include <cmath>

#include "content/GameTuning.h"
#include "content/scenes/MapTemplates.h"
#include "game/flow/LoadManager.h"
#include "game/progress/MapManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {

struct RoundCase {
    const char* name;
    float x, delX, expected;
};
// In these rows a step of 1 or more rounds down and a smaller one goes to the nearest multiple. 37
// / 20 is 1.85, floored to 1 and so 20; 2.2 / 0.25 is 8.8, rounded to 9 and so 2.25. A zero step
// returns x.
const RoundCase kRoundCases[] = {
    {"down to a multiple of the segment", 37.0f, 20.0f, 20.0f},
    {"a multiple stays", 40.0f, 20.0f, 40.0f},
    {"the first block", 19.0f, 20.0f, 0.0f},
    {"a step of one floors", 7.6f, 1.0f, 7.0f},
    {"small step, nearer the lower", 2.1f, 0.25f, 2.0f},
    {"small step, nearer the upper", 2.2f, 0.25f, 2.25f},
    {"no step leaves x", 3.4f, 0.0f, 3.4f},
};

TEST(MapManager, NearestRoundRoundsDownToWholeStepsAndToTheNearerSmallStep) {
    for (const RoundCase& c : kRoundCases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(MapManager::NearestRound(c.x, c.delX), c.expected);
    }
}

class MapFixture : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::GameObject* holder = eng::GameObject::create("LoadManager");
        // The holder is inactive before the component is added, so instance is assigned by hand
        // instead of being left to the component's own start.
        holder->setActive(false);
        progress = holder->addComponent<LoadManager>();
        LoadManager::instance = progress;
        map = eng::GameObject::create("MapManager")->addComponent<MapManager>();
        map->tuning = content::tuning::kMapRow;
        map->mapPointPrefab = content::mapMarkerTemplate(false);
        map->mapPrefab = content::mapSegmentTemplate(false);
    }
    void build(int levelCount) {
        progress->levelCount = levelCount;
        map->CreateNewMap();
    }
    std::vector<int> ids(size_t segment) const {
        std::vector<int> out;
        for (const auto& point : map->mapPaths[segment]->points) out.push_back(point->mapId);
        return out;
    }
    std::vector<int> range(int first, int count) const {
        std::vector<int> out;
        for (int i = 0; i < count; ++i) out.push_back(first + i);
        return out;
    }
    LoadManager* progress = nullptr;
    MapManager* map = nullptr;
};

// firsts holds the first mapId of each segment expected, in the order of mapPaths, and extended
// tells whether the build logs that it added the next segment.
struct SegmentCase {
    const char* name;
    int level;
    std::vector<int> firsts;
    bool extended;
};

TEST_F(MapFixture, BuildsTheSegmentOfTheLevelAndTheNextOnePastItsMiddle) {
    const SegmentCase cases[] = {
        {"first level", 0, {0}, false},
        {"the middle of the first segment", 10, {0}, false},
        {"past the middle", 11, {0, 20}, true},
        {"the end of the first segment", 19, {0, 20}, true},
        {"the second segment's first level", 20, {20}, false},
    };
    for (const SegmentCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& segment : map->mapPaths) eng::destroy(&segment->gameObject());
        map->mapPaths.clear();
        step();
        eng::LogCapture capture;
        build(c.level);
        ASSERT_EQ(map->mapPaths.size(), c.firsts.size());
        for (size_t s = 0; s < c.firsts.size(); ++s) EXPECT_EQ(ids(s), range(c.firsts[s], 20));
        int extends = 0;
        for (const auto& line : capture.lines()) extends += line.text == "extend map" ? 1 : 0;
        EXPECT_EQ(extends, c.extended ? 1 : 0);
        EXPECT_TRUE(map->GetLevelPoint(c.level));
        // The first id past the last segment built: for level 11 that is 20 + 20 = 40.
        EXPECT_FALSE(map->GetLevelPoint(c.firsts.back() + 20));
        EXPECT_FALSE(map->GetLevelPoint(-1));
    }
}

TEST_F(MapFixture, MarkersAreNumberedFromOneAndSpacedAlongTheRoute) {
    build(0);
    const MapPath& segment = *map->mapPaths[0];
    const float length = segment.path.length();
    for (int i : {0, 1, 7, 19}) {
        const MapLevelPoint& marker = *segment.points[static_cast<size_t>(i)];
        EXPECT_EQ(marker.levelId->text(), std::to_string(i + 1));
        // Markers stand one unit further apart than a twentieth of the route. On a route of 400
        // the spacing is 21, which puts marker 7 at 147.
        const glm::vec3 along = segment.transform().transformPoint(
            segment.path.getPointAtDistance(static_cast<float>(i) * (length / 20.0f + 1.0f)));
        const glm::vec3 at = marker.transform().position();
        EXPECT_NEAR(at.x, along.x, 1e-3f);
        EXPECT_NEAR(at.z, along.z, 1e-3f);
        EXPECT_NEAR(at.y, 4.0f, 1e-3f);
    }
    ASSERT_EQ(segment.worldPointPath.size(), segment.path.vertices().size());
    for (const glm::vec3& point : segment.pathRenderer->positions) EXPECT_FLOAT_EQ(point.y, 4.0f);
}

TEST_F(MapFixture, TheSecondSegmentLiesItsGroundWidthLessFifteenTowardMinusX) {
    // Level 15 is past the middle of its segment, so a second one is built.
    build(15);
    ASSERT_EQ(map->mapPaths.size(), 2u);
    const float width = map->mapPaths[1]->bound->getComponent<eng::MeshRenderer>()->bounds().extents.x * 2.0f;
    const glm::vec3 first = map->mapPaths[0]->transform().position();
    const glm::vec3 second = map->mapPaths[1]->transform().position();
    EXPECT_NEAR(second.x - first.x, -(width - 15.0f), 1e-3f);
    EXPECT_FLOAT_EQ(second.z, first.z);
}

struct BonusIconCase {
    const char* name;
    int bonusPerMission, bonusCounter;
    int marker;  // -1: on no marker of this segment
};
// The icon belongs on level + (pace - counter), here from level 7, and not before the level
// itself: 5 - 2 gives 10, 5 - 100 would give -88 and is held at 7, 110 - 100 gives 17. 200 - 0
// gives 207, past the segment's last id of 19.
const BonusIconCase kBonusIconCases[] = {
    {"three levels to go", 5, 2, 10},
    {"the counter at the pace: the next level", 5, 5, 7},
    {"the rewarded bonus's 100: the next level, not one behind", 5, 100, 7},
    {"the rewarded bonus below a slower pace", 110, 100, 17},
    {"a pace far past the segment", 200, 0, -1},
};

TEST_F(MapFixture, TheBonusIconShowsOnTheMarkerOfTheNextBonusLevel) {
    for (const BonusIconCase& c : kBonusIconCases) {
        SCOPED_TRACE(c.name);
        for (const auto& segment : map->mapPaths) eng::destroy(&segment->gameObject());
        map->mapPaths.clear();
        progress->bonusPerMission = c.bonusPerMission;
        progress->bonusCounter = c.bonusCounter;
        build(7);
        step();
        for (const auto& point : map->mapPaths[0]->points) {
            // The route and its markers show only once a level is won; the icon is set up all the same.
            point->gameObject().transform().parent()->gameObject().setActive(true);
        }
        step();
        for (const auto& point : map->mapPaths[0]->points) {
            // activeSelf reads the icon's own switch whatever its parents do, and checking each
            // marker also rules out a second icon.
            EXPECT_EQ(point->bonusIcon->activeSelf(), point->mapId == c.marker) << "marker " << point->mapId;
        }
    }
}

TEST_F(MapFixture, ShowMapShowsAndHidesEverySegmentsScenery) {
    build(12);
    map->ShowMap(false);
    for (const auto& segment : map->mapPaths) EXPECT_FALSE(segment->mapOpjects->activeSelf());
    map->ShowMap(true);
    for (const auto& segment : map->mapPaths) EXPECT_TRUE(segment->mapOpjects->activeSelf());
}

}  // namespace
