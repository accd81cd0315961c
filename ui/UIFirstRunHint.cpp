/*
 * Works out afresh each frame whether the panel belongs on screen and touches it only on a change;
 * without a LoadManager it stays hidden, without a GameManager the level counts as not started.
 */
#include "ui/UIFirstRunHint.h"

#include "game/flow/GameManager.h"
#include "game/flow/LoadManager.h"
#include "ui/UIManager.h"

void UIFirstRunHint::update() {
    if (!panel) return;
    const LoadManager* progress = LoadManager::instance.get();
    const GameManager* game = GameManager::instance.get();
    const UIManager* screens = UIManager::instance.get();
    const bool shopOpen = screens && screens->shop && screens->shop->activeSelf();
    const bool firstLevel = progress && progress->levelCount == 0 && !(game && game->gameStarted) && !shopOpen;
    if (panel->activeSelf() != firstLevel) panel->setActive(firstLevel);
}
