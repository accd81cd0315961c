// game/enemies/Parachuter: a soldier dropped by the transport plane who sinks on his parachute toward
// the sea, turned to the ship, and fires at it in short bursts. Shot away or reaching the sea, he
// counts as the player's kill.
// Owns his fall speed and burst timer; the plane is shared through `parachutePlane`, made by the first
// parachuter that finds none still to fly. Both routines start from Init; the bursts are timed every frame.
// When he jumps is the plane's; where the bullets go is Bullet's.
#pragma once

#include <vector>

#include "game/enemies/EnemyPlane.h"
#include "platform/core/Template.h"

class ParachutePlane;

// How a parachuter falls and fires; one row from content.
struct ParachuterTuning {
    float openingDropSpeed = 0.0f;  // out of the plane he drops this much a frame,
    float openingSeconds = 0.0f;    // slowing within this long to his own speed
    float restSeconds = 0.0f;       // between two bursts
    float burstSeconds = 0.0f;      // a burst's length once it starts
    float aimBelow = 0.0f;          // his shots aim this far below the ship's position, at its deck
};

class Parachuter : public EnemyPlane {
public:
    ParachuterTuning tuning;
    static inline eng::Ref<ParachutePlane> parachutePlane;  // this scene's transport plane, once made
    eng::Template parachutePlanePrefab;
    eng::Ref<eng::GameObject> targeter;  // the part of him that is turned toward the ship
    float dropspeed = 0.1f;              // world units per frame; as set, the least he settles at
    bool deployed = false;               // the plane has dropped him
    float jumpPos = 0.0f;                // where along the drop stretch he jumps, 0..1; the plane's
    bool canfire = false;                // a burst may go on
    float timer = 1.0f;                  // seconds left in the burst
    eng::Ref<HitPart> hitpoint;

    // Unlike the common death: no report, no blast and no push to the debris; the sea counts too.
    void kill(bool byPlayer) override;

protected:
    void SideUpdate() override;               // the sea, and the burst's clock
    void SideStart() override;                // he has no entry to make
    eng::Routine planeBehaviour() override;   // aboard, then the fall
    eng::Routine enemyAttack() override;      // bursts once he is out

private:
    void fireVolley();
    // Aboard he is neither seen where the level made him nor shot: his parts are put away until he jumps.
    void stowAboard();
    void jumpOut();

    std::vector<eng::Ref<eng::GameObject>> stowed;
};
