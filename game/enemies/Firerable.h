// game/enemies/Firerable: marks an object as burnable: every bullet that strikes it, the player's or
// an enemy's, leaves a fire burning where it struck.
// Owns nothing but the fire's template; each fire is a child of the burning object and goes with it.
// Runs on contact only. There is no limit: each strike adds one more fire.
// What the bullet does to the object's health is Bullet's and HitPart's.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Template.h"

class Firerable : public eng::Component {
public:
    eng::Template fire;  // the fire effect, copied at each strike

protected:
    void onCollisionEnter(const eng::Collision& collision) override;
};
