#include "game/progress/MapPath.h"

#include "game/flow/GameManager.h"
#include "game/flow/LoadManager.h"

void MapPath::start() {
    if (!LoadManager::instance) return;
    // A level with a sea of its own keeps the map's surfaces as they are until the victory.
    if (GameManager::instance && GameManager::instance->ingameWater) return;
    const bool useNew = LoadManager::instance->newWater;
    if (newWater) newWater->setActive(useNew);
    if (mainWater) mainWater->setActive(!useNew);
}

void MapPath::update() {
    if (!pathRenderer) return;
    const bool won = GameManager::instance && GameManager::instance->currentLevel &&
                     GameManager::instance->currentLevel->completed;
    const bool shown = won && LoadManager::instance && LoadManager::instance->progressionMapEnabled;
    eng::GameObject& line = pathRenderer->gameObject();
    if (line.activeSelf() != shown) line.setActive(shown);
}
