/*
 * Polls the hit part's health each frame and pays out once it is spent.
 */
#include "game/pickups/DropBox.h"

#include "game/enemies/HitPart.h"
#include "game/flow/GameManager.h"
#include "game/pickups/BonusAirdrop.h"

void DropBox::update() {
    if (hitpoint && hitpoint->PartHealth <= 0.0f) Reward();
}

void DropBox::Reward() {
    // A box already being destroyed must not pay twice.
    if (gameObject().destroyPending()) return;
    if (exploded) {
        // Unparented first, so the debris outlives the box.
        exploded->transform().setParent(nullptr, true);
        exploded->setActive(true);
    }
    if (GameManager::instance) GameManager::instance->levelMoney += reward;
    if (BonusAirdrop::instance) BonusAirdrop::instance->shotCount += 1;
    eng::destroy(&gameObject());
}
