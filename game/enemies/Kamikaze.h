// game/enemies/Kamikaze: the plane that dives straight into the ship and blows up on it.
// Owns nothing beyond what every enemy has; it never fires.
// Its dive starts from Init and waits for the game; any of its hit parts touching the ship ends it.
// A crash costs the ship health but is no kill of the player's; one that misses rests where its dive ends.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "game/enemies/EnemyPlane.h"
#include "game/enemies/ShipStrike.h"

// How a kamikaze dives and what its crash costs; one row from content.
struct KamikazeTuning {
    float diveShort = 0.0f;     // it is down at the ship's height this far before it
    float diveBelow = 0.0f;     // and aims this far below the bombing point, through the deck
    ShipShake shake;            // the ship's jolt when it strikes
    float crashDamage = 0.0f;
};

class Kamikaze : public EnemyPlane {
public:
    KamikazeTuning tuning;
    // The dive from its entry point: down to the ship's height 60 short of it, then through the
    // bombing point to 5 below it.
    std::vector<glm::vec3> diveWaypoints() const;

    void HitPartCollision(eng::GameObject& other, const eng::Collision& contact) override;

protected:
    eng::Routine planeBehaviour() override;
};
