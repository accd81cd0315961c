/*
 * Boots the loader scene by itself and checks what it sets going outside the game: the social and
 * attribution SDKs, and the pause while social screens are up. The fixture puts fresh desktop
 * state in place, loads the scene and steps one frame, so each test starts with the SDK calls
 * already made. The tests then read the captured log and the SDK's own state.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/GameTuning.h"
#include "content/scenes/Scenes.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/sdk/DesktopSocial.h"
#include "platform/sdk/RemoteSettings.h"
#include "platform/sdk/Sdk.h"
#include "platform/storage/DataFolder.h"
#include "tests/platform/storage/TempFolder.h"

namespace {

// The loader scene as the game starts it, with the desktop stand-ins the app puts in place.
class LoaderSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The data folder, settings, layers and SDKs are shared statics, so they are replaced
        // before the engine and its scene can read them.
        eng::DataFolder::setCurrent(folder.dataFolder());
        eng::RemoteSettings::setCurrent(eng::RemoteSettings());
        eng::Layers::reset();
        eng::Sdk::reset();
        engine = std::make_unique<eng::Engine>();
        content::registerScenes(*engine);
        engine->scenes().loadSceneNow(content::tuning::kLoaderScene);
        engine->step();
    }
    void TearDown() override {
        engine.reset();
        eng::Sdk::reset();
        eng::RemoteSettings::resetCurrent();
    }

    eng::test::TempFolder folder;
    // As a member it exists before SetUp runs, so the lines logged during the scene's load are
    // caught too.
    eng::LogCapture capture;
    std::unique_ptr<eng::Engine> engine;
};

TEST_F(LoaderSceneTest, TheFirstSceneStartsTheSocialAndAttributionSdks) {
    for (const char* line : {"sdk: social SDK initialised for app deckgun-desktop",
                             "SDKManager: social SDK started with app id deckgun-desktop",
                             "sdk: social app deckgun-desktop activated",
                             "sdk: attribution started (production, log level verbose)"}) {
        EXPECT_TRUE(capture.contains(line)) << line;
    }
    EXPECT_TRUE(eng::Sdk::social().isInitialized());
}

TEST_F(LoaderSceneTest, GameTimeStandsStillWhileTheSocialScreensCoverTheGame) {
    auto& social = dynamic_cast<eng::DesktopSocial&>(eng::Sdk::social());
    social.setGameShown(false);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    // Time is read after the cover goes up; thirty frames at a scale of 0 must then add exactly
    // nothing.
    const double before = eng::Time::time();
    for (int frame = 0; frame < 30; ++frame) engine->step();
    EXPECT_EQ(eng::Time::time(), before) << "no game time passes while covered";
    social.setGameShown(true);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_TRUE(capture.contains("sdk: social screens cover the game"));
}

}  // namespace
