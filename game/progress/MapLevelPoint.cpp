#include "game/progress/MapLevelPoint.h"

#include <algorithm>
#include <cstdint>

#include "game/flow/LoadManager.h"

void MapLevelPoint::start() {
    if (!LoadManager::instance || !bonusIcon) return;
    const LoadManager& progress = *LoadManager::instance;
    // A counter at or past the bonus pace (the rewarded bonus sets it to 100) means the very next
    // level set up is the bonus: the icon goes there, never onto a level already behind the ship.
    const std::int64_t levelsToGo = std::max<std::int64_t>(std::int64_t{progress.bonusPerMission} - progress.bonusCounter, 0);
    if (mapId == progress.levelCount + levelsToGo) bonusIcon->setActive(true);
}
