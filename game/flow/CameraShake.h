// game/flow/CameraShake: the main camera's short shakes: a blast near the ship, the boss's fall.
// Owns the shake running now and writes the camera's picture-only nudge; the aim never shakes.
// Nudges after the updates and tweens (lateUpdate), only while a level is played: menus keep still.
// Who shakes it is the callers'; how hard, how long and how near is content/'s (the fields).
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CameraShake : public eng::Component {
public:
    static inline eng::Ref<CameraShake> instance;

    float blastRange = 60.0f;      // a blast farther from the ship than this shakes nothing
    float blastDegrees = 1.0f;     // a blast at the ship; less with distance, none at blastRange
    float blastSeconds = 0.3f;
    float bossDegrees = 2.5f;      // the boss falls
    float bossSeconds = 0.9f;
    float swingsPerSecond = 16.0f;
    float offsetPerDegree = 0.04f; // world units of sideways jolt for each degree of turn

    // A shake that dies away over `seconds`; a weaker one does not cut a stronger one short.
    void Shake(float degrees, float seconds);
    // A blast at `position`: the nearer the ship, the harder.
    void ShakeFrom(const glm::vec3& position);
    void ShakeForBoss() { Shake(bossDegrees, bossSeconds); }
    // How far the picture is turned now, in degrees (0 when still).
    float currentDegrees() const;

protected:
    void awake() override;
    void lateUpdate() override;
    void onDisable() override;

private:
    static bool inBattle();
    void nudge(float degrees, float at);

    float strength = 0.0f;
    float duration = 0.0f;
    float left = 0.0f;
    float clock = 0.0f;
};
