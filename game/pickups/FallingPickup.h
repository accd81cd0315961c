// game/pickups/FallingPickup: the fall shared by the key drops and the supply boxes.
// Owns the fall speed: a plunge at a high speed, eased over one second to a slightly random slow fall.
// Before its first frame it draws the slow speed and starts the ease; every physics step it moves down.
// Being shot, what it pays and when it goes are the pickups' own.
#pragma once

#include "platform/core/Component.h"

class FallingPickup : public eng::Component {
public:
    // World units per physics step; the configured value is the centre of the random slow fall. The
    // range around it is not clamped, so a value below 0.1 may drift slowly upward.
    float dropspeed = 0.1f;

protected:
    explicit FallingPickup(float plungeSpeed) : plungeSpeed_(plungeSpeed) {}

    void start() override;        // the slow speed drawn, the plunge begun
    void fixedUpdate() override;  // one step down

private:
    float plungeSpeed_;
};
