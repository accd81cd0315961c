/*
 * Announces a strike on the ship, shakes it and lowers its health; the announcement goes out even
 * when there is no GameManager.
 */
#include "game/enemies/ShipStrike.h"

#include "game/flow/GameManager.h"
#include "game/flow/LevelEvents.h"
#include "platform/tween/Tweens.h"

void ShipStrike::hit(const ShipShake& shake, float damage) {
    LevelEvents<ShipStruck>::publish({});
    GameManager* game = GameManager::instance.get();
    if (!game) return;
    if (game->shipObject) {
        eng::Tweens::shakeRotation(game->shipObject->transform(), shake.seconds, shake.degrees, shake.vibrato,
                                   shake.randomness, true)
            .onComplete([] {
                // Looked up again because the shake ends later, when the level or its ship may be
                // gone.
                GameManager* level = GameManager::instance.get();
                if (level && level->shipObject) level->shipObject->transform().setLocalEulerAngles(level->shipDefaulRot);
            });
    }
    game->shipHealth -= damage;
}
