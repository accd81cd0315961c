// game/enemies/Helicopter: flies in, drops to a hover beside the ship and drifts from spot to spot
// around it, firing only while it holds still.
// Owns its `moving` flag; its guns, fire rate and speed are the template's.
// Both routines start from Init; the guns turn toward the ship every frame, moving or not.
// Where the bullets go once fired is Bullet's.
#pragma once

#include <glm/glm.hpp>

#include "game/enemies/EnemyPlane.h"

class Helicopter : public EnemyPlane {
public:
    bool moving = false;   // flying somewhere; it fires only while this is false

protected:
    void SideUpdate() override;
    eng::Routine enemyAttack() override;
    eng::Routine planeBehaviour() override;

private:
    // Where it hovers: 60 short of the ship from where it stands, 10 above the bombing point.
    glm::vec3 descentPoint() const;
};
