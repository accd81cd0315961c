// game/flow/Aiming: the turret's aiming and the fire control of the level's GameManager.
// Owns only the hit markers it pops; the aim it turns and the target it picks are GameManager's
// fields: the drag turns the aiming pivot, the turret follows it, the crosshair picks the part to
// shoot (targetedPart) and says whether to fire (shot).
// Every frame, in GameManager's place; it also starts the level on the first real drag and the defeat
// once the ship has no health left. The gun fires on its own when it reads shot.
#pragma once

#include <glm/glm.hpp>

#include "game/flow/MarkerPopper.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Ray.h"

class GameManager;
class HitPart;

// How the aim, the gun and the helm answer the drag; one row from content.
struct AimingTuning {
    float rigFollow = 0.0f;     // the victory camera rig closes this share of its distance to the ship a frame
    float startDegrees = 0.0f;  // a drag has to turn the aim this far from where the finger went down to start the level
    float gunSway = 0.0f;       // the gun leans this many degrees per unit of drag,
    float gunSettle = 0.0f;     // and rights itself at this rate a second
    float wheelTurn = 0.0f;     // the helm's wheel turns this many degrees per unit of drag
};

class Aiming : public eng::Component {
public:
    AimingTuning tuning;
    explicit Aiming(GameManager& game);

    // A player's bullet struck a part: the hit marker pops where the crosshair is seen.
    void hit();

protected:
    // Every frame: victory camera rig, turret, aim limits, the defeat, the drag and targeting.
    void update() override;

private:
    void FollowShipWithVictoryRig(GameManager& game);
    void ClampAim(GameManager& game);
    void Drag(GameManager& game, const glm::vec2& pointer);
    void SwayGun(GameManager& game, const glm::vec2& delta);
    bool CrosshairRay(const GameManager& game, eng::Ray& ray) const;
    eng::Ref<HitPart> PartUnderCrosshair(const GameManager& game) const;
    bool Targeting(GameManager& game);

    eng::Ref<GameManager> manager;  // the GameManager on this object
    MarkerPopper hitMarkers;
};
