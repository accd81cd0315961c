// game/enemies/Bomber: the heavy plane that flies level over the ship and lets all its bombs go.
// Owns nothing beyond what every enemy has; its bombs and speed are the template's. It never fires.
// Its run starts from Init and waits for the game; the bombs fall one by one once it is over the ship.
// Whether the run counts for the wave (completed) is read by the Survive cycle; the hits are Bomb's.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "game/enemies/EnemyPlane.h"
#include "game/enemies/FlightPaths.h"

// How a bomber flies its pass; one row from content.
struct BomberTuning {
    float runBeyond = 0.0f;     // how far past the ship the pass ends
    float releaseRange = 0.0f;  // the first bomb goes this close over the ship, measured flat
    float releaseGap = 0.0f;    // seconds between one bomb and the next
    EscapeClimb escape;         // at its own speed
};

class Bomber : public EnemyPlane {
public:
    BomberTuning tuning;
    // The level pass from where the approach left it: over the ship and 100 beyond, at entry height.
    std::vector<glm::vec3> runWaypoints() const;

protected:
    eng::Routine planeBehaviour() override;

private:
    bool overBombingPoint() const;
    eng::Routine releaseBombs();
};
