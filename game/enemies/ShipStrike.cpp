#include "game/enemies/ShipStrike.h"

#include "game/flow/GameManager.h"
#include "game/flow/LevelEvents.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr float kShakeSeconds = 0.5f;
constexpr int kShakeVibrato = 100;
constexpr float kShakeRandomness = 90.0f;

}  // namespace

void ShipStrike::hit(float shakeDegrees, float damage) {
    LevelEvents<ShipStruck>::publish({});
    GameManager* game = GameManager::instance.get();
    if (!game) return;
    if (game->shipObject) {
        eng::Tweens::shakeRotation(game->shipObject->transform(), kShakeSeconds, shakeDegrees, kShakeVibrato,
                                   kShakeRandomness, true)
            .onComplete([] {
                GameManager* level = GameManager::instance.get();
                if (level && level->shipObject) level->shipObject->transform().setLocalEulerAngles(level->shipDefaulRot);
            });
    }
    game->shipHealth -= damage;
}
