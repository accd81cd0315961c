/*
 * Runs one fading shake at a time. Shake() and ShakeFrom() only record strength and duration;
 * lateUpdate() counts the time down and nudge() writes the resulting angles and offset to the main
 * camera, or zeros once the shake is over.
 */
#include "game/flow/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "game/flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/SingleInstance.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

void CameraShake::awake() {
    if (!eng::claimSingleInstance(instance, this)) eng::destroy(this);
}

bool CameraShake::inBattle() {
    const GameManager* game = GameManager::instance.get();
    return game && game->gameStarted;
}

void CameraShake::Shake(float degrees, float seconds) {
    if (!inBattle() || degrees <= 0.0f || seconds <= 0.0f) return;
    // Compared with what is left, not the starting strength: a 2.5 degree shake of 0.9 seconds is
    // down to about 0.83 with 0.3 seconds left, so a 1 degree blast then replaces it.
    if (currentDegrees() > degrees) return;
    strength = degrees;
    duration = seconds;
    left = seconds;
}

void CameraShake::ShakeFrom(const glm::vec3& position) {
    const GameManager* game = GameManager::instance.get();
    if (!game || !game->bombingPoint || game->gameOver || blastRange <= 0.0f) return;
    const float distance = glm::distance(position, game->bombingPoint->transform().position());
    if (distance >= blastRange) return;
    // With the defaults, a blast 15 units off gives 1 * (1 - 15 / 60) = 0.75 degrees.
    Shake(blastDegrees * (1.0f - distance / blastRange), blastSeconds);
}

float CameraShake::currentDegrees() const { return left > 0.0f && duration > 0.0f ? strength * left / duration : 0.0f; }

void CameraShake::lateUpdate() {
    // Paused, the shake waits where it is, and so does the picture.
    const float dt = eng::Time::deltaTime();
    if (left > 0.0f && dt > 0.0f) {
        left = std::max(0.0f, left - dt);
        clock += dt;
    }
    nudge(currentDegrees(), clock);
}

void CameraShake::onDisable() {
    left = 0.0f;
    // With lateUpdate() no longer running, the camera would otherwise keep its last nudge.
    nudge(0.0f, 0.0f);
}

// Two swings at unrelated rates on each axis: a jolt, not a wobble, and the same every run.
void CameraShake::nudge(float degrees, float at) {
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    if (degrees <= 0.0f) {
        camera->shakeEulerDegrees = glm::vec3(0.0f);
        camera->shakeOffset = glm::vec3(0.0f);
        return;
    }
    const float w = 6.2831853f * swingsPerSecond * at;
    // The weights add up to 1, so pitch and yaw stay within the given degrees; roll stays within
    // half.
    const float pitch = std::sin(w) * 0.6f + std::sin(w * 1.73f + 1.1f) * 0.4f;
    const float yaw = std::sin(w * 1.31f + 2.3f) * 0.6f + std::sin(w * 2.11f) * 0.4f;
    const float roll = std::sin(w * 0.87f + 0.7f) * 0.5f;
    camera->shakeEulerDegrees = glm::vec3(pitch, yaw, roll) * degrees;
    camera->shakeOffset = glm::vec3(yaw, pitch, 0.0f) * degrees * offsetPerDegree;
}
