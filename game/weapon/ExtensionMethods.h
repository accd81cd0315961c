// game/weapon/ExtensionMethods: Remap, the linear range mapping of flights, health bars and timers.
// Owns nothing; a static helper, kept with the player's weapon where the game first needed it.
// Called by the enemies' flight routines, the health displays, the parachute plane and the bonus bar.
// Does not clamp: a value outside from1..to1 maps outside from2..to2, and callers clamp where they must.
#pragma once

class ExtensionMethods {
public:
    // (value - from1) / (to1 - from1) * (to2 - from2) + from2, in single precision.
    static float Remap(float value, float from1, float to1, float from2, float to2);
};
