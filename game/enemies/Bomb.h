// game/enemies/Bomb: a bomb under an attacker or a bomber, and its fall onto the ship.
// Owns its body (kinematic while carried) and the damage it does; the carrier lists it in `bomb`.
// Deploy is called by its carrier's run; after that gravity has it, and its first contact with the
// ship shakes the ship, shows the blast, takes the damage and removes the bomb.
// Anything else it lands on keeps it: the bomb stays where it falls. The level's end is GameManager's.
#pragma once

#include "game/enemies/ShipStrike.h"
#include "platform/core/Collision.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace eng {
class RigidBody;
}

// A bomb's drop and strike; one row from content.
struct BombTuning {
    float releaseSpeed = 0.0f;  // it leaves the plane this fast, away from where it hung
    ShipShake shake;            // the ship's jolt when it strikes
};

class Bomb : public eng::Component {
public:
    BombTuning tuning;
    eng::Ref<eng::RigidBody> rigidbody;
    eng::Template explosion;            // the blast, made where the bomb strikes the ship
    bool deployed = false;
    float explosionDamage = 15.0f;

    // Lets go: the bomb leaves its carrier, heading for the bombing point, and falls from there.
    void Deploy();

protected:
    void onCollisionEnter(const eng::Collision& collision) override;
};
