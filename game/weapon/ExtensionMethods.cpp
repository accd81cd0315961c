/*
 * Rescales a number linearly between two ranges.
 */
#include "game/weapon/ExtensionMethods.h"

float ExtensionMethods::Remap(float value, float from1, float to1, float from2, float to2) {
    // Needs from1 and to1 to differ, or the division is by zero.
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}
