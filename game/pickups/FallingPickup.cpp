#include "game/pickups/FallingPickup.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"

void FallingPickup::start() {
    const float slow = eng::Random::global().range(dropspeed - fall.speedSpread, dropspeed + fall.speedSpread);
    dropspeed = fall.plungeSpeed;
    eng::Tweens::to(
        &gameObject(), [this] { return dropspeed; }, [this](float speed) { dropspeed = speed; }, slow,
        fall.slowDownSeconds);
}

// A fixed amount per step, not a velocity: the pickups fall under the game's control, not the physics'.
void FallingPickup::fixedUpdate() {
    eng::Transform& t = transform();
    glm::vec3 position = t.position();
    position.y -= dropspeed;
    t.setPosition(position);
}
