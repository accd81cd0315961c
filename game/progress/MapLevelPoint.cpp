#include "game/progress/MapLevelPoint.h"

#include "game/flow/LoadManager.h"

void MapLevelPoint::start() {
    if (!LoadManager::instance || !bonusIcon) return;
    const LoadManager& progress = *LoadManager::instance;
    if (mapId == progress.levelCount + progress.bonusPerMission - progress.bonusCounter) bonusIcon->setActive(true);
}
