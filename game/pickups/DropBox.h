// game/pickups/DropBox: a supply box of the bonus level; shooting it pays its coins.
// Owns its shootable part, its reward and its hidden debris, which stays behind when the box goes.
// Checked every frame once falling; a box has no lower bound and falls on until the level is left.
// The bonus level drops the boxes and counts the hits; the claim screen pays the level's coins out.
#pragma once

#include <cstdint>

#include "game/pickups/FallingPickup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class HitPart;

class DropBox : public FallingPickup {
public:
    std::int32_t reward = 20;           // coins added to the level's earnings
    eng::Ref<eng::GameObject> exploded;  // the broken box, shown where the box was shot
    eng::Ref<HitPart> hitpoint;

    // The debris shows, the coins and the hit counter go up, the box goes.
    void Reward();

protected:
    void update() override;
};
