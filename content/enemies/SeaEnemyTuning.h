// content/enemies/SeaEnemyTuning: the numbers the scene editor would set on the boat, tower, parachute
// and barrel templates, and on the sea's navigation surface the boats sail on.
// Owns every tuning value of those kinds: speeds, fire rates, rewards, part health, the agent, the
// tower's arc and spells, the transport plane's flight, the barrel and the fire effect.
// Read by the templates' builders and the sea's bake; game code reads them from its fields.
#pragma once

namespace content::tuning::seaEnemies {

// Boat: a gunboat with two turrets; it closes in and fires parallel volleys.
inline constexpr float kBoatSpeed = 18.0f;
inline constexpr float kBoatFireRate = 0.5f;
inline constexpr int kBoatMoney = 25;
inline constexpr float kBoatHullHealth = 50.0f;
inline constexpr float kBoatBridgeHealth = 30.0f;
inline constexpr float kBoatMargin = 40.0f;
inline constexpr float kBoatBulletDamage = 1.0f;
inline constexpr float kBoatBulletSpeed = 80.0f;
// The fuel drum on its deck: a couple of shots set it off, and it takes the boat with it.
inline constexpr float kBoatDrumHealth = 10.0f;

// Its agent for the final approach: it brakes to stop 10 along its path short of the water's near
// edge ahead of the ship, so it stands within 50 of the ship and in front of the gun.
inline constexpr float kAgentSpeed = 14.0f;
inline constexpr float kAgentTurnDegrees = 90.0f;
inline constexpr float kAgentAcceleration = 8.0f;
inline constexpr float kAgentStoppingDistance = 10.0f;

// The boats' water: the sea ahead of the ship, from this far in front of it out, and this wide; the
// flanks and the stern are out of the gun's reach, so the boats keep off them.
inline constexpr float kSeaAhead = 35.0f;
inline constexpr float kSeaDepth = 900.0f;
inline constexpr float kSeaHalfWidth = 800.0f;
inline constexpr float kSeaCellSize = 4.0f;
inline constexpr float kBoatRadius = 3.0f;
inline constexpr float kBoatHeight = 4.0f;

// Tower: a gun house on a pillar, on its patch of ground in front of the ship.
inline constexpr float kTowerDistance = 120.0f;
inline constexpr float kTowerFireRate = 1.0f;
inline constexpr float kTowerAttackTime = 0.05f;  // three shots a spell at 60 frames a second
inline constexpr float kTowerWaitTime = 4.0f;
inline constexpr int kTowerMoney = 30;
inline constexpr float kTowerGunHouseHealth = 40.0f;
inline constexpr float kTowerPillarHealth = 40.0f;
inline constexpr float kTowerMargin = 20.0f;
inline constexpr float kTowerBulletDamage = 1.0f;
inline constexpr float kTowerBulletSpeed = 75.0f;
inline constexpr float kTowerBarrelHealth = 10.0f;

// Parachuters and their transport plane.
inline constexpr float kParachuterFireRate = 3.0f;   // shots a second within a burst
inline constexpr int kParachuterMoney = 15;
inline constexpr float kParachuterHealth = 12.0f;
inline constexpr float kParachuterMargin = 10.0f;
inline constexpr float kParachuterDropSpeed = 0.1f;
inline constexpr float kParachuterBulletDamage = 1.0f;
inline constexpr float kParachuterBulletSpeed = 70.0f;
inline constexpr float kPlaneDistanceFromShip = 110.0f;
inline constexpr float kPlaneAltitude = 50.0f;
inline constexpr float kPlaneDropDistance = 40.0f;
inline constexpr float kPlaneSpeed = 20.0f;

// Debris of these kinds: heavy enough that the blasts throw it rather than fling it.
inline constexpr float kDebrisMass = 30.0f;

// The fire a bullet leaves: small, so that many of them stay cheap.
inline constexpr int kFireParticles = 10;
inline constexpr float kFireRate = 9.0f;
inline constexpr float kFireLifetime = 0.7f;
inline constexpr float kFireSize = 0.9f;

}  // namespace content::tuning::seaEnemies
