#include "ui/UIManager.h"

#include "platform/core/SingleInstance.h"

void UIManager::awake() {
    if (!eng::claimSingleInstance(instance, this)) eng::destroy(this);
}

// TODO(issue 8): the start prompt, the mission texts, the target icons and the boss bar.
void UIManager::UpdateUI() {}

// TODO(issue 8): swap the start screen's controls for the HUD.
void UIManager::ShowGame() {}

// TODO(issue 8): the kill count, the skulls, the interstitial and the cross-promotion.
void UIManager::ShowVictory() {
    if (victory) victory->setActive(true);
}

// TODO(issue 8): the cross-promotion.
void UIManager::ShowFail() {
    if (defeat) defeat->setActive(true);
}
