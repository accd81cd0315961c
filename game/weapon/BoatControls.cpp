/*
 * Animates the helm parts from the raw axis and the frame time. Start must capture the rest
 * rotations before the first update, since the wheel and tiller ease back to them. Each part is
 * optional and is skipped when unset.
 */
#include "game/weapon/BoatControls.h"

#include "platform/core/Engine.h"
#include "platform/core/Rotation.h"
#include "platform/core/Time.h"

namespace {

float horizontal() { return eng::Engine::current().input().getAxisRaw("Horizontal"); }

}  // namespace

void BoatControls::start() {
    if (wheel) wheelBaseRotation = wheel->transform().localRotation();
    if (tiller) tillerBaseRotation = tiller->transform().localRotation();
}

void BoatControls::update() {
    RotatePropellor();
    RotateWheel();
    MoveTiller();
}

void BoatControls::RotatePropellor() {
    if (!propeller) return;
    propeller->transform().rotate({propRotSpeed * eng::Time::deltaTime(), 0.0f, 0.0f});
}

void BoatControls::RotateWheel() {
    if (!wheel) return;
    eng::Transform& t = wheel->transform();
    const float dt = eng::Time::deltaTime();
    if (horizontal() < 0.0f) t.rotate({-wheelRotSpeed * dt, 0.0f, 0.0f});
    if (horizontal() > 0.0f) t.rotate({wheelRotSpeed * dt, 0.0f, 0.0f});
    if (horizontal() == 0.0f) {
        // Covers a share of the remaining angle each frame, so the return slows as it nears rest.
        // At speed 180 and a 0.02 second frame the share is 0.09.
        t.setLocalRotation(eng::Rotation::slerp(t.localRotation(), wheelBaseRotation, dt * 0.025f * wheelRotSpeed));
    }
}

void BoatControls::MoveTiller() {
    if (!tiller) return;
    eng::Transform& t = tiller->transform();
    const float dt = eng::Time::deltaTime();
    // The band is tested on the world rotation: once the tiller reaches its stop it stays there,
    // either way, until the axis is released and it has eased back inside.
    const float z = t.rotation().z;
    // This z is a quaternion component, not degrees: for a turn about z alone, 0.27 is the sine of
    // half the angle, so the stop lies near 31 degrees.
    if (z > -0.27f && z < 0.27f) {
        if (horizontal() < 0.0f) t.rotate({0.0f, 0.0f, tillerMoveSpeed * dt});
        if (horizontal() > 0.0f) t.rotate({0.0f, 0.0f, -tillerMoveSpeed * dt});
    }
    if (horizontal() == 0.0f) {
        t.setLocalRotation(eng::Rotation::slerp(t.localRotation(), tillerBaseRotation, dt * 0.025f * tillerMoveSpeed));
    }
}
