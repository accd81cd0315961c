/*
 * Brings the boat in by stages: a path tween to the entry point, then a final approach by agent
 * or, failing that, by a straight tween, then an endless loop that keeps the turrets facing the
 * ship. The separate attack routine idles until arrived is set and then fires volleys. Aim and
 * range checks ask for the ship's position afresh, so they follow it if it moves.
 */
#include "game/enemies/EnemyBoat.h"

#include <vector>

#include "game/enemies/FlightPaths.h"
#include "game/flow/GameManager.h"
#include "game/weapon/Bullet.h"
#include "platform/core/Log.h"
#include "platform/core/Rotation.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/tween/Tweens.h"

namespace {

// Falls back to the origin when there is no ship, so callers need no check of their own.
glm::vec3 shipPosition() {
    GameManager* game = GameManager::instance.get();
    return game && game->shipObject ? game->shipObject->transform().position() : glm::vec3(0.0f);
}

// Facing the ship across the water, whatever the heights.
glm::quat facingShipFrom(const glm::vec3& from) {
    glm::vec3 look = shipPosition() - from;
    look.y = 0.0f;
    return eng::Rotation::lookRotation(look);
}

}  // namespace

void EnemyBoat::SideStart() {
    if (agent) agent->setEnabled(false);
    glm::vec3 here = transform().position();
    // Height comes first: the surface is looked for only within snapDistance, so the point should
    // already be near the water. When nothing is found the boat keeps this height.
    here.y = shipPosition().y;
    transform().setPosition(here);
    entryPoint.y = here.y;
    if (const auto onWater = eng::NavMesh::samplePosition(here, tuning.snapDistance)) transform().setPosition(*onWater);
    if (const auto onWater = eng::NavMesh::samplePosition(entryPoint, tuning.snapDistance)) entryPoint = *onWater;
}

eng::Routine EnemyBoat::planeBehaviour() {
    co_await waitForGame();
    // A boat brought in during play is on the water, at its first frame, before it plans its route.
    co_await eng::waitUntil([this] { return isRegistered(); });
    eng::Log::info("ship start");
    transform().setRotation(facingShipFrom(transform().position()));

    const glm::vec3 from = transform().position();
    const eng::NavPath route = eng::NavMesh::calculatePath(from, entryPoint);
    // A route cut short, or none at all, is sailed straight.
    std::vector<glm::vec3> waypoints = route.status == eng::NavPathStatus::Complete
                                           ? route.corners
                                           : std::vector<glm::vec3>{from, entryPoint};
    // pathDistance puts the boat's position in front of the list it is given, so it gets a copy
    // and the tween keeps the real corners. When the route already begins at that position the
    // extra leg is 0: corners at 0, 30 and 70 with a speed of 10 still take 7 seconds.
    std::vector<glm::vec3> legs = waypoints;
    const float seconds = pathDistance(legs) / speed;
    const eng::Tween sailing =
        eng::Tweens::path(transform(), waypoints, seconds, eng::PathType::Linear, tuning.pathResolution).setLookAhead(tuning.lookAhead);
    co_await eng::waitUntil([sailing] { return !sailing.isPlaying(); });
    passedEntry = true;

    const glm::vec3 ship = shipPosition();
    const auto nearShip = eng::NavMesh::samplePosition(ship, tuning.snapDistance);
    // The agent takes the last leg only if there is surface near the ship and the boat itself is
    // on it; otherwise the straight run does.
    if (nearShip && agent && agent->isOnNavMesh()) {
        agent->setEnabled(true);
        eng::Log::info("ship hit");
        agent->setDestination(*nearShip);
    } else {
        straightApproach();
    }

    co_await eng::waitUntil([this] { return glm::distance(transform().position(), shipPosition()) < tuning.firingDistance; });
    arrived = true;
    eng::Log::info("Destination arrived");
    for (;;) {
        // The turrets face the ship from the boat's own position, so all of them stay parallel.
        const glm::quat facing = facingShipFrom(transform().position());
        for (const Guns& gun : guns) {
            if (!gun.gunPoint) continue;
            // The turret is the gun point's parent. Its world rotation is set, so the boat's own
            // heading doesn't matter.
            if (eng::Transform* turret = gun.gunPoint->transform().parent()) turret->setRotation(facing);
        }
        co_await eng::nextFrame();
    }
}

void EnemyBoat::straightApproach() {
    if (agent) agent->setEnabled(false);
    const glm::vec3 here = transform().position();
    const glm::vec3 ship = shipPosition();
    // The target takes the boat's own height, so the run stays level.
    const glm::vec3 target = FlightPaths::shortOf(here, {ship.x, here.y, ship.z}, tuning.firingDistance);
    const float seconds = glm::distance(here, target) / speed;
    eng::Tweens::move(transform(), target, seconds)
        .setEase(eng::Ease::Linear)
        .onUpdate([this] {
            eng::Transform& self = transform();
            self.setRotation(eng::Rotation::slerp(self.rotation(), facingShipFrom(self.position()), tuning.turnShare));
            if (agent && !agent->enabled() && agent->isOnNavMesh()) agent->setEnabled(true);
        })
        .onComplete([this] { arrived = true; });
}

eng::Routine EnemyBoat::enemyAttack() {
    for (;;) {
        if (arrived) {
            fireVolley();
            co_await eng::waitSeconds(1.0f / fireRate);
        }
        co_await eng::nextFrame();
    }
}

void EnemyBoat::fireVolley() {
    const Bullet* settings = bulletPrefab.prototypeComponent<Bullet>();
    // A template without a Bullet gives no settings, and the volley is skipped.
    if (!settings) return;
    // One heading for the whole volley: every round flies parallel, each from its own gun point.
    const glm::vec3 aim = shipPosition() - glm::vec3(0.0f, tuning.aimBelow, 0.0f);
    const glm::quat toward = eng::Rotation::lookRotation(aim - transform().position());
    for (const Guns& gun : guns) {
        if (gun.gunPoint) Bullet::fire(*settings, gun.gunPoint->transform().position(), toward);
    }
}
