/*
 * Checks that the how-to-play panel shows until the first level starts, and is hidden after
 * loading a save with one level won.
 */
#include "ui/UIFirstRunHint.h"

#include <gtest/gtest.h>

#include "tests/game/flow/GameSceneFixture.h"

namespace {

class UIFirstRunHintTest : public test::GameSceneFixture {
protected:
    // Looked up on each call, so that after the reload it finds the new scene's panel.
    eng::GameObject* panel() { return engine->findObjectOfType<UIFirstRunHint>()->panel.get(); }
};

TEST_F(UIFirstRunHintTest, TheFirstLevelShowsHowToPlayUntilItStartsAndLaterLevelsDoNot) {
    bootGame();
    step();
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(panel()->activeInHierarchy());
    GameManager::instance->StartGame();
    step();
    EXPECT_FALSE(panel()->activeInHierarchy());

    Save won = storedSave();
    won.levelCount = 1;
    store(won);
    reload();
    EXPECT_FALSE(panel()->activeInHierarchy());
}

}  // namespace
