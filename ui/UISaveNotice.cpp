/*
 * Copies LoadManager's saveFailed onto the panel each frame; without a LoadManager the panel is
 * hidden.
 */
#include "ui/UISaveNotice.h"

#include "game/flow/LoadManager.h"
#include "platform/core/GameObject.h"

void UISaveNotice::update() {
    if (!panel) return;
    const bool failed = LoadManager::instance && LoadManager::instance->saveFailed;
    if (panel->activeSelf() != failed) panel->setActive(failed);
}
