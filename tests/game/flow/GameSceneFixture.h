// A headless run of the real loader and game scenes for one test: a data folder of its own, recording
// stand-ins for the outside services, remote settings as the test gives them, frames stepped by hand.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/GameTuning.h"
#include "content/scenes/Scenes.h"
#include "game/flow/GameManager.h"
#include "game/flow/LoadManager.h"
#include "game/flow/Save.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Screen.h"
#include "platform/input/ScriptedInput.h"
#include "platform/sdk/RecordingSdk.h"
#include "platform/sdk/RemoteSettings.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Json.h"
#include "platform/storage/PreferencesStore.h"
#include "tests/platform/storage/TempFolder.h"

namespace test {

class GameSceneFixture : public ::testing::Test {
protected:
    static constexpr int kBootFrames = 120;

    void SetUp() override {
        eng::DataFolder::setCurrent(folder.dataFolder());
        eng::RemoteSettings::setCurrent(eng::RemoteSettings());
        eng::Layers::reset();
        eng::Screen::setSize(1080, 2340);
        eng::Screen::setResolution(0, 0);
        eng::Random::seed(1);
        sdk = std::make_unique<eng::RecordingSdk>();
        engine = std::make_unique<eng::Engine>();
        content::registerScenes(*engine);
    }
    void TearDown() override {
        engine.reset();
        sdk.reset();
        eng::RemoteSettings::resetCurrent();
    }

    // Remote settings as a JSON object, before the game reads them.
    void remote(const eng::JsonValue& values) { eng::RemoteSettings::setCurrent(eng::RemoteSettings(values)); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->step();
    }

    // Straight into the game scene, as the loader would leave it: the level set up.
    void bootGame(const char* scene = content::tuning::kGameScene) {
        engine->scenes().loadSceneNow(scene);
        step();
        ASSERT_TRUE(LoadManager::instance);
        ASSERT_TRUE(GameManager::instance);
        ASSERT_TRUE(GameManager::instance->currentLevel);
    }

    // The restart of the screens: the scene again, the progress read again, the next level set up.
    void reload() {
        const int loads = engine->scenes().loadsCompleted();
        LoadManager::instance->startRoutine(LoadManager::instance->NextLevel());
        for (int i = 0; i < kBootFrames && engine->scenes().loadsCompleted() == loads; ++i) step();
        step(2);
    }

    // The program stops between two frames, without any screen finishing: what it had not written to
    // disk is gone. A new engine and stand-ins start on the same data folder, the scene not yet loaded.
    void quitAndRelaunch() {
        TearDown();
        // The preferences are read from the file again, as a new process would read them.
        eng::DataFolder::setCurrent(elsewhere.dataFolder());
        eng::PreferencesStore::current();
        eng::DataFolder::setCurrent(folder.dataFolder());
        SetUp();
    }

    // The pointer, axis and keys from now on come from the test's script, not the live devices.
    eng::ScriptedInput& scriptInput() {
        auto source = std::make_unique<eng::ScriptedInput>();
        eng::ScriptedInput& script = *source;
        engine->input().setSource(std::move(source));
        return script;
    }

    eng::PreferencesStore& prefs() { return eng::PreferencesStore::current(); }

    Save storedSave() {
        Save save;
        EXPECT_TRUE(eng::Json::read(prefs().getString("save"), save));
        return save;
    }

    void store(const Save& save, int bonusCounter = 0) {
        prefs().setString("save", eng::Json::write(save));
        prefs().setInt("bonuscounter", bonusCounter);
        ASSERT_TRUE(prefs().commit());
    }

    eng::test::TempFolder folder;
    eng::test::TempFolder elsewhere;
    std::unique_ptr<eng::RecordingSdk> sdk;
    std::unique_ptr<eng::Engine> engine;
};

}  // namespace test
