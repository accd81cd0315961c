// game/weapon/BoatControls: the ship's decorative helm: the propeller spins, the wheel and the tiller
// follow the "Horizontal" axis and ease back to rest when it is released.
// Owns nothing but the rest rotations it captures; the three parts belong to the ship's model.
// Runs every frame; carries no gameplay, and nothing else reads these parts.
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class BoatControls : public eng::Component {
public:
    eng::Ref<eng::GameObject> propeller;
    eng::Ref<eng::GameObject> wheel;
    eng::Ref<eng::GameObject> tiller;
    float propRotSpeed = 1000.0f;    // degrees per second
    float wheelRotSpeed = 180.0f;    // degrees per second
    float tillerMoveSpeed = 90.0f;   // degrees per second
    glm::quat wheelBaseRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat tillerBaseRotation{1.0f, 0.0f, 0.0f, 0.0f};

    void RotatePropellor();
    void RotateWheel();
    void MoveTiller();

protected:
    void start() override;   // captures the rest rotations
    void update() override;  // propeller, wheel, tiller, in that order
};
