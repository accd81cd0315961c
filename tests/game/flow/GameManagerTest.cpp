/*
 * Boots the real game scene and checks what the game manager has set up from the stored save, the
 * remote settings and the screen size, then what starting a level changes and reports. Those three
 * inputs live outside the engine, so a test puts them in place before it calls bootGame. Tests
 * that need several boots drop the engine and build a new one for each case.
 */
#include <algorithm>

#include "game/flow/GameManager.h"
#include "game/flow/LoadManager.h"
#include "game/progress/MapManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Sky.h"
#include "tests/game/flow/GameSceneFixture.h"

namespace {

using test::GameSceneFixture;

// The expected height keeps the proportions of the screen at a width of 720: 2340 * 720 / 1080 =
// 1560 and 2560 * 720 / 1440 = 1280.
struct ResolutionCase {
    const char* name;
    int width, height;
    int renderHeight;
};

TEST_F(GameSceneFixture, TheSceneIsRenderedSevenHundredTwentyPixelsWide) {
    const ResolutionCase cases[] = {
        {"tall phone", 1080, 2340, 1560},
        {"older phone", 1440, 2560, 1280},
    };
    for (const ResolutionCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine.reset();
        eng::Screen::setSize(c.width, c.height);
        engine = std::make_unique<eng::Engine>();
        content::registerScenes(*engine);
        bootGame();
        EXPECT_EQ(eng::Screen::renderWidth(), 720);
        EXPECT_EQ(eng::Screen::renderHeight(), c.renderHeight);
    }
}

// One flag covers the three indices, so a case has either all of them in range or all of them out
// of range.
struct SelectionCase {
    const char* name;
    int skin, gun, theme;
    bool error;
};

TEST_F(GameSceneFixture, TheStoredSelectionIsShownAndOneOutsideItsArrayFallsBackToTheFirst) {
    const SelectionCase cases[] = {
        {"in range", 3, 2, 5, false},
        {"beyond the arrays", 12, 9, 99, true},
        {"negative", -1, -4, -2, true},
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine.reset();
        // Each case saves into a folder of its own, so no selection carries over from the case
        // before.
        eng::test::TempFolder fresh;
        eng::DataFolder::setCurrent(fresh.dataFolder());
        Save save;
        save.currentSkin = c.skin;
        save.currentGun = c.gun;
        save.currentTheme = c.theme;
        store(save);
        engine = std::make_unique<eng::Engine>();
        content::registerScenes(*engine);
        eng::LogCapture capture;
        bootGame();
        step();
        const GameManager& game = *GameManager::instance;
        const int skin = c.error ? 0 : c.skin, gun = c.error ? 0 : c.gun, theme = c.error ? 0 : c.theme;
        EXPECT_EQ(LoadManager::instance->currentSkin, skin);
        EXPECT_EQ(game.mtrGun->mainTexture, game.txtSkins[static_cast<size_t>(skin)]);
        // Exactly one gun may be active, so the loop also checks that the others are switched off.
        for (size_t i = 0; i < game.goGuns.size(); ++i) EXPECT_EQ(game.goGuns[i]->activeSelf(), static_cast<int>(i) == gun);
        EXPECT_EQ(eng::Sky::material(), game.themes[static_cast<size_t>(theme)]);
        EXPECT_EQ(capture.containsError("game: stored currentSkin"), c.error);
        EXPECT_EQ(capture.containsError("game: stored currentGun"), c.error);
        EXPECT_EQ(capture.containsError("game: stored currentTheme"), c.error);
        // The engine belongs to the fixture and would outlive this case's folder, so it is taken
        // down before the folder goes at the end of the loop body.
        engine.reset();
    }
}

TEST_F(GameSceneFixture, TheFirstFrameRecordsTheRestPlacementsAndScalesTheCrosshair) {
    remote({{"CursorScale", 0.7}});
    bootGame();
    step();
    const GameManager& game = *GameManager::instance;
    EXPECT_EQ(game.crosshairPosition->transform().parent()->localScale(), glm::vec3(0.7f));
    ASSERT_TRUE(game.cameraDefaultParent);
    EXPECT_EQ(game.cameraDefaultParent->name(), "CameraRig");
    EXPECT_EQ(game.shipDefaulRot, game.shipObject->transform().localEulerAngles()) << "the rest of the hull the strikes shake";
    EXPECT_EQ(game.levelMoney, 0);
    EXPECT_EQ(game.lastShipHealth, 90);
}

TEST_F(GameSceneFixture, TheSetUpPlacesTheShipOnItsMarkerAndSeedsTheTally) {
    remote({{"level", R"({"level":[{"enemies":[{"type":"Plane","amount":5},{"type":"Bomber","amount":3},{"type":"Kamikaze","amount":2}]}]})"}});
    Save save;
    // The remote list holds a single level, so a count of 7 lies past its end. A level is still
    // set up, while the marker is looked up by the count itself.
    save.levelCount = 7;
    store(save);
    bootGame();
    GameManager& game = *GameManager::instance;
    const eng::Ref<MapLevelPoint> marker = MapManager::instance->GetLevelPoint(7);
    ASSERT_TRUE(marker);
    EXPECT_EQ(game.transform().position(), marker->transform().position());
    EXPECT_EQ(game.ingameWater->transform().parent(), nullptr);
    // The tally runs parallel to the required kills: the same templates at the same indices, with
    // the amounts starting at zero.
    ASSERT_EQ(game.killed.size(), 3u);
    const auto& required = *game.currentLevel->requiredKills;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(game.killed[i].targetPlane == required[i].targetPlane);
        EXPECT_EQ(game.killed[i].amount, 0);
    }
}

TEST_F(GameSceneFixture, StartingTheLevelReportsItAndGoesOnWhenTheReportFails) {
    Save save;
    save.levelCount = 3;
    store(save);
    bootGame();
    // A leftover amount is planted so that the zero below shows a reset and not merely the
    // starting value.
    GameManager::instance->levelMoney = 12;
    GameManager::instance->StartGame();
    EXPECT_TRUE(GameManager::instance->gameStarted);
    EXPECT_EQ(GameManager::instance->levelMoney, 0);
    ASSERT_EQ(sdk->analytics.count("levelStarted"), 1);
    EXPECT_EQ(sdk->analytics.records.back().level, 3);
    EXPECT_EQ(sdk->social.count("logAppEvent"), 1);

    reload();
    sdk->analytics.throwOn("levelStarted");
    // The first start has already logged one app event, so the record is cleared to let the zero
    // below speak for the second start alone.
    sdk->social.clearCalls();
    eng::LogCapture capture;
    GameManager::instance->StartGame();
    EXPECT_TRUE(GameManager::instance->gameStarted);
    EXPECT_TRUE(capture.containsError("game: level start report"));
    // One guard for both: the app event after a failed analytics call is skipped.
    EXPECT_EQ(sdk->social.count("logAppEvent"), 0);
}

}  // namespace
