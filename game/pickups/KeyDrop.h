// game/pickups/KeyDrop: a key falling out of the sky during a level; shooting it collects one key.
// Owns its shootable part and the key model, which leaves the drop on collection and flies into the
// key display. The key is counted and saved before any animation, so a level left mid-flight keeps it.
// Checked every frame once falling; a drop that reaches the sea is lost. The key spawner made it.
#pragma once

#include "game/pickups/FallingPickup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class HitPart;

// A key's loss and its flight to the display; one row from content.
struct KeyDropTuning {
    float seaDepth = 0.0f;       // a drop below this height is lost
    float popGrowth = 0.0f;      // the key swells this much as it is collected,
    float popSeconds = 0.0f;
    float flightSeconds = 0.0f;  // then flies this long to the display
};

class KeyDrop : public FallingPickup {
public:
    KeyDropTuning tuning;
    eng::Ref<HitPart> hitpoint;   // collected at 0 health or less
    eng::Ref<eng::GameObject> key;  // the model that flies to the key display

    // The key is counted and saved, its model flies to the display, the drop goes.
    void Reward();

protected:
    void update() override;  // shot: collected; in the sea: lost

private:
    void FlyKey();
};
