/*
 * Flies the plane along a straight line laid out ahead of the ship and releases the parachuters in
 * its list on the way. start() fixes the line and the jumpPos of those aboard, PlaneMovement()
 * waits for the game and then tweens the plane, and each tween step calls dropNext(). Setting a
 * parachuter's deployed flag is what wakes his own waiting routines.
 */
#include "game/enemies/ParachutePlane.h"

#include "game/enemies/Parachuter.h"
#include "game/flow/GameManager.h"
#include "game/weapon/ExtensionMethods.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"

void ParachutePlane::start() {
    GameManager* game = GameManager::instance.get();
    const eng::Transform* ship = game && game->shipObject ? &game->shipObject->transform() : nullptr;
    const glm::vec3 shipAt = ship ? ship->position() : glm::vec3(0.0f);
    const glm::vec3 ahead = ship ? ship->forward() : glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 side = ship ? ship->right() : glm::vec3(1.0f, 0.0f, 0.0f);

    glm::vec3 centre = shipAt + ahead * distanceFromShip;
    centre.y = altidude;
    centerPoint = centre;
    startPoint = centre + side * tuning.halfFlight;
    endPoint = centre - side * tuning.halfFlight;
    transform().setPosition(startPoint);
    transform().lookAt(endPoint);

    // Evenly spaced inside the stretch: three aboard jump at 0.25, 0.5 and 0.75.
    const float share = 1.0f / static_cast<float>(parachuters.size() + 1);
    for (size_t i = 0; i < parachuters.size(); ++i) {
        if (parachuters[i]) parachuters[i]->jumpPos = share + share * static_cast<float>(i);
    }
    startRoutine(PlaneMovement());
}

eng::Routine ParachutePlane::PlaneMovement() {
    co_await eng::waitUntil([] { return GameManager::instance && GameManager::instance->gameStarted; });
    const float seconds = glm::distance(transform().position(), endPoint) / planeSpeed;
    eng::Tweens::move(transform(), endPoint, seconds)
        .setEase(eng::Ease::Linear)
        .onUpdate([this] { dropNext(); })
        .onComplete([this] {
            // flown goes up before the shrinking, so takesAboard() already turns away a newcomer
            // while the plane shrinks.
            flown = true;
            eng::Tweens::scale(transform(), 0.0f, tuning.shrinkSeconds).onComplete([this] { gameObject().setActive(false); });
        });
}

void ParachutePlane::dropNext() {
    const float z = transform().position().z;
    // Progress runs along falling z: with the centre at z 100 and dropDistance 40, z 140 gives 0,
    // z 100 gives 0.5 and z 60 gives 1.
    const float progress = eng::MathUtil::clamp01(
        ExtensionMethods::Remap(z, centerPoint.z + dropDistance, centerPoint.z - dropDistance, 0.0f, 1.0f));
    for (const eng::Ref<Parachuter>& parachuter : parachuters) {
        if (!parachuter || parachuter->deployed || !(parachuter->jumpPos < progress)) continue;
        const int below = eng::Random::global().range(tuning.jumpSpreadFrom, tuning.jumpSpreadTo);
        // The position is set before the flag, because his routine works out his facing from it
        // once deployed is true. The return lets one man out per step, so two overdue jumps fall
        // on successive steps.
        parachuter->transform().setPosition(transform().position() + glm::vec3(0.0f, static_cast<float>(below), 0.0f));
        parachuter->deployed = true;
        return;
    }
}
