/*
 * planeBehaviour writes `moving` and enemyAttack reads it, which is how flight and fire take
 * turns. Aiming runs apart from both in SideUpdate.
 */
#include "game/enemies/Helicopter.h"

#include <vector>

#include "game/enemies/FlightPaths.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"

void Helicopter::SideUpdate() {
    const glm::vec3 aim = FlightPaths::bombingPoint() - glm::vec3(0.0f, tuning.aimBelow, 0.0f);
    for (const Guns& gun : guns) {
        if (gun.gunPoint) gun.gunPoint->transform().lookAt(aim);
    }
}

eng::Routine Helicopter::enemyAttack() {
    for (;;) {
        if (!moving) {
            volley();
            co_await eng::waitSeconds(1.0f / fireRate);
        }
        // Reached on every pass, so the loop yields even while `moving` blocks the fire.
        co_await eng::nextFrame();
    }
}

eng::Routine Helicopter::planeBehaviour() {
    // Set before the first wait: enemyAttack does not wait for the game itself, and this holds its
    // fire until the first drift ends.
    moving = true;
    co_await waitForGame();
    transform().lookAt(entryPoint);
    co_await entryApproach();

    const glm::vec3 hover = descentPoint();
    co_await attackPath(std::vector<glm::vec3>(1, hover)).waitForCompletion();

    for (;;) {
        moving = true;
        // Offsets are taken from the fixed hover point, not the last spot, so the drift cannot
        // wander off.
        const glm::vec3 spot = hover + eng::Random::global().insideUnitSphere() * tuning.driftRadius;
        // Speed 30 with a slowdown of 3 gives 10 units per second, so 20 units take 2 s.
        const float seconds = glm::distance(transform().position(), spot) / (speed / tuning.driftSlowdown);
        tween = eng::Tweens::move(transform(), spot, seconds).onUpdate([this] {
            transform().lookAt(FlightPaths::bombingPoint());
        });
        co_await tween.waitForCompletion();
        moving = false;
        co_await eng::waitSeconds(tuning.firingWindow);
    }
}

glm::vec3 Helicopter::descentPoint() const {
    const glm::vec3 b = FlightPaths::bombingPoint();
    const glm::vec3 point = FlightPaths::shortOf(transform().position(), b, tuning.hoverShort);
    return {point.x, b.y + tuning.hoverHeight, point.z};
}
