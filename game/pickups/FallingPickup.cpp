#include "game/pickups/FallingPickup.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"

namespace {

// How far the slow fall may stray from the configured speed, either way.
constexpr float kSpeedSpread = 0.1f;
constexpr float kSlowDownSeconds = 1.0f;

}  // namespace

void FallingPickup::start() {
    const float slow = eng::Random::global().range(dropspeed - kSpeedSpread, dropspeed + kSpeedSpread);
    dropspeed = plungeSpeed_;
    eng::Tweens::to(
        &gameObject(), [this] { return dropspeed; }, [this](float speed) { dropspeed = speed; }, slow,
        kSlowDownSeconds);
}

// A fixed amount per step, not a velocity: the pickups fall under the game's control, not the physics'.
void FallingPickup::fixedUpdate() {
    eng::Transform& t = transform();
    glm::vec3 position = t.position();
    position.y -= dropspeed;
    t.setPosition(position);
}
