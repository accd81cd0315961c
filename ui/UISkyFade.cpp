/*
 * Moves one alpha towards faded or fully shown, depending on whether an enemy or the aimed part
 * lies behind the rectangle, and tints the graphics found under this object with it. The graphics
 * are gathered once in start, so one added later keeps its own tint.
 */
#include "ui/UISkyFade.h"

#include <algorithm>

#include "game/enemies/EnemyPlane.h"
#include "game/enemies/HitPart.h"
#include "game/flow/GameManager.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

void UISkyFade::start() {
    for (eng::Graphic* graphic : gameObject().getComponentsInChildren<eng::Graphic>(true)) graphics.emplace_back(graphic);
}

void UISkyFade::update() {
    const float wanted = EnemyBehind() ? fadedAlpha : 1.0f;
    // Unscaled time keeps the fade's pace when game time slows. With the default values a 0.02 s
    // frame gives 0.75 * 0.02 / 0.2 = 0.075, so a full fade takes ten such frames; a fadeSeconds
    // of 0 jumps at once.
    const float step = fadeSeconds > 0.0f ? (1.0f - fadedAlpha) * eng::Time::unscaledDeltaTime() / fadeSeconds : 1.0f;
    const float next = wanted < alpha ? std::max(wanted, alpha - step) : std::min(wanted, alpha + step);
    // The exact comparison works because min and max above end on wanted itself.
    if (next == alpha) return;
    alpha = next;
    Apply();
}

// Shown again at once when it next appears: a faded title must not greet the next level.
void UISkyFade::onDisable() {
    alpha = 1.0f;
    Apply();
}

bool UISkyFade::EnemyBehind() const {
    const GameManager* game = GameManager::instance.get();
    const eng::Camera* camera = eng::Camera::main();
    const eng::RectTransform* rect = gameObject().getComponent<eng::RectTransform>();
    if (!game || !camera || !rect) return false;
    const eng::Rect area = rect->screenRect();
    auto behind = [&](const eng::Transform& thing) {
        const glm::vec3 p = camera->worldToScreenPoint(thing.position());
        // A point behind the camera can still project into the rectangle, so its depth is checked
        // first.
        return p.z > 0.0f && p.x >= area.x - margin && p.x <= area.x + area.width + margin && p.y >= area.y - margin &&
               p.y <= area.y + area.height + margin;
    };
    // What the gun is on counts too: a falling key or supply box is aimed at as much as a plane.
    if (game->targetedPart && behind(game->targetedPart->transform())) return true;
    for (const eng::Ref<EnemyPlane>& plane : game->planes) {
        if (plane && !plane->isDead && plane->gameObject().activeInHierarchy() && behind(plane->transform())) return true;
    }
    return false;
}

void UISkyFade::Apply() const {
    for (const eng::Ref<eng::Graphic>& graphic : graphics) {
        if (graphic) graphic->setTint({1.0f, 1.0f, 1.0f, alpha});
    }
}
