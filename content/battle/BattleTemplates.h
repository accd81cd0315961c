// content/battle/BattleTemplates: the battle's templates: the pooled round and its bursts, the enemy
// explosion, the falling-debris trail, the overlay's hit, kill and part markers, a stand-in enemy.
// Owns the builders; each template is made once per run and its prototype once per engine.
// Built when a scene or the pool asks; the effects deactivate themselves when done, back to the pool.
// Where they are placed, and the scene's pool itself, are the game scene's (see poolEntries).
#pragma once

#include <vector>

#include "platform/core/Template.h"
#include "platform/pool/ObjectPool.h"

namespace content::battle {

// "Bullet": the one pooled round every gun fires; its settings come from the firer's template.
const eng::Template& bullet();
// The settings the player's rounds copy (GameManager's bulletPrefab) and an enemy's (EnemyPlane's).
const eng::Template& playerBullet();
const eng::Template& enemyBullet();
// "Bullet_Explosion": the small burst where a round ends. "Big_Explosion": an enemy's death.
const eng::Template& bulletExplosion();
const eng::Template& bigExplosion();
// GameManager's fallOffParticle: smoke trailing each falling piece of a wreck.
const eng::Template& fallOffParticle();
// Overlay markers: a hit (UIManager's hitMarker), a kill (deadConfirmed), a part (aimTargetUI).
const eng::Template& hitMarker();
const eng::Template& killMarker();
const eng::Template& partMarker();
// A plain fighter of the base kind: one hit part, a wreck, a propeller; it flies nowhere by itself.
const eng::Template& testEnemy();

// The game scene's pool: rounds, bursts and explosions, with their counts.
std::vector<eng::ObjectPool::Entry> poolEntries();

}  // namespace content::battle
