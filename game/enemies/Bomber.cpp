/*
 * Flies one pass at the height of the entry point and drops the load one bomb at a time. A single
 * routine approaches, starts the path and waits for the target or a lost level, which ends the
 * pass in an escape climb with no bomb released.
 */
#include "game/enemies/Bomber.h"

#include "game/enemies/Bomb.h"
#include "game/enemies/FlightPaths.h"

eng::Routine Bomber::planeBehaviour() {
    co_await waitForGame();
    transform().lookAt(entryPoint);
    co_await entryApproach();

    eng::Tween run = attackPath(runWaypoints());
    run.onComplete([this] { scaleOut(); });
    co_await eng::waitUntil([this] { return overBombingPoint() || FlightPaths::levelLost(); });
    if (FlightPaths::levelLost()) {
        run.kill();
        FlightPaths::escapeClimb(*this, tuning.escape, speed, [this] { scaleOut(); });
        co_return;
    }
    co_await releaseBombs();

    co_await run.waitForCompletion();
    firstAproach = false;
}

std::vector<glm::vec3> Bomber::runWaypoints() const {
    const glm::vec3 b = FlightPaths::bombingPoint();
    const glm::vec3 beyond = b + glm::normalize(entryPoint - b) * -tuning.runBeyond;
    return {{b.x, entryPoint.y, b.z}, {beyond.x, entryPoint.y, beyond.z}};
}

bool Bomber::overBombingPoint() const {
    // Height is left out because the pass stays at entry height: flying 80 above the point, the
    // full distance would never fall below 80.
    const glm::vec3 offset = transform().position() - FlightPaths::bombingPoint();
    return glm::length(glm::vec2(offset.x, offset.z)) < tuning.releaseRange;
}

eng::Routine Bomber::releaseBombs() {
    std::vector<eng::Ref<Bomb>> load;
    for (const eng::Ref<Bomb>& carried : bomb) {
        if (carried && !carried->deployed) load.push_back(carried);
    }
    if (load.empty()) co_return;
    completed = true;
    for (const eng::Ref<Bomb>& next : load) {
        // The gap comes before each bomb, so three bombs with a gap of 0.5 fall at 0.5, 1 and 1.5
        // seconds. The reference is tested again afterwards, as the bomb may have gone meanwhile.
        co_await eng::waitSeconds(tuning.releaseGap);
        if (next && !next->deployed) next->Deploy();
    }
}
