#include "game/enemies/HitPart.h"

#include "game/enemies/EnemyPlane.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelScreens.h"
#include "platform/core/Template.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/Camera.h"

void HitPart::start() {
    max = PartHealth;
    // A part that shows a marker and was given none makes its own on the screen overlay.
    LevelScreens* ui = LevelScreens::current.get();
    if (hitmarkerEnabled && !hitMarker && ui && ui->partMarker()) {
        if (eng::GameObject* marker = ui->partMarker().instantiate(&ui->transform())) {
            marker->setActive(true);
            hitMarker = marker;
        }
    }
}

// A part leaves the battle with its enemy (killed, or the wreck put away): its marker goes with it.
void HitPart::onDisable() {
    if (hitMarker) hitMarker->setActive(false);
}

void HitPart::onEnable() {
    if (hitmarkerEnabled && hitMarker && !destroyed && max > 0.0f) hitMarker->setActive(true);
}

void HitPart::update() {
    if (destroyed) {
        if (fractured && fractured->transform().parent()) {
            if (eng::GameObject* blast = eng::ObjectPool::instance ? eng::ObjectPool::instance->get("Big_Explosion") : nullptr) {
                blast->transform().setPosition(transform().position());
                blast->setActive(true);
            }
            fractured->transform().setParent(nullptr);
            fractured->setActive(true);
            gameObject().setActive(false);
        }
        if (hitMarker) hitMarker->setActive(false);
    }
    if (PartHealth < 0.0f) {
        PartHealth = 0.0f;
    } else if (hitmarkerEnabled && hitMarker) {
        if (eng::Camera* camera = eng::Camera::main()) {
            hitMarker->transform().setPosition(camera->worldToScreenPoint(transform().position()));
        }
    }
    if (GameManager::instance && GameManager::instance->gameOver && hitMarker) hitMarker->setActive(false);
}

void HitPart::onCollisionEnter(const eng::Collision& collision) {
    // A contact of the same step can arrive after its enemy has died and taken the part with it.
    if (!isActiveAndEnabled()) return;
    if (connected && collision.gameObject) connected->HitPartCollision(*collision.gameObject, collision);
}
