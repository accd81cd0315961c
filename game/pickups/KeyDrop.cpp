#include "game/pickups/KeyDrop.h"

#include <glm/glm.hpp>

#include "game/enemies/HitPart.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelEvents.h"
#include "game/flow/LevelScreens.h"
#include "game/flow/LoadManager.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/RectTransformUtility.h"
#include "platform/core/Layers.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

// The shot is looked at before the depth: a key shot in the frame it sinks is still collected.
void KeyDrop::update() {
    if (hitpoint && hitpoint->PartHealth <= 0.0f) {
        Reward();
        return;
    }
    if (transform().position().y < tuning.seaDepth) eng::destroy(&gameObject());
}

void KeyDrop::Reward() {
    if (gameObject().destroyPending()) return;
    std::int32_t level = 0;
    if (LoadManager* progress = LoadManager::instance.get()) {
        progress->collectedKey += 1;
        progress->SaveGame();
        level = progress->levelCount;
    }
    FlyKey();
    // The listeners (the haptic, the report) must not stop the drop going, or it would pay again.
    LevelEvents<KeyCollected>::publish({level});
    eng::destroy(&gameObject());
}

// The model leaves the drop for the overlay, over the spot where the drop was seen, and flies into the
// key display: a pop, then the move, the shrink and the turn together.
void KeyDrop::FlyKey() {
    if (!key) return;
    const GameManager* game = GameManager::instance.get();
    LevelScreens* ui = LevelScreens::current.get();
    const eng::Camera* camera = eng::Camera::main();
    const eng::RectTransform* overlay = ui ? ui->overlay() : nullptr;
    eng::Transform* display = game && game->keyFlightPoint ? game->keyFlightPoint->transform().parent() : nullptr;
    if (!display || !camera || !overlay) return;

    eng::GameObject& model = *key;
    eng::Transform& flying = model.transform();
    // The canvases lie in the screen's plane, so the point seen on screen is the point on the overlay
    // that the UI camera (GameManager's uiCam) shows in the same place.
    const glm::vec3 seen = camera->worldToScreenPoint(transform().position());
    glm::vec3 onOverlay{0.0f};
    const bool placed = eng::RectTransformUtility::screenPointToWorldPointInRectangle(*overlay, {seen.x, seen.y}, onOverlay);
    // Turned on the overlay as it was seen: the UI camera looks along the world's z unturned, so the
    // key's turn relative to the main camera becomes its turn in the world.
    const glm::quat seenTurn = glm::inverse(camera->transform().rotation()) * flying.rotation();
    flying.setParent(display, true);
    flying.setRotation(seenTurn);
    model.setLayerRecursively(eng::Layers::nameToLayer("UI"));
    model.setActive(true);
    if (placed) flying.setPosition(onOverlay);

    const eng::Transform& target = game->keyFlightPoint->transform();
    flying.setLocalScale(target.localScale() / 2.0f);
    const eng::Ref<eng::GameObject> ref(&model);
    const eng::Ref<eng::GameObject> point = game->keyFlightPoint;
    // The key may be gone by the time it flies: the flight's length is taken now.
    const float seconds = tuning.flightSeconds;
    eng::Tweens::scale(flying, target.localScale() * tuning.popGrowth, tuning.popSeconds).onComplete([ref, point, seconds] {
        if (!ref) return;
        if (!point) {
            eng::destroy(ref.get());
            return;
        }
        eng::Transform& k = ref->transform();
        const eng::Transform& to = point->transform();
        eng::Tweens::localMove(k, to.localPosition(), seconds).onComplete([ref] {
            if (ref) eng::destroy(ref.get());
        });
        eng::Tweens::scale(k, to.localScale(), seconds);
        eng::Tweens::localRotate(k, to.localRotation(), seconds);
    });
}
