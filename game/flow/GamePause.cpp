/*
 * Pausing saves the time scale before zeroing it; a repeated Pause returns early, so the saved
 * scale is not overwritten with the paused 0.
 */
#include "game/flow/GamePause.h"

#include "game/flow/GameManager.h"
#include "platform/core/Time.h"

bool GamePause::Pause() {
    GameManager* game = GameManager::instance.get();
    if (paused) return true;
    if (!game || !game->gameStarted || game->gameOver) return false;
    scaleBefore = eng::Time::timeScale();
    eng::Time::setTimeScale(0.0f);
    game->shot = false;
    paused = true;
    return true;
}

void GamePause::Resume() {
    if (!paused) return;
    paused = false;
    eng::Time::setTimeScale(scaleBefore);
}
