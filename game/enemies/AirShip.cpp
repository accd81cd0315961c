/*
 * Runs two routines that hand a firing phase back and forth through the flag fire. enemyAttack
 * raises it and keeps shooting at a fixed interval while it stays up; planeBehaviour waits for it,
 * turns the turrets, counts the phase down and lowers it. The gate on each single gun is canShot,
 * which aiming opens and holdFire closes. Apart from these, the per-frame hook drops parts whose
 * health has run out.
 */
#include "game/enemies/AirShip.h"

#include "game/enemies/HitPart.h"
#include "game/flow/GameManager.h"
#include "game/weapon/Bullet.h"
#include "platform/core/Log.h"
#include "platform/core/Rotation.h"
#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Animator.h"
#include "platform/tween/Tweens.h"

void AirShip::SideStart() {
    for (AirshipGun& gun : airshipGuns) {
        if (gun.gunPoint) gun.defaultRot = gun.gunPoint->transform().localEulerAngles();
    }
}

void AirShip::SideUpdate() {
    for (const eng::Ref<HitPart>& part : hitParts) {
        if (part && part->PartHealth <= 0.0f && !part->destroyed) {
            shed(*part);
            return;  // one a frame: parts shot off together fall one after the other
        }
    }
}

// Marking the part first keeps SideUpdate from picking it again next frame. It leaves its parent
// before it gets a body, so it moves on its own and no longer with the airship.
void AirShip::shed(HitPart& part) {
    part.destroyed = true;
    part.transform().setParent(nullptr);
    part.gameObject().addComponent<eng::RigidBody>();
    for (AirshipGun& gun : airshipGuns) {
        if (gun.gunPoint && gun.gunPoint->transform().parent() == &part.transform()) {
            gun.canShot = false;
            return;
        }
    }
}

eng::Routine AirShip::planeBehaviour() {
    co_await waitForGame();
    if (animator) animator->setEnabled(true);
    co_await eng::waitUntil([this] { return fire; });
    for (;;) {
        bool targetcomplete = false;
        float targettimer = tuning.phaseSeconds;
        // Once any turret has been on target, the count runs to its end whatever they do after.
        while (targettimer >= 0.0f) {
            const float frame = eng::Time::deltaTime();
            if (swingTurrets(frame)) targetcomplete = true;
            if (targetcomplete) targettimer -= frame;
            if (targettimer >= 0.0f) co_await eng::nextFrame();
        }
        // Comes after the phase's last swingTurrets call, because each aiming frame opens canShot
        // again. fire is still up during the silence that follows, so enemyAttack goes on ticking
        // but no gun passes the check.
        holdFire();
        co_await eng::waitSeconds(tuning.ceaseSeconds);
        fire = false;
        restTurrets();
        co_await eng::waitUntil([this] { return fire; });
    }
}

eng::Routine AirShip::enemyAttack() {
    co_await waitForGame();
    co_await eng::waitSeconds(tuning.openingSeconds);
    for (;;) {
        fire = true;
        // Waiting comes before shooting: at a fireRate of 4 the first shots leave 0.25 seconds
        // into the phase.
        do {
            co_await eng::waitSeconds(1.0f / fireRate);
            fireTurrets();
        } while (fire);
        co_await eng::waitSeconds(tuning.pauseSeconds);
        eng::Log::info("rotate complate");
        co_await eng::waitSeconds(tuning.pauseSeconds);
    }
}

bool AirShip::swingTurrets(float deltaSeconds) {
    GameManager* game = GameManager::instance.get();
    if (!game || !game->shipObject) return false;
    const glm::vec3 ship = game->shipObject->transform().position();
    bool onTarget = false;
    for (AirshipGun& gun : airshipGuns) {
        if (!gun.gunPoint) continue;
        eng::Transform& point = gun.gunPoint->transform();
        const glm::quat target = eng::Rotation::lookRotation(ship - point.position());
        gun.canShot = true;
        // A swingRate of 2 over a 0.02 second frame closes 4% of the angle left, so the turn slows
        // as it nears the ship.
        point.setRotation(eng::Rotation::slerp(point.rotation(), target, deltaSeconds * tuning.swingRate));
        if (eng::Rotation::angle(point.rotation(), target) < tuning.onTargetDegrees) onTarget = true;
    }
    return onTarget;
}

void AirShip::holdFire() {
    for (AirshipGun& gun : airshipGuns) gun.canShot = false;
}

// Local angles bring a gun back to its place on its parent, whatever way the airship has turned
// since.
void AirShip::restTurrets() {
    for (AirshipGun& gun : airshipGuns) {
        if (gun.gunPoint) eng::Tweens::localRotate(gun.gunPoint->transform(), gun.defaultRot, tuning.restSeconds);
    }
}

void AirShip::fireTurrets() {
    for (AirshipGun& gun : airshipGuns) {
        if (!gun.canShot || !gun.gunPoint || !gun.gunPoint->activeInHierarchy()) continue;
        eng::Transform& point = gun.gunPoint->transform();
        if (const Bullet* settings = bulletPrefab.prototypeComponent<Bullet>()) {
            Bullet::fire(*settings, point.position(), point.rotation());
        }
    }
}
