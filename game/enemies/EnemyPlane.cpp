/*
 * Carries an enemy from spawn to removal and gives its subclasses the shared pieces of a flight.
 * Init starts the routines, start enters the enemy in the game manager's planes list, and update
 * checks whether it is past its entry point, out of part health or caught by the end of the game.
 * It leaves the list through kill, which tallies and pays, or through scaleOut and Passthrough,
 * which shrink and destroy it.
 */
#include "game/enemies/EnemyPlane.h"

#include <algorithm>

#include "game/enemies/EnemyKind.h"
#include "game/enemies/HitPart.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelEvents.h"
#include "game/flow/LoadManager.h"
#include "game/weapon/Bullet.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Rotation.h"
#include "platform/physics/RigidBody.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/Animator.h"
#include "platform/tween/Tweens.h"

namespace {

GameManager& game() { return *GameManager::instance; }
LoadManager& progress() { return *LoadManager::instance; }

void removeFrom(std::vector<eng::Ref<EnemyPlane>>& planes, const EnemyPlane* plane) {
    std::erase_if(planes, [plane](const eng::Ref<EnemyPlane>& p) { return p.getUnchecked() == plane; });
}

}  // namespace

void EnemyPlane::Init() {
    if (animator) animator->setEnabled(true);
    // startPoint is recorded only before the first frame: here it still holds the template's value.
    if (eng::MathUtil::sqrMagnitude(entryPoint) < 1e-10f) entryPoint = startPoint;
    // A pass-through enemy gets neither the flight nor the attack routine of its class; it just
    // crosses the scene.
    if (isPassThrought) {
        startRoutine(Passthrough());
        return;
    }
    startRoutine(planeBehaviour());
    startRoutine(enemyAttack());
}

void EnemyPlane::start() {
    speed *= progress().gameSpeedMultiplier;
    if (animator) animator->setEnabled(false);
    for (eng::Ref<HitPart>& part : hitParts) {
        if (part) part->connected = this;
    }
    GameManager& gm = game();
    if (gm.fallOffParticle && exploded) {
        for (eng::Transform* piece : exploded->transform().children()) {
            if (!piece->gameObject().getComponent<eng::RigidBody>()) continue;
            // Switched off before the particle is created under the same piece; the other way
            // round the new particle would be switched off as well.
            for (eng::Transform* child : piece->children()) child->gameObject().setActive(false);
            gm.fallOffParticle.instantiate(piece->position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), piece);
        }
    }
    gm.planes.push_back(this);
    registered_ = true;
    startPoint = transform().position();
    if (!isBoss) {
        const glm::vec3 d = gm.bombingPoint->transform().position() - entryPoint;
        transform().setRotation(eng::Rotation::lookRotation({d.x, 0.0f, d.z}));
    }
    // Called last, so that a subclass finds speed, startPoint, rotation and registration already
    // set.
    SideStart();
}

void EnemyPlane::update() {
    GameManager& gm = game();
    // With skipPlaneWaiting the head of the queue does not wait for its turn once the enemy ahead
    // of it in its wave is down: it jumps to its entry point.
    if (progress().skipPlaneWaiting && !passedEntry && nextPlane && nextPlane->isDead && isFirstLivePlane()) {
        // The running approach is ended first so it can't pull against the jump. Storing the jump
        // in tween lets entryApproach wait for it.
        eng::Tweens::killAll(transform());
        tween = eng::Tweens::move(transform(), entryPoint, 0.5f);
        passedEntry = true;
    }
    if (!passedEntry && glm::distance(transform().position(), entryPoint) < 10.0f) passedEntry = true;
    // A fixed turn per frame, not per second: the blur looks the same at any frame time.
    for (eng::Ref<eng::GameObject>& propeller : propellers) {
        if (propeller) propeller->transform().rotate({0.0f, 0.0f, 50.0f});
    }
    SideUpdate();
    // SideUpdate has run by now, so it still sees a part that has just lost its health. An enemy
    // with no hit parts has no health left by this test and is killed at its first update, so each
    // needs at least one.
    if (!hasPartHealthLeft() && !isDead) kill(true);
    // scaleOut takes the enemy off the list, so the inPlanes test keeps this from starting again
    // every frame.
    if (gm.gameOver && inPlanes()) scaleOut();
}

