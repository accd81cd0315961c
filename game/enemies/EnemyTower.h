// game/enemies/EnemyTower: a gun tower standing on its patch of ground in the sea. It finds itself a
// free spot on an arc in front of the ship, turns its guns to the ship and fires in spells with pauses
// between them; when it dies its ground sinks, shaking, and shrinks away.
// Owns its spell timer and, once placed, leaves its ground free-standing (the tweens of the sinking
// are tied to the ground). Placement starts before its first frame; aiming and fire wait for the game.
// Its guns, fire rate, spells and distance are the template's; where the bullets go is Bullet's.
#pragma once

#include "game/enemies/EnemyPlane.h"

// Where a tower may stand and how its ground goes down; one row from content.
struct EnemyTowerTuning {
    int arcFrom = 0;             // the arc in front of the ship, in whole degrees: from included,
    int arcTo = 0;               // to not
    float spotHeight = 0.0f;     // a spot is taken when another tower's part stands within this capsule over it
    float spotRadius = 0.0f;
    float sinkDepth = 0.0f;      // the ground of a dead tower goes down this far while it shakes,
    float sinkSeconds = 0.0f;
    float shrinkSeconds = 0.0f;  // then shrinks to nothing
    float shakeDegrees = 0.0f;
    int shakeVibrato = 0;
    float shakeRandomness = 0.0f;
};

class EnemyTower : public EnemyPlane {
public:
    EnemyTowerTuning tuning;
    float distanceFromPlayer = 0.0f;   // radius of the arc around the ship it stands on
    eng::Ref<eng::GameObject> ground;  // a child until placement, then left where it stands
    float attackTime = 0.0f;           // a spell's length, as frame times taken off once per shot
    float waitTime = 0.0f;             // seconds of pause between two spells
    bool canfire = false;

    // Looks for a spot on the arc until it finds one that no other tower stands on.
    eng::Routine Place();

protected:
    void SideStart() override;               // before the first frame: starts Place
    eng::Routine planeBehaviour() override;  // keeps the guns turned toward the ship
    eng::Routine enemyAttack() override;     // spells of fire and the pauses between them
    void onDisable() override;               // once dead: the ground sinks, shakes and shrinks

private:
    // Another tower's part stands inside the spot's capsule.
    bool spotTaken(const glm::vec3& spot) const;
    void fireVolley();

    bool placed_ = false;
};
