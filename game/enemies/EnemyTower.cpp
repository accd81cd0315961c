/*
 * Three routines share the `placed_` flag: Place sets it once a spot is free, and the aiming and
 * firing routines wait for the game and then for the flag. Aiming turns the mounts the gun points
 * hang from, while each volley works out its own direction from muzzle to ship. onDisable reads
 * `isDead`, so a death must set it before the object is disabled.
 */
#include "game/enemies/EnemyTower.h"

#include <cmath>
#include <vector>

#include "game/enemies/EnemyKind.h"
#include "game/enemies/HitPart.h"
#include "game/flow/GameManager.h"
#include "game/weapon/Bullet.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Rotation.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr float kDegreesToRadians = 0.017453292f;

// Yields the origin when the game or the ship is gone, so callers need no null test.
glm::vec3 shipPosition() {
    GameManager* game = GameManager::instance.get();
    return game && game->shipObject ? game->shipObject->transform().position() : glm::vec3(0.0f);
}

}  // namespace

void EnemyTower::SideStart() { startRoutine(Place()); }

eng::Routine EnemyTower::Place() {
    for (;;) {
        eng::Log::info("seraching");
        const int degrees = eng::Random::global().range(tuning.arcFrom, tuning.arcTo);
        const float radians = static_cast<float>(degrees) * kDegreesToRadians;
        // The arc lies on the world axes, not the ship's heading, at the ship's height: 90 degrees
        // at distance 100 gives the ship's position plus (0, 0, 100).
        const glm::vec3 spot = shipPosition() + glm::vec3(std::cos(radians), 0.0f, std::sin(radians)) * distanceFromPlayer;
        entryPoint = spot;
        if (!spotTaken(spot)) {
            transform().setPosition(spot);
            // Detached only after the move: as a child the ground travels to the spot with the
            // tower.
            if (ground) ground->transform().setParent(nullptr);
            placed_ = true;
            co_return;
        }
        eng::Log::info("place full");
        // Without this yield a full arc would keep the loop spinning inside a single frame.
        co_await eng::nextFrame();
    }
}

bool EnemyTower::spotTaken(const glm::vec3& spot) const {
    // A tower placed earlier in this frame has moved its parts since the last physics step.
    eng::Physics::syncTransforms();
    // A mask of the tower's own layer alone: layer 8 gives 256.
    const std::uint32_t layer = 1u << static_cast<std::uint32_t>(gameObject().layer());
    for (eng::Collider* collider : eng::Physics::overlapCapsule(spot, spot + glm::vec3(0.0f, tuning.spotHeight, 0.0f), tuning.spotRadius, layer)) {
        const HitPart* part = collider->gameObject().getComponent<HitPart>();
        // The tower's own parts must not count, or it could reject a spot because of itself.
        if (!part || !part->connected || part->connected.get() == this) continue;
        if (EnemyKind::same(*part->connected, *this)) return true;
    }
    return false;
}

eng::Routine EnemyTower::planeBehaviour() {
    co_await waitForGame();
    co_await eng::waitUntil([this] { return placed_; });
    for (;;) {
        glm::vec3 look = shipPosition() - transform().position();
        // Dropping the height keeps the mounts level: (30, -12, 40) becomes (30, 0, 40).
        look.y = 0.0f;
        const glm::quat facing = eng::Rotation::lookRotation(look);
        for (const Guns& gun : guns) {
            if (!gun.gunPoint) continue;
            if (eng::Transform* turret = gun.gunPoint->transform().parent()) turret->setRotation(facing);
        }
        co_await eng::nextFrame();
    }
}

eng::Routine EnemyTower::enemyAttack() {
    float timer = attackTime;
    co_await waitForGame();
    // One brought in during play stands on its spot before it opens fire.
    co_await eng::waitUntil([this] { return placed_; });
    for (;;) {
        canfire = true;
        // A frame's time per shot, not the time waited: a spell lasts about attackTime / frame time shots.
        timer -= eng::Time::deltaTime();
        // With attackTime 0.05 and 0.02 s frames the timer runs 0.03, 0.01, -0.01: two volleys,
        // then the pause. The volley after the pause opens the next spell on a full timer.
        if (timer < 0.0f) {
            canfire = false;
            timer = attackTime;
            co_await eng::waitSeconds(waitTime);
            canfire = true;
        }
        fireVolley();
        co_await eng::waitSeconds(1.0f / fireRate);
    }
}

void EnemyTower::fireVolley() {
    const Bullet* settings = bulletPrefab.prototypeComponent<Bullet>();
    if (!settings) return;
    const glm::vec3 ship = shipPosition();
    for (const Guns& gun : guns) {
        if (!gun.gunPoint) continue;
        const glm::vec3 from = gun.gunPoint->transform().position();
        // Aimed from each muzzle separately, height included, so the guns converge on the ship
        // although their mounts stay level.
        Bullet::fire(*settings, from, eng::Rotation::lookRotation(ship - from));
    }
}

void EnemyTower::onDisable() {
    // Taken away at the end of a level without dying, the tower leaves its ground as it stood.
    if (!isDead || !ground) return;
    eng::Transform& patch = ground->transform();
    const eng::Ref<eng::GameObject> sinking = ground;
    const float shrinkSeconds = tuning.shrinkSeconds;
    // The callback captures copies, not the tower, which may be gone by then, and tests the ground
    // again before shrinking it.
    eng::Tweens::moveY(patch, patch.position().y - tuning.sinkDepth, tuning.sinkSeconds).onComplete([sinking, shrinkSeconds] {
        if (sinking) eng::Tweens::scale(sinking->transform(), 0.0f, shrinkSeconds);
    });
    eng::Tweens::shakeRotation(patch, tuning.sinkSeconds, tuning.shakeDegrees, tuning.shakeVibrato, tuning.shakeRandomness, true);
}