void EnemyPlane::kill(bool byPlayer) {
    GameManager& gm = game();
    removeFromPlanes();
    LevelEvents<EnemyKilled>::publish({progress().levelCount, false});
    if (byPlayer) {
        // One entry serves a class: its second kill raises amount from 1 to 2. A new entry points
        // at this enemy, and EnemyKind reads the class from it for later kills.
        auto entry = std::find_if(gm.killed.begin(), gm.killed.end(),
                                  [this](const DestroyAmount& e) { return EnemyKind::same(e.targetPlane, *this); });
        if (entry != gm.killed.end()) {
            entry->amount += 1;
        } else {
            gm.killed.push_back(DestroyAmount{EnemyRef(eng::Ref<EnemyPlane>(this)), 1});
        }
        gm.killConfirmed();
    }
    isDead = true;
    const glm::vec3 here = transform().position();
    if (exploded) {
        // Detached before the enemy is switched off below, or the wreck would vanish with it.
        exploded->transform().setParent(nullptr);
        exploded->setActive(true);
    }
    if (eng::GameObject* blast = eng::ObjectPool::instance ? eng::ObjectPool::instance->get("Big_Explosion") : nullptr) {
        blast->transform().setPosition(here);
        blast->setActive(true);
    }
    if (exploded) {
        for (eng::Transform* piece : exploded->transform().children()) {
            if (auto* body = piece->gameObject().getComponent<eng::RigidBody>()) {
                body->addExplosionForce(600.0f, here, 20.0f, 1.0f);
            }
        }
    }
    gameObject().setActive(false);
    gm.levelMoney += money;
}

void EnemyPlane::HitPartCollision(eng::GameObject&, const eng::Collision&) {}
void EnemyPlane::SideUpdate() {}
void EnemyPlane::SideStart() {}

eng::Routine EnemyPlane::enemyAttack() { co_await eng::nextFrame(); }
eng::Routine EnemyPlane::planeBehaviour() { co_await eng::nextFrame(); }

// Changes its argument: the enemy's position goes in front, so the first leg is counted too. From
// 0, a path of 30 and 50 becomes 0, 30, 50 and measures 50.
float EnemyPlane::pathDistance(std::vector<glm::vec3>& path) {
    path.insert(path.begin(), transform().position());
    float length = 0.0f;
    for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    return length;
}

// Flies to 200 past the bombing point along x, at the entry point's height and z, without waiting
// for the game to start.
eng::Routine EnemyPlane::Passthrough() {
    const glm::vec3 bombing = game().bombingPoint->transform().position();
    const glm::vec3 target{bombing.x + 200.0f, entryPoint.y, entryPoint.z};
    const float seconds = glm::distance(transform().position(), target) / speed;
    eng::Tween flight = eng::Tweens::move(transform(), target, seconds).setEase(eng::Ease::Linear);
    transform().lookAt(target);
    co_await flight.waitForCompletion();
    eng::Tweens::scale(transform(), 0.0f, 1.0f).onComplete([this] {
        removeFromPlanes();
        eng::destroy(&gameObject());
    });
}

eng::Routine EnemyPlane::waitForGame() {
    co_await eng::waitUntil([] { return GameManager::instance && GameManager::instance->gameStarted; });
}

eng::Routine EnemyPlane::entryApproach() {
    const float seconds = glm::distance(transform().position(), entryPoint) / speed;
    tween = eng::Tweens::move(transform(), entryPoint, seconds).setEase(eng::Ease::Linear);
    // Reads `tween` afresh each frame: the skip-waiting jump may have replaced it.
    co_await eng::waitUntil([this] { return !tween.isPlaying(); });
}

eng::Tween EnemyPlane::attackPath(std::vector<glm::vec3> waypoints) {
    // Copied because pathDistance adds a point. The legs are measured straight while the tween
    // curves through them, so the plane can fly slightly faster than speed.
    std::vector<glm::vec3> legs = waypoints;
    const float seconds = pathDistance(legs) / speed;
    tween = eng::Tweens::path(transform(), waypoints, seconds, eng::PathType::CatmullRom, 10)
                .setEase(eng::Ease::Linear)
                .setLookAhead(0.1f);
    return tween;
}

void EnemyPlane::scaleOut() {
    // Off the list at once, though the object lives 0.4 seconds more while it shrinks.
    removeFromPlanes();
    eng::Tweens::scale(transform(), 0.0f, 0.4f).onComplete([this] { eng::destroy(&gameObject()); });
}

void EnemyPlane::volley() {
    const Bullet* settings = bulletPrefab.prototypeComponent<Bullet>();
    if (!settings) return;
    for (const Guns& gun : guns) {
        if (!gun.gunPoint) continue;
        const eng::Transform& point = gun.gunPoint->transform();
        Bullet::fire(*settings, point.position(), point.rotation());
    }
}

void EnemyPlane::removeFromPlanes() {
    // The manager is tested here because game() dereferences it unchecked.
    if (GameManager::instance) removeFrom(game().planes, this);
}

bool EnemyPlane::hasPartHealthLeft() const {
    return std::any_of(hitParts.begin(), hitParts.end(),
                       [](const eng::Ref<HitPart>& part) { return part && part->PartHealth > 0.0f; });
}

bool EnemyPlane::isFirstLivePlane() const {
    for (const eng::Ref<EnemyPlane>& plane : game().planes) {
        // List order decides: dead or vanished planes are passed over and the first one left is
        // compared.
        if (plane && !plane->isDead) return plane.get() == this;
    }
    return false;
}

bool EnemyPlane::inPlanes() const {
    const auto& planes = game().planes;
    return std::any_of(planes.begin(), planes.end(),
                       [this](const eng::Ref<EnemyPlane>& p) { return p.getUnchecked() == this; });
}
