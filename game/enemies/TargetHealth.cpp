#include "game/enemies/TargetHealth.h"

#include "game/enemies/HitPart.h"
#include "game/flow/GameManager.h"
#include "game/weapon/ExtensionMethods.h"
#include "platform/canvas/UIImage.h"

void TargetHealth::update() {
    connectedPart = GameManager::instance ? GameManager::instance->targetedPart : eng::Ref<HitPart>();
    if (!connectedPart || connectedPart->destroyed) {
        if (center) center->setActive(false);
        return;
    }
    if (center) center->setActive(true);
    if (healthBar) healthBar->fillAmount = ExtensionMethods::Remap(connectedPart->PartHealth, connectedPart->max, 0.0f, 1.0f, 0.0f);
}
