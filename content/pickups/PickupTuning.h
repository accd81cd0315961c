// content/pickups/PickupTuning: the numbers the scene editor would set on the pickups and the bonus level.
// Owns the key drop's and the supply box's health, speeds and reward, the bonus level's timer, pace and
// drop line, the supply plane's flight and where the flying key lands on the key display.
// Read by the templates' builders when a copy is made; game code reads them from its fields.
// How a pickup falls, pays and flies is the game's; only how much, how high and how long is set here.
#pragma once

#include <glm/glm.hpp>

#include "game/pickups/FallingPickup.h"
#include "game/pickups/KeyDrop.h"

namespace content::tuning::pickups {

// Key drop: one shot of the deck gun takes it; the key hangs under a little parachute.
inline constexpr float kKeyHealth = 10.0f;
inline constexpr float kKeyDropSpeed = 0.1f;
inline constexpr float kKeyModelSize = 3.2f;
// The key's place on the key display, in the display's units; its size there is the scale.
inline constexpr glm::vec3 kKeyFlightPoint{0.0f, 0.0f, -40.0f};
inline constexpr float kKeyFlightSize = 86.0f;
inline constexpr glm::vec3 kKeyFlightEuler{0.0f, 0.0f, -35.0f};
// A key plunges faster than a box: it drops from higher up. Both ease to their slow fall in a second.
inline constexpr FallingPickupTuning kKeyFall{.plungeSpeed = 5.5f, .speedSpread = 0.1f, .slowDownSeconds = 1.0f};
// Collected, it swells a little and flies to the display; one that falls into the sea is lost.
inline constexpr KeyDropTuning kKeyRow{.seaDepth = -5.0f, .popGrowth = 1.2f, .popSeconds = 0.2f, .flightSeconds = 1.0f};

// Supply box: a wooden crate of coins under a parachute.
inline constexpr float kBoxHealth = 10.0f;
inline constexpr float kBoxDropSpeed = 0.1f;
inline constexpr int kBoxReward = 20;
inline constexpr float kBoxSize = 4.6f;
inline constexpr float kBoxDebrisMass = 0.4f;
inline constexpr FallingPickupTuning kBoxFall{.plungeSpeed = 4.0f, .speedSpread = 0.1f, .slowDownSeconds = 1.0f};

// Bonus level: twenty seconds, a drop every two. The drop line runs across the view, left to right,
// high above the sea 150 units ahead (in the spawn point's frame: x right, z ahead); each pass moves
// it up to 69 units nearer or 30 farther. Beyond about 180 the shells climb too far off the
// crosshair's line for anyone to hit a box.
inline constexpr float kBonusSeconds = 20.0f;
inline constexpr float kBonusDropSeconds = 2.0f;
inline constexpr glm::vec3 kDropLineStart{-40.0f, 85.0f, -110.0f};
inline constexpr glm::vec3 kDropLineEnd{40.0f, 85.0f, -110.0f};
inline constexpr int kDropLineShiftFrom = -30;
inline constexpr int kDropLineShiftTo = 70;

// Supply plane: it crosses below the drop line, where the player sees it, and is gone once past.
inline constexpr float kPlaneSpeed = 42.0f;
inline constexpr float kPlaneBelowLine = 68.0f;
inline constexpr float kPlaneLeadIn = 30.0f;
inline constexpr float kPlaneSeconds = 5.0f;
inline constexpr float kPlaneScale = 1.3f;
inline constexpr float kPropellerTurnsPerSecond = 6.0f;

}  // namespace content::tuning::pickups
