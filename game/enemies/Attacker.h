// game/enemies/Attacker: the fighter: it dives at the ship with its guns firing, drops a bomb as it
// passes over and flies on (or, with turnBack, curves back to where it came in) before it vanishes.
// Owns its run's waypoints while it flies them; its guns, bombs and speed are the template's.
// Both routines start from Init: the run waits for the game, the guns watch the distance every frame.
// Whether the run counts for the wave (completed) is read by the Survive cycle; the shots are Bullet's.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "game/enemies/EnemyPlane.h"
#include "game/enemies/FlightPaths.h"

// How a fighter flies its run, in units from the bombing point unless said; one row from content.
struct AttackerTuning {
    // The guns open up inside this band around the ship: too far they would miss, too close it pulls up.
    float fireFar = 0.0f;
    float fireNear = 0.0f;
    float diveShort = 0.0f;     // the dive levels out this far before the ship
    float runHeight = 0.0f;     // above the bombing point, before and after the pass
    float runBeyond = 0.0f;     // how far past the ship the run ends
    float turnAhead = 0.0f;     // a turning-back run starts by flying on this far
    float turnWide = 0.0f;      // how far out to the side it swings on the way back
    float releaseRange = 0.0f;  // the bomb goes when the fighter is this close over the ship
    float escapeSpeed = 0.0f;   // climbing away once the level is lost
    EscapeClimb escape;
};

class Attacker : public EnemyPlane {
public:
    bool turnBack = false;
    AttackerTuning tuning;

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
