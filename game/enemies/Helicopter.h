// game/enemies/Helicopter: flies in, drops to a hover beside the ship and drifts from spot to spot
// around it, firing only while it holds still.
// Owns its `moving` flag; its guns, fire rate and speed are the template's.
// Both routines start from Init; the guns turn toward the ship every frame, moving or not.
// Where the bullets go once fired is Bullet's.
#pragma once

#include <glm/glm.hpp>

#include "game/enemies/EnemyPlane.h"

// Where a helicopter hovers and how it drifts; one row from content.
struct HelicopterTuning {
    float aimBelow = 0.0f;       // the guns aim this far below the bombing point, at the deck
    float hoverShort = 0.0f;     // it hovers this far from the ship
    float hoverHeight = 0.0f;    // and this high above the bombing point
    float driftRadius = 0.0f;    // each move goes somewhere within this of the hover point
    float driftSlowdown = 0.0f;  // drifting goes at its flying speed divided by this
    float firingWindow = 0.0f;   // seconds it holds still between moves
};

class Helicopter : public EnemyPlane {
public:
    bool moving = false;   // flying somewhere; it fires only while this is false
    HelicopterTuning tuning;

protected:
    void SideUpdate() override;
    eng::Routine enemyAttack() override;
    eng::Routine planeBehaviour() override;

private:
    // Where it hovers: short of the ship from where it stands, above the bombing point.
    glm::vec3 descentPoint() const;
};
