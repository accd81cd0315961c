/*
 * Keeps a level badge one ahead of levelCount, checking each frame but rewriting the text only
 * when the number has changed.
 */
#include "ui/path/UIPath.h"

#include <string>

#include "game/flow/LoadManager.h"

void UIPath::start() { SetPath(); }

void UIPath::update() {
    if (level >= 0 && LoadManager::instance && level != LoadManager::instance->levelCount + 1) SetPath();
}

void UIPath::SetPath() {
    level = (LoadManager::instance ? LoadManager::instance->levelCount : 0) + 1;
    if (lblLevel) lblLevel->setText("LEVEL " + std::to_string(level));
}
