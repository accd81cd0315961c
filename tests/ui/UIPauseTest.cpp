/*
 * Drives the pause screen in a booted game scene, by the P key and by its own button handlers, and
 * checks the pause flag, the time scale, the sound and which parts are visible. Pausing works only
 * between StartGame and the end of the level, so the tests try it outside those bounds as well.
 */
#include "ui/UIPause.h"

#include <gtest/gtest.h>

#include "game/flow/GamePause.h"
#include "game/progress/Settings.h"
#include "platform/audio/AudioListener.h"
#include "platform/input/ScriptedInput.h"
#include "tests/game/flow/GameSceneFixture.h"

namespace {

class UIPauseTest : public test::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        input = &scriptInput();
        bootGame();
    }
    // Press and release fall in separate frames, so a second call counts as a new press and
    // toggles the pause back.
    void pressP() {
        input->keyDown(eng::Key::P);
        step();
        input->keyUp(eng::Key::P);
        step();
    }
    UIPause& pause() { return *UIPause::instance; }

    eng::ScriptedInput* input = nullptr;
};

TEST_F(UIPauseTest, PStopsTheBattleAndBringsItBackWhereItWas) {
    GameManager* game = GameManager::instance.get();
    pressP();  // on the start screen there is nothing to pause
    EXPECT_FALSE(GamePause::isPaused());
    EXPECT_FALSE(pause().pauseButton->activeSelf());

    game->StartGame();
    step();
    EXPECT_TRUE(pause().pauseButton->activeSelf());
    pressP();
    EXPECT_TRUE(GamePause::isPaused());
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_TRUE(pause().screen->activeSelf());
    EXPECT_FALSE(pause().pauseButton->activeSelf());

    // Paused, a drag neither turns the turret nor fires.
    const glm::quat aim = game->targetRotator->transform().rotation();
    input->pointerDown(540, 1170);
    step();
    input->pointerMove(900, 1400);
    step(5);
    EXPECT_EQ(game->targetRotator->transform().rotation(), aim);
    EXPECT_FALSE(game->shot);
    input->pointerUp(900, 1400);

    pressP();
    EXPECT_FALSE(GamePause::isPaused());
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FALSE(pause().screen->activeSelf());
}

TEST_F(UIPauseTest, TheButtonPausesAndTheScreensSwitchSilencesTheGame) {
    GameManager::instance->StartGame();
    step();
    pause().OnClickPause();
    EXPECT_TRUE(GamePause::isPaused());
    pause().OnClickSound();
    EXPECT_FALSE(Settings::instance->settings.sound);
    // The volume is read with no step between, so the switch must act at once even while time
    // stands still.
    EXPECT_EQ(eng::AudioListener::volume(), 0.0f);
    pause().OnClickResume();
    EXPECT_FALSE(GamePause::isPaused());
    // A level that has ended cannot be paused.
    GameManager::instance->gameOver = true;
    pause().OnClickPause();
    EXPECT_FALSE(GamePause::isPaused());
}

}  // namespace
