// content/battle/BattleLayers: the physics layers of the battle and which of them meet.
// Owns nothing but the names and pairs it writes into eng::Layers, once, when the game scene is set up.
// Player rounds reach enemy parts and not the ship they leave from; enemy rounds reach the ship and
// not the plane that fires them; rounds never meet rounds; wreckage falls through everything but the sea.
// Which objects sit on which layer is the templates' and the scene's.
#pragma once

namespace content::battle {

inline constexpr const char* kBulletLayer = "Bullet";
inline constexpr const char* kEnemyBulletLayer = "EnemyBullet";
inline constexpr const char* kEnemyLayer = "Enemy";
inline constexpr const char* kShipLayer = "Ship";
inline constexpr const char* kDebrisLayer = "Debris";

void setUpLayers();

}  // namespace content::battle
