// The kill marker and the two ends of a level: the victory with and without the map, the defeat, its
// slowdown of game time and what a second chance gives back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/GameTuning.h"
#include "content/battle/BattleLayers.h"
#include "content/battle/BattleTemplates.h"
#include "game/flow/Save.h"
#include "game/weapon/Bullet.h"
#include "game/weapon/Gun.h"
#include "game/progress/MapLevelPoint.h"
#include "game/progress/MapManager.h"
#include "game/progress/MapPath.h"
#include "platform/core/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/pool/ObjectPool.h"
#include "platform/storage/Json.h"
#include "platform/storage/PreferencesStore.h"
#include "tests/game/flow/BattleFixture.h"
#include "tests/game/flow/GameSceneFixture.h"
#include "tests/support/InputPlayer.h"

namespace test {
namespace {

using LevelEnd = BattleFixture;

// The markers of this name on show.
std::vector<eng::GameObject*> shown(eng::Transform& parent, const std::string& name) {
    // Only direct children that are switched on are counted, so a marker is gone from the result
    // whether it was deactivated or destroyed.
    std::vector<eng::GameObject*> found;
    for (eng::Transform* child : parent.children()) {
        if (child->gameObject().name() == name && child->gameObject().activeSelf()) found.push_back(&child->gameObject());
    }
    return found;
}

// The second marker runs 0.1 s behind the first. The checks fall at 0.55 s, grown; 0.70 s, still
// held; 1.05 s, when the first is over and the second is 0.95 s old; and 1.20 s, when both are
// over.
TEST_F(LevelEnd, EachKillPopsItsOwnMarker) {
    game->killConfirmed();
    stepSeconds(0.1);
    game->killConfirmed();
    ASSERT_EQ(shown(ui->transform(), "DeadConfirmed").size(), 2u) << "two kills 0.1 s apart overlap";
    eng::GameObject* first = shown(ui->transform(), "DeadConfirmed").front();
    stepSeconds(0.45);
    EXPECT_NEAR(first->transform().localScale().x, 1.0f, 0.02f) << "grown in half a second";
    stepSeconds(0.15);
    EXPECT_NEAR(first->transform().localScale().x, 1.0f, 0.02f) << "held for 0.2 s";
    stepSeconds(0.35);
    EXPECT_EQ(shown(ui->transform(), "DeadConfirmed").size(), 1u) << "the first is gone after 1 s";
    stepSeconds(0.15);
    EXPECT_TRUE(shown(ui->transform(), "DeadConfirmed").empty());
}

TEST_F(LevelEnd, AVictoryReportsTheLevelThenAdvancesAndSavesTheProgress) {
    progress->levelCount = 4;
    progress->keyPassedLevel = 1;
    // No frame is stepped before the checks, so the report, the advance and the save all have to
    // happen before the routine first waits. The report carries level 4, the one just won, which
    // means it must be made before the count goes up to 5.
    game->startRoutine(game->Victory());
    ASSERT_EQ(analytics("LevelCompleted").size(), 1u);
    EXPECT_EQ(analytics("LevelCompleted").front().level, 4);
    ASSERT_EQ(appEvents("fb_mobile_level_achieved").size(), 1u);
    EXPECT_EQ(appEvents("fb_mobile_level_achieved").front().parameters,
              (eng::EventParameters{{"fb_level", 4}}));
    EXPECT_EQ(progress->levelCount, 5);
    EXPECT_EQ(progress->keyPassedLevel, 2);
    EXPECT_TRUE(game->currentLevel->completed);
    // The save is read back from the preferences, because the count in memory would look right
    // even if nothing had been stored.
    Save stored;
    ASSERT_TRUE(eng::Json::read(eng::PreferencesStore::current().getString("save"), stored));
    EXPECT_EQ(stored.levelCount, 5);
    EXPECT_FALSE(ui->ingameUI->activeSelf());
}

TEST_F(LevelEnd, AFailingReportIsLoggedAndTheProgressStillAdvances) {
    // The throwing call takes the app event behind it down as well, but the count must still go
    // from 0 to 1 and be saved.
    sdk->analytics.throwOn("levelCompleted");
    game->startRoutine(game->Victory());
    EXPECT_TRUE(log.containsError("game: level completion report"));
    EXPECT_TRUE(appEvents("fb_mobile_level_achieved").empty()) << "both reports share one guard";
    EXPECT_EQ(progress->levelCount, 1);
    Save stored;
    ASSERT_TRUE(eng::Json::read(eng::PreferencesStore::current().getString("save"), stored));
    EXPECT_EQ(stored.levelCount, 1);
}

// A progress map of one straight segment along -x, its markers 40 units apart, level i at marker i.
class LevelEndOnTheMap : public LevelEnd {
protected:
    void SetUp() override {
        LevelEnd::SetUp();
        eng::GameObject* root = eng::GameObject::create("Map");
        map = root->addComponent<MapManager>();
        map->tuning = content::tuning::kMapRow;
        eng::GameObject* segment = eng::GameObject::create("Segment", &root->transform());
        path = segment->addComponent<MapPath>();
        // The route runs through x = 0, -20 and so on to -220, at height 0.5 and z = 3. The
        // markers stand at x = -1, -41 up to -201, at height 0 and z = 8. As no marker lies on a
        // route point, the ship's final position tells which of the two it went to.
        for (int i = 0; i < 12; ++i) path->worldPointPath.push_back({-20.0f * static_cast<float>(i), 0.5f, 3.0f});
        for (int level = 0; level < 6; ++level) {
            eng::GameObject* marker = eng::GameObject::create("Marker", &segment->transform());
            marker->transform().setPosition({-40.0f * static_cast<float>(level) - 1.0f, 0.0f, 8.0f});
            MapLevelPoint* point = marker->addComponent<MapLevelPoint>();
            point->mapId = level;
            path->points.emplace_back(point);
        }
        map->mapPaths.emplace_back(path);
        ship->transform().setPosition({-80.0f, 0.0f, 2.0f});  // at the marker of level 2
        step();
    }

