// game/enemies/Attacker: the fighter: it dives at the ship with its guns firing, drops a bomb as it
// passes over and flies on (or, with turnBack, curves back to where it came in) before it vanishes.
// Owns its run's waypoints while it flies them; its guns, bombs and speed are the template's.
// Both routines start from Init: the run waits for the game, the guns watch the distance every frame.
// Whether the run counts for the wave (completed) is read by the Survive cycle; the shots are Bullet's.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "game/enemies/EnemyPlane.h"

class Attacker : public EnemyPlane {
public:
    bool turnBack = false;

    // The run from where the approach left it: down to the ship, over it and beyond (and, with
    // turnBack, round to the entry point again). Read at the start of each run.
    std::vector<glm::vec3> runWaypoints() const;

protected:
    eng::Routine enemyAttack() override;
    eng::Routine planeBehaviour() override;

private:
    bool inFireBand() const;
    bool overBombingPoint() const;
    void releaseBomb();
};
