// content/enemies/EnemyTuning: the numbers the scene editor would set on the aircraft templates.
// Owns every tuning value of the fighter, bomber, kamikaze, helicopter and airship: speeds, fire rates,
// rewards, the health of their parts, their bombs and bullets, the airship's flight.
// Read by the templates' builders when a copy is made; game code reads them from its fields.
// How each kind flies and fights is the game's; only how hard and how fast is set here.
#pragma once

namespace content::tuning::enemies {

// Each kind's model is drawn at this size: big enough to read and to hit on a phone at 125 units.
inline constexpr float kFighterScale = 1.5f;
inline constexpr float kBomberScale = 1.4f;
inline constexpr float kKamikazeScale = 1.5f;
inline constexpr float kHelicopterScale = 1.3f;
inline constexpr float kAirshipScale = 1.2f;

// Fighter: dives and strafes; the turning-back one curves round to where it came in.
inline constexpr float kFighterSpeed = 34.0f;
inline constexpr float kFighterFireRate = 1.2f;
inline constexpr int kFighterMoney = 10;
inline constexpr float kFighterHealth = 20.0f;
inline constexpr float kFighterMargin = 20.0f;
inline constexpr float kFighterBombDamage = 4.0f;

// Bomber: a slow level pass and a stick of bombs.
inline constexpr float kBomberSpeed = 22.0f;
inline constexpr int kBomberMoney = 20;
inline constexpr float kBomberWingHealth = 20.0f;
inline constexpr float kBomberBodyHealth = 30.0f;
inline constexpr float kBomberMargin = 40.0f;
inline constexpr int kBomberBombs = 3;
inline constexpr float kBomberBombDamage = 3.0f;

// Kamikaze: one hit brings it down, but one that gets through costs the ship dearly.
inline constexpr float kKamikazeSpeed = 22.0f;
inline constexpr int kKamikazeMoney = 15;
inline constexpr float kKamikazeHealth = 10.0f;
inline constexpr float kKamikazeMargin = 30.0f;

// Helicopter: hovers beside the ship and fires between moves.
inline constexpr float kHelicopterSpeed = 26.0f;
inline constexpr float kHelicopterFireRate = 1.0f;
inline constexpr int kHelicopterMoney = 25;
inline constexpr float kHelicopterCabinHealth = 30.0f;
inline constexpr float kHelicopterRotorHealth = 20.0f;
inline constexpr float kHelicopterMargin = 30.0f;

// Airship: the boss; every section has to be shot off.
inline constexpr float kAirshipSpeed = 5.0f;
inline constexpr float kAirshipFireRate = 0.8f;
inline constexpr int kAirshipMoney = 150;
inline constexpr float kAirshipSectionHealth = 90.0f;
inline constexpr float kAirshipTailHealth = 60.0f;
inline constexpr float kAirshipMargin = 60.0f;
// Its flight: a slow circle in front of the ship, with a gentle rise and fall.
inline constexpr float kAirshipCircleRadius = 45.0f;
inline constexpr float kAirshipBobHeight = 2.5f;
inline constexpr float kAirshipBobSeconds = 8.0f;

// Enemy bullets: what one shot costs the ship, and how fast it closes.
inline constexpr float kBulletDamage = 1.0f;
inline constexpr float kBulletSpeed = 90.0f;
inline constexpr float kHelicopterBulletDamage = 0.5f;  // it hovers close and fires often
inline constexpr float kAirshipBulletDamage = 1.0f;
inline constexpr float kAirshipBulletSpeed = 70.0f;
inline constexpr float kBulletRange = 360.0f;   // the airship fires from furthest out
inline constexpr float kBulletTrailSeconds = 0.25f;
inline constexpr float kBulletTrailWidth = 0.35f;

// A bomb's body while it falls; a piece of wreck, heavy enough that the death blast throws it, not flings it.
inline constexpr float kBombMass = 5.0f;
inline constexpr float kDebrisMass = 30.0f;

}  // namespace content::tuning::enemies