    MapManager* map = nullptr;
    MapPath* path = nullptr;
};

struct VictoryTimingCase {
    const char* name;
    bool withMap;
    double screenAfter;
};
const VictoryTimingCase kVictoryTimings[] = {
    {"without the map", false, 3.0},
    {"with the map", true, 4.0},
};

TEST_F(LevelEndOnTheMap, TheVictoryScreenOpensThreeSecondsInOrFourWithTheMap) {
    for (const VictoryTimingCase& c : kVictoryTimings) {
        SCOPED_TRACE(c.name);
        // The victory routine of the case before may still be running and could open the screen
        // early, so it is stopped first. The screen and the level count are put back as well,
        // since a victory changes both.
        game->stopAllRoutines();
        ui->victory->setActive(false);
        progress->progressionMapEnabled = c.withMap;
        progress->levelCount = 2;
        game->startRoutine(game->Victory());
        // The screen is looked for 0.05 s before and 0.05 s after the expected moment, which pins
        // the delay to a tenth of a second.
        stepSeconds(c.screenAfter - 0.05);
        EXPECT_FALSE(ui->victory->activeSelf());
        stepSeconds(0.1);
        EXPECT_TRUE(ui->victory->activeSelf());
    }
}

TEST_F(LevelEndOnTheMap, WithoutTheMapTheShipSteamsAwayAndTheCameraPullsBack) {
    game->startRoutine(game->Victory());
    stepSeconds(1.05);
    EXPECT_EQ(camera->transform().parent(), &game->oldVictoryCamera->transform());
    // With no parent, the point that holds the camera stays behind while the ship moves off.
    EXPECT_EQ(game->oldVictoryCamera->transform().parent(), nullptr);
    EXPECT_NEAR(glm::length(camera->transform().localPosition()), 0.0f, 1e-3f);
    stepSeconds(9.0);
    // The ship starts at x = -80, so 100 units toward -x end at -180.
    EXPECT_NEAR(ship->transform().position().x, -180.0f, 0.5f) << "100 units toward -x in 10 s";
}

TEST_F(LevelEndOnTheMap, WithTheMapTheShipSailsTheRouteToTheNextLevelsPoint) {
    progress->progressionMapEnabled = true;
    progress->levelCount = 2;
    game->startRoutine(game->Victory());
    EXPECT_NEAR(eng::Rotation::angle(ship->transform().rotation(), eng::Rotation::lookRotation({1.0f, 0.0f, 0.0f})), 0.0f, 1e-3f)
        << "turned to face +x before it sails";
    // The win moves the count from 2 to 3, whose marker is at x = -121. The three points are x =
    // -80, x = -100 and that marker.
    EXPECT_TRUE(log.contains("game: the victory route has 3 points")) << "from the point at -80 to the one before -120, then the marker";
    stepSeconds(3.1);
    const glm::vec3 at = ship->transform().position();
    EXPECT_NEAR(at.x, -121.0f, 1e-2f) << "at the map point of level 3";
    EXPECT_NEAR(at.z, 8.0f, 1e-2f);
    // The marker gives x and z, but its own height of 0 is not used: the ship stays at the 0.5 of
    // the route.
    EXPECT_NEAR(at.y, 0.5f, 1e-2f) << "at the height of the route";
    EXPECT_EQ(camera->transform().parent(), &game->victoryCameraPoint->transform());
}

TEST_F(LevelEnd, ADefeatWrecksTheShipSlowsTimeAndOpensTheDefeatScreen) {
    progress->levelCount = 3;
    game->gameStarted = true;
    // Emptying the health is enough: the defeat is noticed in the next frame, without a hit.
    game->shipHealth = 0.0f;
    step();
    ASSERT_TRUE(game->gameOver);
    ASSERT_EQ(analytics("LevelFailed").size(), 1u);
    EXPECT_EQ(analytics("LevelFailed").front().level, 3);
    ASSERT_EQ(appEvents("GameOver").size(), 1u);
    EXPECT_FALSE(ui->ingameUI->activeSelf());
    EXPECT_FALSE(game->shipObject->activeSelf());
    ASSERT_TRUE(game->destroyedShip);
    // The wreck stands in for the hidden hull at the same place, but free of any parent.
    EXPECT_EQ(game->destroyedShip->transform().parent(), nullptr);
    EXPECT_NEAR(glm::distance(game->destroyedShip->transform().position(), ship->transform().position()), 0.0f, 1e-3f);
    EXPECT_EQ(camera->transform().parent(), &game->gameoverCameraPoint->transform());

    stepSeconds(0.95);
    EXPECT_FALSE(ui->defeat->activeSelf());
    stepSeconds(0.1);
    EXPECT_TRUE(ui->defeat->activeSelf());
    stepSeconds(2.0);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.4f) << "slowed until a screen or the restart sets it back";
    EXPECT_EQ(progress->levelCount, 3);
    // The key is missing only as long as nothing else in the test has stored a save.
    EXPECT_FALSE(eng::PreferencesStore::current().hasKey("save")) << "a defeat saves nothing";
}

TEST_F(LevelEnd, TheSlowdownNeverUndoesALaterRestoreOfGameTime) {
    game->shipHealth = 0.0f;
    stepSeconds(0.5);
    // The scale must already be falling here, or the restore below would have nothing to undo.
    ASSERT_LT(eng::Time::timeScale(), 1.0f);
    eng::Time::setTimeScale(1.0f);  // the defeat screen as it first shows
    stepSeconds(3.0);
    // A slowdown that went on writing its own value would have pulled the scale back down toward
    // 0.4 by now.
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST_F(LevelEnd, PlayResumesAtFullSpeedAfterEverySecondChance) {
    setLevel(Level::LevelType::Survive, {amountOf(fighter, 3)});
    game->StartGame();
    game->startRoutine(game->Survive());
    // Two rounds are needed because they end differently. In the first the screen has already
    // restored the speed, while in the second the scale is still 0.4 when SecondChance is called,
    // so SecondChance has to restore it itself.
    for (int defeat = 0; defeat < 2; ++defeat) {
        SCOPED_TRACE(defeat);
        game->shipHealth = 0.0f;
        while (!ui->defeat->activeSelf()) step();
        // The defeat screen sets normal speed when it first shows, and only then.
        if (defeat == 0) eng::Time::setTimeScale(1.0f);
        step();
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), defeat == 0 ? 1.0f : 0.4f);
        game->SecondChance();
        step();
        ASSERT_FALSE(game->gameOver);
        // Two more seconds give a slowdown left over from the defeat time to show itself.
        stepSeconds(2.0);
        EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    }
}

