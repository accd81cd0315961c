// game/enemies/ShipStrike: what a bomb or a crashing plane does to the player's ship when it lands.
// Owns nothing: it shakes GameManager's ship, takes its health and plays the heavy haptic.
// Called from a contact with the ship (a bomb's, a kamikaze's hit part's), once per strike.
// The blast effect is the striker's; the defeat when health runs out is the aiming control's.
#pragma once

// How the ship jolts when struck; part of each striker's row from content.
struct ShipShake {
    float degrees = 0.0f;
    float seconds = 0.0f;
    int vibrato = 0;
    float randomness = 0.0f;
};

class ShipStrike {
public:
    // Several shakes may overlap; each one, as it ends, sets the ship back to its rest rotation.
    static void hit(const ShipShake& shake, float damage);
};
