// game/enemies/EnemyBoat: the enemy that comes by sea. It puts itself on the water at the ship's
// height, sails to its entry point on a route found over the sea's navigation surface (straight when
// none is found), closes in on the ship until within 50, then turns its turrets to it and fires.
// Owns its navigation agent (off until the final approach) and its route tween, kept apart from the
// common `tween`. Placed before its first frame; both routines start from Init.
// The surface is the scene's; where the bullets go is Bullet's.
#pragma once

#include "game/enemies/EnemyPlane.h"

namespace eng {
class NavMeshAgent;
}

// How a boat sails in and where it fires from; one row from content.
struct EnemyBoatTuning {
    float snapDistance = 0.0f;    // how far from a point the sea's surface is looked for, to stand on it or sail to it
    float firingDistance = 0.0f;  // it fires from this close to the ship
    int pathResolution = 0;       // the smoothing of its course, as the path tween takes it
    float lookAhead = 0.0f;
    float turnShare = 0.0f;       // on the straight run it turns this share of the way to face the ship every step
    float aimBelow = 0.0f;        // its shots aim this far below the ship's position, at its hull
};

class EnemyBoat : public EnemyPlane {
public:
    EnemyBoatTuning tuning;
    eng::Ref<eng::NavMeshAgent> agent;  // steers the final approach when it can
    bool arrived = false;               // at its firing position: it fires only once this is set

protected:
    eng::Routine enemyAttack() override;     // parallel volleys once arrived
    void SideStart() override;               // down to the water, onto the surface
    eng::Routine planeBehaviour() override;  // the route, the final approach, then the turrets

private:
    // The last leg when no agent can steer it: a straight run that stops 50 short of the ship.
    void straightApproach();
    void fireVolley();
};
