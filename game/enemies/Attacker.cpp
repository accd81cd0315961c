#include "game/enemies/Attacker.h"

#include "game/enemies/Bomb.h"
#include "game/enemies/FlightPaths.h"

namespace {

// The guns open up inside this band around the ship: too far they would miss, too close it pulls up.
constexpr float kFireFar = 100.0f;
constexpr float kFireNear = 40.0f;
constexpr float kDiveShort = 60.0f;    // the dive levels out this far before the ship
constexpr float kRunHeight = 25.0f;    // above the bombing point, before and after the pass
constexpr float kRunBeyond = 100.0f;   // how far past the ship the run ends
constexpr float kTurnAhead = 50.0f;    // a turning-back run starts by flying on this far
constexpr float kTurnWide = 200.0f;    // how far out to the side it swings on the way back
constexpr float kReleaseRange = 5.0f;  // the bomb goes when the fighter is this close over the ship
constexpr float kEscapeSpeed = 22.0f;

}  // namespace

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
            run.kill();
            FlightPaths::escapeClimb(*this, kEscapeSpeed, [this] { scaleOut(); });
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
        start = transform().position() + transform().forward() * kTurnAhead;
        waypoints.push_back(start);
    }
    const float height = b.y + kRunHeight;
    const glm::vec3 dive = FlightPaths::shortOf(start, b, kDiveShort);
    const glm::vec3 diveEnd{dive.x, height, dive.z};
    waypoints.push_back(diveEnd);
    waypoints.push_back(b);
    const glm::vec3 beyond = b + glm::normalize(diveEnd - b) * -kRunBeyond;
    const glm::vec3 runEnd{beyond.x, height, beyond.z};
    waypoints.push_back(runEnd);
    if (turnBack) {
        const glm::vec3 middle = (entryPoint + runEnd) * 0.5f;
        const float side = entryPoint.x >= 0.0f ? 1.0f : -1.0f;
        waypoints.push_back({middle.x, middle.y, entryPoint.z + kTurnWide * side});
        waypoints.push_back(entryPoint);
    }
    return waypoints;
}

bool Attacker::inFireBand() const {
    const float d = glm::distance(transform().position(), FlightPaths::bombingPoint());
    return d < kFireFar && d > kFireNear;
}

bool Attacker::overBombingPoint() const {
    return glm::distance(transform().position(), FlightPaths::bombingPoint()) < kReleaseRange;
}

void Attacker::releaseBomb() {
    for (const eng::Ref<Bomb>& carried : bomb) {
        if (carried && !carried->deployed) {
            carried->Deploy();
            completed = true;
            return;
        }
    }
}

