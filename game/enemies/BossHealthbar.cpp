/*
 * Turns the boss's remaining part health into the bar's fill: the total is taken once at the
 * start, and 300 left of 400 then fills 0.75.
 */
#include "game/enemies/BossHealthbar.h"

#include "game/enemies/EnemyPlane.h"
#include "game/enemies/HitPart.h"
#include "game/weapon/ExtensionMethods.h"
#include "platform/canvas/UIImage.h"

void BossHealthbar::start() { starthealth = partsHealth(); }

void BossHealthbar::update() {
    if (bossHealth) bossHealth->fillAmount = ExtensionMethods::Remap(partsHealth(), 0.0f, starthealth, 0.0f, 1.0f);
}

// Without a connected boss the sum is 0.
float BossHealthbar::partsHealth() const {
    float sum = 0.0f;
    if (!connectedEnemy) return sum;
    for (const eng::Ref<HitPart>& part : connectedEnemy->hitParts) {
        if (part) sum += part->PartHealth;
    }
    return sum;
}
