/*
 * Polls the saved key count each frame and swaps the icons' sprites only when it differs from the
 * count last shown.
 */
#include "ui/chest/UIKey.h"

#include "game/flow/LoadManager.h"

void UIKey::awake() {
    showIcons(0);
    key = -1;
}

void UIKey::start() { SetKeys(); }

void UIKey::update() {
    if (key >= 0 && LoadManager::instance && key != LoadManager::instance->collectedKey) SetKeys();
}

void UIKey::SetKeys() {
    key = LoadManager::instance ? LoadManager::instance->collectedKey : 0;
    showIcons(key);
}

void UIKey::showIcons(std::int32_t lit) {
    for (size_t i = 0; i < imgKey.size(); ++i) {
        // With lit 2, icons 0 and 1 take sprKey[1].
        if (imgKey[i]) imgKey[i]->sprite = sprKey[static_cast<std::int32_t>(i) < lit ? 1 : 0];
    }
}
