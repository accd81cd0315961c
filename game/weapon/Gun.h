// game/weapon/Gun: one gun model's firing: while the aim holds the fire, its barrels shoot in turn.
// Owns its barrels' rest positions and its firing routine; the bullets belong to the pool.
// Fire starts when the model is enabled and stops when it is disabled (another gun chosen).
// Each shot: sound, recoil, muzzle flash, belt, camera kick, one bullet toward the crosshair.
// When to fire (GameManager's shot) and how the turret sways (defaultRot) are the aiming control's.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "game/flow/GameManager.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace eng {
class Animator;
}

class Gun : public eng::Component {
public:
    std::vector<GameManager::Guns> guns;       // barrels, fired in order; at least one
    eng::Ref<eng::Animator> gunAnimation;      // told "Fire"
    glm::quat defaultRot{1.0f, 0.0f, 0.0f, 0.0f};
    float overrideSpeed = 0.0f;                // shots per second; 0 takes GameManager's firePerSecond

    eng::Routine Fire();
    // Seconds between two shots: the rate is shared by the barrels.
    float shotInterval() const;

protected:
    void onEnable() override;
    void start() override;

private:
    void shoot(GameManager::Guns& barrel, float interval);
};
