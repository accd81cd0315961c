// game/enemies/ExplosiveBarrel: a barrel the player can shoot. 0.3 s after its part's health runs out
// it blows up: it pushes the bodies that stood around it, takes 300 from every enemy part among them,
// shows a large explosion and leaves its wreck.
// Owns the list of bodies it will reach, taken once when it is enabled: what comes later is spared.
// Checks its part every frame; the blast is a delayed call by name ("Explode").
// Enemies whose parts the blast empties die by their own rule, as the player's kills.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class HitPart;

namespace eng {
class RigidBody;
}

// A barrel's blast; one row from content.
struct ExplosiveBarrelTuning {
    float fieldHeight = 0.0f;  // what the blast reaches: the bodies in this capsule over the barrel when it was enabled
    float fieldRadius = 0.0f;
    float fuseSeconds = 0.0f;
    float push = 0.0f;         // the push fades to nothing at its radius;
    float pushRadius = 0.0f;
    float damage = 0.0f;       // the damage reaches every listed part wherever it is
};

class ExplosiveBarrel : public eng::Component {
public:
    ExplosiveBarrelTuning tuning;
    eng::Ref<HitPart> hitPart;                    // the barrel's shootable part
    eng::Ref<eng::GameObject> exploded;           // its wreck, hidden until the blast
    std::vector<eng::Ref<eng::RigidBody>> inField;
    bool isexploded = false;                      // the fuse is lit

    void Explode();

protected:
    void onEnable() override;  // takes down the bodies standing around it
    void update() override;    // lights the fuse once the part is empty
};
