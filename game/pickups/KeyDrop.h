// game/pickups/KeyDrop: a key falling out of the sky during a level; shooting it collects one key.
// Owns its shootable part and the key model, which leaves the drop on collection and flies into the
// key display. The key is counted and saved before any animation, so a level left mid-flight keeps it.
// Checked every frame once falling; a drop that reaches the sea is lost. The key spawner made it.
#pragma once

#include "game/pickups/FallingPickup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class HitPart;

class KeyDrop : public FallingPickup {
public:
    eng::Ref<HitPart> hitpoint;   // collected at 0 health or less
    eng::Ref<eng::GameObject> key;  // the model that flies to the key display

    KeyDrop();

    // The key is counted and saved, its model flies to the display, the drop goes.
    void Reward();

protected:
    void update() override;  // shot: collected; in the sea: lost

private:
    void FlyKey();
};
