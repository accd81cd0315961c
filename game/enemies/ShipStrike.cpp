#include "game/enemies/ShipStrike.h"

#include "game/flow/GameManager.h"
#include "platform/tween/Tweens.h"
#include "services/facades/Haptics.h"

void ShipStrike::hit(const ShipShake& shake, float damage) {
    Haptics::Play(HapticTypes::HeavyImpact);
    GameManager* game = GameManager::instance.get();
    if (!game) return;
    if (game->shipObject) {
        eng::Tweens::shakeRotation(game->shipObject->transform(), shake.seconds, shake.degrees, shake.vibrato,
                                   shake.randomness, true)
            .onComplete([] {
                GameManager* level = GameManager::instance.get();
                if (level && level->shipObject) level->shipObject->transform().setLocalEulerAngles(level->shipDefaulRot);
            });
    }
    game->shipHealth -= damage;
}
