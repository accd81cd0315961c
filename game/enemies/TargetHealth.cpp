/*
 * Copies the targeted part from GameManager each frame, then shows the bar at that part with its
 * remaining health, or hides it.
 */
#include "game/enemies/TargetHealth.h"

#include <algorithm>

#include "game/enemies/HitPart.h"
#include "game/flow/GameManager.h"
#include "game/weapon/ExtensionMethods.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"

void TargetHealth::update() {
    connectedPart = GameManager::instance ? GameManager::instance->targetedPart : eng::Ref<HitPart>();
    if (!connectedPart || connectedPart->destroyed) {
        if (center) center->setActive(false);
        return;
    }
    if (center) center->setActive(true);
    FollowPart();
    // Full health gives 1 and none gives 0, so 30 of 120 fills a quarter.
    if (healthBar) healthBar->fillAmount = ExtensionMethods::Remap(connectedPart->PartHealth, connectedPart->max, 0.0f, 1.0f, 0.0f);
}

// Kept whole on the screen: a part at the edge has its bar pulled in.
void TargetHealth::FollowPart() {
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    const glm::vec3 at = camera->worldToScreenPoint(connectedPart->transform().position());
    // Zero or less means the part is not in front of the camera; the bar keeps its last place.
    if (at.z <= 0.0f) return;
    float halfWidth = 0.0f;
    if (healthBar) {
        if (const auto* bar = healthBar->gameObject().getComponent<eng::RectTransform>()) halfWidth = bar->screenRect().width * 0.5f;
    }
    const float width = static_cast<float>(eng::Screen::width());
    // std::clamp needs its low bound not above its high one, so a bar as wide as the screen is
    // centred instead. At width 1000 and half width 100, x stays within 100 to 900.
    const float x = halfWidth * 2.0f < width ? std::clamp(at.x, halfWidth, width - halfWidth) : width * 0.5f;
    transform().setPosition({x, at.y, 0.0f});
}
