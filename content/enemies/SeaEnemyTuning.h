// content/enemies/SeaEnemyTuning: the numbers the scene editor would set on the boat, tower, parachute
// and barrel templates, and on the sea's navigation surface the boats sail on.
// Owns what those kinds need beyond their rows in EnemyRows: the boat's agent and water, the tower's
// spells, the parachuters' fall and their transport plane's flight, the debris and the fire effect.
// Read by the templates' builders and the sea's bake; game code reads them from its fields.
#pragma once

namespace content::tuning::seaEnemies {

// The boat's agent for the final approach: it brakes to stop 10 along its path short of the water's near
// edge ahead of the ship, so it stands within 50 of the ship and in front of the gun.
struct BoatAgentRow {
    float speed;
    float turnDegrees;
    float acceleration;
    float stoppingDistance;
};
inline constexpr BoatAgentRow kBoatAgent{.speed = 14.0f, .turnDegrees = 90.0f, .acceleration = 8.0f, .stoppingDistance = 10.0f};

// The boats' water: the sea ahead of the ship, from this far in front of it out, and this wide; the
// flanks and the stern are out of the gun's reach, so the boats keep off them.
inline constexpr float kSeaAhead = 35.0f;
inline constexpr float kSeaDepth = 900.0f;
inline constexpr float kSeaHalfWidth = 800.0f;
inline constexpr float kSeaCellSize = 4.0f;
inline constexpr float kBoatRadius = 3.0f;
inline constexpr float kBoatHeight = 4.0f;

// The tower stands on its patch of ground this far in front of the ship, and fires in spells: three
// shots a spell at 60 frames a second, four seconds apart.
struct TowerSpellRow {
    float distance;
    float attackTime;
    float waitTime;
};
inline constexpr TowerSpellRow kTowerSpell{.distance = 120.0f, .attackTime = 0.05f, .waitTime = 4.0f};

// The parachuters' fall and their transport plane's flight.
struct ParachuteDropRow {
    float dropSpeed;  // world units a frame, once slowed
    float planeDistanceFromShip;
    float planeAltitude;
    float planeDropDistance;
    float planeSpeed;
};
inline constexpr ParachuteDropRow kParachuteDrop{
    .dropSpeed = 0.1f,
    .planeDistanceFromShip = 110.0f,
    .planeAltitude = 50.0f,
    .planeDropDistance = 40.0f,
    .planeSpeed = 20.0f,
};

// Debris of these kinds: heavy enough that the blasts throw it rather than fling it.
inline constexpr float kDebrisMass = 30.0f;

// The fire a bullet leaves: small, so that many of them stay cheap.
inline constexpr int kFireParticles = 10;
inline constexpr float kFireRate = 9.0f;
inline constexpr float kFireLifetime = 0.7f;
inline constexpr float kFireSize = 0.9f;

}  // namespace content::tuning::seaEnemies
