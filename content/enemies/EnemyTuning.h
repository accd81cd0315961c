// content/enemies/EnemyTuning: the numbers the scene editor would set on the aircraft templates.
// Owns what the aircraft share beyond their rows in EnemyRows: the airship's flight, the bullets'
// range and trail, the mass of bombs and wreckage.
// Read by the templates' builders when a copy is made; game code reads them from its fields.
// How each kind flies and fights is the game's; only how hard and how fast is set here.
#pragma once

namespace content::tuning::enemies {

// The airship's flight: a slow circle in front of the ship, with a gentle rise and fall.
struct AirShipFlightRow {
    float circleRadius;
    float bobHeight;
    float bobSeconds;
};
inline constexpr AirShipFlightRow kAirShipFlight{.circleRadius = 45.0f, .bobHeight = 2.5f, .bobSeconds = 8.0f};

// Enemy bullets: how far they fly and the trail they draw (damage and speed are each kind's row).
inline constexpr float kBulletRange = 360.0f;   // the airship fires from furthest out
inline constexpr float kBulletTrailSeconds = 0.25f;
inline constexpr float kBulletTrailWidth = 0.35f;

// A bomb's body while it falls; a piece of wreck, heavy enough that the death blast throws it, not flings it.
inline constexpr float kBombMass = 5.0f;
inline constexpr float kDebrisMass = 30.0f;

}  // namespace content::tuning::enemies
