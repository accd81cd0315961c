// game/flow/ShakeOnBlast: sits on a blast effect and shakes the camera each time the blast goes off.
// Owns nothing; a pooled effect wakes on every use, and each wake is one blast.
// Runs when its object is enabled; how hard the shake is, by distance to the ship, is CameraShake's.
#pragma once

#include "platform/core/Component.h"

class ShakeOnBlast : public eng::Component {
protected:
    void onEnable() override;
};
