// content/battle/BattleTuning: the numbers of the battle's pooled objects, effects and markers.
// Owns the tuning of bullets, bursts, explosions, falling debris trails, the markers and the pool.
// Read when the battle's templates are built; the game reads them from the components' fields.
// How a bullet flies or an enemy dies is the game's; only how big, fast and many is here.
#pragma once

#include <glm/glm.hpp>

namespace content::tuning::battle {

// How many copies the pool makes up front; it grows by one when a burst of fire needs more.
inline constexpr int kPooledBullets = 120;
inline constexpr int kPooledBulletBursts = 40;
inline constexpr int kPooledBigExplosions = 8;

// The player's shells: fast and hard-hitting; their range comes from the targeting range at firing.
inline constexpr float kPlayerBulletSpeed = 220.0f;
inline constexpr float kPlayerBulletDamage = 10.0f;
inline constexpr float kPlayerBulletRange = 350.0f;
inline constexpr float kPlayerTrailSeconds = 0.12f;
inline constexpr float kPlayerTrailStartWidth = 0.35f;
inline constexpr float kPlayerTrailEndWidth = 0.05f;

// Enemy rounds: slow enough to be seen coming.
inline constexpr float kEnemyBulletSpeed = 70.0f;
inline constexpr float kEnemyBulletDamage = 3.0f;
inline constexpr float kEnemyBulletRange = 320.0f;
inline constexpr float kEnemyTrailSeconds = 0.25f;
inline constexpr float kEnemyTrailStartWidth = 0.45f;
inline constexpr float kEnemyTrailEndWidth = 0.0f;

// The pooled round itself: a small slug with a collider a little larger than it looks.
inline constexpr glm::vec3 kBulletSize{0.18f, 0.18f, 0.9f};
inline constexpr float kBulletColliderRadius = 0.3f;
inline constexpr float kBulletMass = 0.05f;

// A round's burst where it ends.
inline constexpr int kBurstParticles = 10;
inline constexpr float kBurstSeconds = 0.35f;
inline constexpr float kBurstSpeedMin = 4.0f;
inline constexpr float kBurstSpeedMax = 9.0f;
inline constexpr float kBurstSizeMin = 0.3f;
inline constexpr float kBurstSizeMax = 0.7f;

// An enemy's death: fire, then smoke.
inline constexpr int kBigExplosionFire = 36;
inline constexpr int kBigExplosionSmoke = 18;
inline constexpr float kBigExplosionSeconds = 1.4f;
inline constexpr float kBigExplosionSpeedMin = 6.0f;
inline constexpr float kBigExplosionSpeedMax = 16.0f;
inline constexpr float kBigExplosionSizeMin = 1.5f;
inline constexpr float kBigExplosionSizeMax = 3.5f;

// The smoke trail of a falling piece of wreck.
inline constexpr float kFallOffRate = 24.0f;
inline constexpr float kFallOffLifetime = 1.2f;
inline constexpr float kFallOffSize = 1.1f;

// Markers on the overlay, in canvas units of the 1080-wide reference screen.
inline constexpr glm::vec2 kHitMarkerSize{120.0f, 120.0f};
inline constexpr glm::vec2 kKillMarkerSize{220.0f, 220.0f};
// A kill is stamped where the crosshair rests, a little above the middle of the screen.
inline constexpr glm::vec2 kKillMarkerAt{0.0f, 140.0f};
inline constexpr glm::vec2 kPartMarkerSize{90.0f, 90.0f};

}  // namespace content::tuning::battle

namespace content::tuning::battle {

// The muzzle flash: a quick bright puff at the barrel that fired.
inline constexpr float kMuzzleFlashLifetime = 0.08f;
inline constexpr float kMuzzleFlashSize = 1.4f;
inline constexpr float kMuzzleFlashSpeed = 3.0f;

// The ammunition belts beside the gun: cartridges a hand's width apart, a spent case per shot.
inline constexpr int kBelts = 2;
inline constexpr int kCartridgesPerBelt = 4;
inline constexpr float kCartridgeSpacing = 0.22f;
inline constexpr glm::vec3 kCartridgeSize{0.12f, 0.12f, 0.5f};
inline constexpr glm::vec3 kBeltOffset{0.9f, -0.3f, -0.6f};  // from the gun, per side
inline constexpr float kCaseLifetime = 0.6f;
inline constexpr float kCaseSpeed = 3.5f;

}  // namespace content::tuning::battle

namespace content::tuning::battle {

// The camera's jolt when something blows up near the ship, and when the boss falls.
inline constexpr float kBlastShakeRange = 70.0f;
inline constexpr float kBlastShakeDegrees = 1.4f;
inline constexpr float kBlastShakeSeconds = 0.35f;
inline constexpr float kBossShakeDegrees = 3.0f;
inline constexpr float kBossShakeSeconds = 1.1f;
inline constexpr float kShakeSwingsPerSecond = 15.0f;
inline constexpr float kShakeOffsetPerDegree = 0.05f;

}  // namespace content::tuning::battle
