/*
 * Flies a bombing run as a single path tween while a second routine watches the distance and
 * fires. planeBehaviour approaches the entry point, starts the path from runWaypoints, then waits
 * until the plane is over the bombing point or the level is lost; the first releases a bomb, the
 * second swaps the path for an escape climb.
 */
#include "game/enemies/Attacker.h"

#include "game/enemies/Bomb.h"
#include "game/enemies/FlightPaths.h"

eng::Routine Attacker::enemyAttack() {
    for (;;) {
        if (inFireBand()) {
            volley();
            co_await eng::waitSeconds(1.0f / fireRate);
        }
        co_await eng::nextFrame();
    }
}

eng::Routine Attacker::planeBehaviour() {
    co_await waitForGame();
    for (;;) {
        transform().lookAt(entryPoint + transform().forward());
        co_await entryApproach();

        eng::Tween run = attackPath(runWaypoints());
        run.onComplete([this] { scaleOut(); });
        co_await eng::waitUntil([this] { return overBombingPoint() || FlightPaths::levelLost(); });
        if (FlightPaths::levelLost()) {
            // The path is stopped before the climb starts, so that two tweens don't move the plane
            // at once.
            run.kill();
            FlightPaths::escapeClimb(*this, tuning.escape, tuning.escapeSpeed, [this] { scaleOut(); });
            co_return;
        }
        releaseBomb();

        co_await run.waitForCompletion();
        firstAproach = false;
    }
}

std::vector<glm::vec3> Attacker::runWaypoints() const {
    const glm::vec3 b = FlightPaths::bombingPoint();
    std::vector<glm::vec3> waypoints;
    glm::vec3 start = entryPoint;
    if (turnBack) {
        start = transform().position() + transform().forward() * tuning.turnAhead;
        waypoints.push_back(start);
    }
    const float height = b.y + tuning.runHeight;
    const glm::vec3 dive = FlightPaths::shortOf(start, b, tuning.diveShort);
    const glm::vec3 diveEnd{dive.x, height, dive.z};
    waypoints.push_back(diveEnd);
    waypoints.push_back(b);
    // Continues the line from the dive's end through the bombing point. If that end is 40 out and
    // 30 above, a runBeyond of 100 gives 80 out on the far side and 60 below; the 80 is kept and
    // the height is replaced next.
    const glm::vec3 beyond = b + glm::normalize(diveEnd - b) * -tuning.runBeyond;
    const glm::vec3 runEnd{beyond.x, height, beyond.z};
    waypoints.push_back(runEnd);
    if (turnBack) {
        const glm::vec3 middle = (entryPoint + runEnd) * 0.5f;
        // With a positive turnWide, an entry point at x = -200 swings the return toward smaller z,
        // one at x = 0 or more toward larger z.
        const float side = entryPoint.x >= 0.0f ? 1.0f : -1.0f;
        waypoints.push_back({middle.x, middle.y, entryPoint.z + tuning.turnWide * side});
        waypoints.push_back(entryPoint);
    }
    return waypoints;
}

bool Attacker::inFireBand() const {
    const float d = glm::distance(transform().position(), FlightPaths::bombingPoint());
    return d < tuning.fireFar && d > tuning.fireNear;
}

bool Attacker::overBombingPoint() const {
    return glm::distance(transform().position(), FlightPaths::bombingPoint()) < tuning.releaseRange;
}

void Attacker::releaseBomb() {
    // One bomb goes per call, and completed is set only when one does.
    for (const eng::Ref<Bomb>& carried : bomb) {
        if (carried && !carried->deployed) {
            carried->Deploy();
            completed = true;
            return;
        }
    }
}

