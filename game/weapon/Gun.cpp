/*
 * Fires the player's gun from a routine started on enable: while GameManager's shot flag is set,
 * volleys go through the barrels in order, one interval apart. For each barrel, shoot plays the
 * effects, then takes a pooled bullet, aims it and activates it. The same interval paces the
 * shots, the recoil, the belts and the camera kick.
 */
#include "game/weapon/Gun.h"

#include "game/progress/SoundManager.h"
#include "game/weapon/Bullet.h"
#include "game/weapon/BulletAnimation.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"

void Gun::onEnable() {
    if (eng::Transform* parent = transform().parent()) defaultRot = parent->localRotation();
    if (overrideSpeed == 0.0f && GameManager::instance) overrideSpeed = GameManager::instance->firePerSecond;
    startRoutine(Fire());
}

void Gun::start() {
    for (GameManager::Guns& barrel : guns) {
        if (barrel.gunFront) barrel.gunFrontDefault = barrel.gunFront->transform().localPosition();
    }
}

float Gun::shotInterval() const { return 1.0f / (overrideSpeed / static_cast<float>(guns.size())); }

eng::Routine Gun::Fire() {
    co_await eng::waitUntil([] { return static_cast<bool>(GameManager::instance); });
    // A model enabled before the level's controller woke takes the default rate now.
    if (overrideSpeed == 0.0f) overrideSpeed = GameManager::instance->firePerSecond;
    for (;;) {
        if (!GameManager::instance || !GameManager::instance->shot || guns.empty()) {
            if (gunAnimation) gunAnimation->setBool("Fire", false);
            co_await eng::nextFrame();
            continue;
        }
        if (gunAnimation) gunAnimation->setBool("Fire", true);
        // A volley, once begun, fires every barrel: the fire is not looked at between them.
        for (GameManager::Guns& barrel : guns) {
            // Worked out anew for each barrel, so a changed overrideSpeed counts even within a
            // volley.
            const float interval = shotInterval();
            shoot(barrel, interval);
            co_await eng::waitSeconds(interval);
        }
    }
}

void Gun::shoot(GameManager::Guns& barrel, float interval) {
    GameManager& gm = *GameManager::instance;
    if (SoundManager::instance && SoundManager::instance->gunSource) {
        SoundManager::instance->gunSource->playOneShot(SoundManager::instance->gunSound);
    }
    if (barrel.gunFront) {
        eng::Transform& front = barrel.gunFront->transform();
        // The Yoyo loop returns to where it began, and out and back takes two intervals. A
        // one-barrel gun fires again before that, so each recoil is started from the stored rest
        // position.
        front.setLocalPosition(barrel.gunFrontDefault);
        eng::Tweens::localMoveX(front, barrel.gunFrontDefault.x + 0.3f, interval).setLoops(2, eng::LoopType::Yoyo);
    }
    if (gm.gunMuzzle && barrel.muzzle) {
        gm.gunMuzzle->transform().setPosition(barrel.muzzle->transform().position());
        gm.gunMuzzle->emit(1);
    }
    if (BulletAnimation::instance) BulletAnimation::instance->Fire(interval);
    eng::Camera* camera = eng::Camera::main();
    if (camera) {
        eng::Transform& view = camera->transform();
        view.setLocalPosition(gm.cameraDefaultPos);
        eng::Tweens::localMoveX(view, gm.cameraDefaultPos.x + 0.02f, interval * 0.5f).setLoops(2, eng::LoopType::Yoyo);
    }
    const Bullet* settings = gm.bulletPrefab.prototypeComponent<Bullet>();
    // The effects above have already run, so a shot that gets no bullet is still seen and heard.
    if (!settings || !barrel.muzzle) return;
    const eng::Transform& muzzle = barrel.muzzle->transform();
    Bullet* bullet = Bullet::take(*settings, muzzle.position(), muzzle.rotation());
    if (!bullet) return;
    // Side and aim are set while the bullet is inactive: its onEnable reads isEnemy, and its
    // flight follows its own forward direction.
    bullet->isEnemy = false;
    if (camera && gm.crosshairPosition) {
        // Every barrel aims at the same point: on the line of sight through the crosshair, 100 ahead.
        glm::vec3 screen = camera->worldToScreenPoint(gm.crosshairPosition->transform().position());
        screen.z = 100.0f;
        bullet->transform().lookAt(camera->screenToWorldPoint(screen));
    }
    bullet->gameObject().setActive(true);
}