TEST_F(LevelEnd, AfterASecondChanceTheShipsHealthStepsAreReportedAgain) {
    eng::GameObject::create("Pool")->addComponent<eng::ObjectPool>(content::battle::poolEntries());
    eng::GameObject& hull = *game->shipObject;
    hull.setTag("Ship");
    hull.setLayer(eng::Layers::nameToLayer(content::battle::kShipLayer));
    hull.addComponent<eng::BoxCollider>(glm::vec3(8.0f, 6.0f, 26.0f));
    // This object is inactive and only carries the settings that each fired round is given.
    eng::GameObject* rounds = eng::GameObject::create("EnemyRounds");
    rounds->setActive(false);
    Bullet* settings = rounds->addComponent<Bullet>();
    settings->isEnemy = true;
    settings->bulletDamage = 15.0f;
    settings->bulletSpeed = 150.0f;
    auto hitTheShip = [&] {
        const glm::vec3 target = hull.transform().position();
        const glm::vec3 from = target + glm::vec3(-40.0f, 0.0f, 0.0f);
        const eng::Ref<Bullet> round(Bullet::fire(*settings, from, eng::Rotation::lookRotation(target - from)));
        ASSERT_TRUE(round);
        // The round covers 40 units at 150 units a second, about 0.27 s or 16 frames at 60 a
        // second. The limit of 120 frames ends the wait if it never hits.
        for (int frame = 0; frame < 120 && round->gameObject().activeSelf(); ++frame) step();
    };
    setLevel(Level::LevelType::Survive, {amountOf(fighter, 3)});
    game->StartGame();
    game->startRoutine(game->Survive());

    // The health goes 85, 70, 55. The mark starts at 90 and drops by ten with each hit that gets
    // below it, to 80, 70 and 60.
    for (int hit = 0; hit < 3; ++hit) hitTheShip();
    ASSERT_EQ(game->shipHealth, 55.0f);
    ASSERT_EQ(analytics("Health_Decrease").size(), 3u) << "one step of 10 per hit: 80, 70, 60";
    ASSERT_EQ(game->lastShipHealth, 60);

    game->shipHealth = 0.0f;
    while (!ui->defeat->activeSelf()) step();
    game->SecondChance();
    step();
    ASSERT_EQ(game->shipHealth, 100.0f);
    hitTheShip();
    EXPECT_EQ(game->shipHealth, 85.0f);
    EXPECT_EQ(analytics("Health_Decrease").size(), 4u) << "the resumed play reports its first loss";
    // The mark must have gone back to 90 for this. Left at 60, a health of 85 would not have been
    // below it and no loss would have been reported.
    EXPECT_EQ(game->lastShipHealth, 80);
}

