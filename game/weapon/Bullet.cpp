/*
 * Runs a pooled bullet through its whole flight. A firer gets it inactive from take and sets it
 * up; activation runs onEnable, which fixes its layer and readies its body. Then update drives it
 * forward until a collision or its range ends the flight in burst, which leaves a puff and
 * deactivates it. The same object is used again, so onEnable and onDisable must reset what a
 * flight leaves behind.
 */
#include "game/weapon/Bullet.h"

#include "game/enemies/EnemyPlane.h"
#include "game/enemies/HitPart.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelEvents.h"
#include "game/flow/LoadManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/physics/RigidBody.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/TrailRenderer.h"

namespace {

int levelNumber() { return LoadManager::instance ? LoadManager::instance->levelCount : 0; }

}  // namespace

Bullet* Bullet::take(const Bullet& settings, const glm::vec3& position, const glm::quat& rotation) {
    eng::GameObject* copy = eng::ObjectPool::instance ? eng::ObjectPool::instance->get("Bullet") : nullptr;
    // Without a pool, a free object or a Bullet on it, the result is null, and callers must check
    // for that.
    Bullet* bullet = copy ? copy->getComponent<Bullet>() : nullptr;
    if (!bullet) return nullptr;
    copy->transform().setPositionAndRotation(position, rotation);
    if (bullet->trail && settings.trail) {
        bullet->trail->time = settings.trail->time;
        bullet->trail->startWidth = settings.trail->startWidth;
        bullet->trail->endWidth = settings.trail->endWidth;
    }
    bullet->isEnemy = settings.isEnemy;
    bullet->bulletDamage = settings.bulletDamage;
    bullet->bulletSpeed = settings.bulletSpeed;
    bullet->explosionRange = settings.explosionRange;
    bullet->startpos = position;
    return bullet;
}

Bullet* Bullet::fire(const Bullet& settings, const glm::vec3& position, const glm::quat& rotation) {
    Bullet* bullet = take(settings, position, rotation);
    if (bullet) bullet->gameObject().setActive(true);
    return bullet;
}

void Bullet::onEnable() {
    // Range is measured from where the bullet is activated, so a firer may still move it after
    // take has set startpos.
    startpos = transform().position();
    if (rigidbody) {
        rigidbody->setVelocity(glm::vec3(0.0f));
        rigidbody->setAngularVelocity(glm::vec3(0.0f));
    }
    // isEnemy must be set before activation, because the layer and the player's range are chosen
    // only here.
    if (isEnemy) {
        gameObject().setLayer(eng::Layers::nameToLayer("EnemyBullet"));
    } else {
        gameObject().setLayer(eng::Layers::nameToLayer("Bullet"));
        // The player's reach is the targeting range, whatever the template says.
        if (GameManager::instance) explosionRange = GameManager::instance->shotRange + 50.0f;
    }
    // Undoes the parked state set in onDisable: the body must stop being kinematic for the
    // velocity set in update to carry it.
    if (rigidbody) {
        rigidbody->setIsKinematic(false);
        rigidbody->setCollisionDetectionMode(eng::CollisionDetectionMode::ContinuousDynamic);
    }
}

void Bullet::update() {
    // Set anew every frame: nothing the bullet brushes past bends its course or slows it.
    if (rigidbody) rigidbody->setVelocity(transform().forward() * bulletSpeed);
    // Straight-line distance, tested once a frame, so a fast bullet can pass its range by up to
    // one frame's travel.
    if (glm::distance(startpos, transform().position()) > explosionRange) burst();
}

void Bullet::onCollisionEnter(const eng::Collision& collision) {
    // Two colliders touched in one step: the first contact already ended the flight.
    if (!gameObject().activeInHierarchy() || !collision.gameObject) return;
    eng::GameObject& struck = *collision.gameObject;
    if (isEnemy) {
        LevelEvents<EnemyShot>::publish({levelNumber()});
        if (struck.getComponent<EnemyPlane>()) gameObject().setActive(false);
        if (struck.compareTag("Ship")) strikeShip();
    } else if (HitPart* part = struck.getComponent<HitPart>()) {
        // Published before the damage is taken off PartHealth below.
        LevelEvents<PartHit>::publish({part});
        if (GameManager::instance) GameManager::instance->hit();
        part->PartHealth -= bulletDamage;
    }
    // Also runs when a branch above has already deactivated the bullet. The puff still appears at
    // the impact, since onDisable resets the rotation but leaves the position.
    burst();
}

void Bullet::onDisable() {
    // Cleared before the next flight: a reused bullet would draw a streak from where it last died.
    if (trail) trail->clear();
    if (rigidbody) {
        rigidbody->setCollisionDetectionMode(eng::CollisionDetectionMode::ContinuousSpeculative);
        rigidbody->setIsKinematic(true);
    }
    transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void Bullet::strikeShip() {
    if (!GameManager::instance) return;
    GameManager& gm = *GameManager::instance;
    gm.shipHealth -= bulletDamage;
    // The report moves down one 10-point step per hit that goes below it, however much the hit removes.
    if (gm.shipHealth < static_cast<float>(gm.lastShipHealth)) {
        // With lastShipHealth at 100, a hit that leaves 65 reports once and sets 90; the next hit,
        // leaving 62, reports again and sets 80.
        gm.lastShipHealth -= 10;
        LevelEvents<ShipHealthDropped>::publish({levelNumber(), gm.shipHealth});
    }
    gameObject().setActive(false);
}

void Bullet::burst() {
    if (eng::GameObject* puff = eng::ObjectPool::instance ? eng::ObjectPool::instance->get("Bullet_Explosion") : nullptr) {
        puff->transform().setPosition(transform().position());
        puff->setActive(true);
    }
    gameObject().setActive(false);
}
