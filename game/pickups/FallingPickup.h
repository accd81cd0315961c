// game/pickups/FallingPickup: the fall shared by the key drops and the supply boxes.
// Owns the fall speed: a plunge at a high speed, eased to a slightly random slow fall.
// Before its first frame it draws the slow speed and starts the ease; every physics step it moves down.
// Being shot, what it pays and when it goes are the pickups' own.
#pragma once

#include "platform/core/Component.h"

// How a pickup falls, in world units per physics step; one row from content per kind of pickup.
struct FallingPickupTuning {
    float plungeSpeed = 0.0f;      // the fall it starts with
    float speedSpread = 0.0f;      // how far the slow fall may stray from dropspeed, either way
    float slowDownSeconds = 0.0f;  // the ease from the plunge to the slow fall
};

class FallingPickup : public eng::Component {
public:
    // World units per physics step; the configured value is the centre of the random slow fall. The
    // range around it is not clamped, so a value below the spread may drift slowly upward.
    float dropspeed = 0.1f;
    FallingPickupTuning fall;

protected:
    void start() override;        // the slow speed drawn, the plunge begun
    void fixedUpdate() override;  // one step down
};