// The real game scene, played as a person would: drag the crosshair onto the nearest enemy ahead,
// leading it by its speed, and keep the finger down, enemy after enemy, until the level is won.
using PlayedThroughInput = GameSceneFixture;

TEST_F(PlayedThroughInput, HoldingTheAimOnEachEnemyInTurnWinsTheLevel) {
    bootGame();
    auto source = std::make_unique<eng::ScriptedInput>();
    eng::ScriptedInput& input = *source;
    engine->input().setSource(std::move(source));
    GameManager& game = *GameManager::instance;
    const eng::Camera& camera = *eng::Camera::main();
    InputPlayer person(game);
    // The drag starts from the middle of the fixture's 1080 by 2340 screen, and the finger is
    // never lifted.
    glm::vec2 pointer{540.0f, 1170.0f};
    input.pointerDown(pointer.x, pointer.y);
    step();

    // The limit is 180 seconds at 60 frames each, so a level that cannot be won ends in a failed
    // check and not in an endless loop.
    for (int frame = 0; frame < 180 * 60 && !UIManager::instance->victory->activeSelf(); ++frame) {
        ASSERT_GT(game.shipHealth, 0.0f) << "the ship was sunk";
        // The drag is a distance while the script takes a position, so the drags are added up in
        // pointer. A zero drag sends no move.
        if (const glm::vec2 drag = person.drag(camera); drag != glm::vec2(0.0f)) {
            pointer += drag;
            input.pointerMove(pointer.x, pointer.y);
        }
        step();
    }
    EXPECT_TRUE(UIManager::instance->victory->activeSelf());
    EXPECT_EQ(LoadManager::instance->levelCount, 1);
    ASSERT_TRUE(game.currentLevel->requiredKills);
    for (const DestroyAmount& required : *game.currentLevel->requiredKills) {
        // More kills than required are fine, since enemies may still fall after their count is
        // met.
        EXPECT_GE(game.KillsOf(required.targetPlane), required.amount);
    }
}

}  // namespace
}  // namespace test
