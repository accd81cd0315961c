#include "game/enemies/Helicopter.h"

#include <vector>

#include "game/enemies/FlightPaths.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr float kAimBelow = 5.0f;        // the guns aim this far below the bombing point, at the deck
constexpr float kHoverShort = 60.0f;     // it hovers this far from the ship
constexpr float kHoverHeight = 10.0f;    // and this high above the bombing point
constexpr float kDriftRadius = 10.0f;    // each move goes somewhere within this of the hover point
constexpr float kDriftSlowdown = 5.0f;   // drifting goes at a fifth of its flying speed
constexpr float kFiringWindow = 3.0f;    // seconds it holds still between moves

}  // namespace

void Helicopter::SideUpdate() {
    const glm::vec3 aim = FlightPaths::bombingPoint() - glm::vec3(0.0f, kAimBelow, 0.0f);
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
        co_await eng::nextFrame();
    }
}

eng::Routine Helicopter::planeBehaviour() {
    moving = true;
    co_await waitForGame();
    transform().lookAt(entryPoint);
    co_await entryApproach();

    const glm::vec3 hover = descentPoint();
    co_await attackPath(std::vector<glm::vec3>(1, hover)).waitForCompletion();

    for (;;) {
        moving = true;
        const glm::vec3 spot = hover + eng::Random::global().insideUnitSphere() * kDriftRadius;
        const float seconds = glm::distance(transform().position(), spot) / (speed / kDriftSlowdown);
        tween = eng::Tweens::move(transform(), spot, seconds).onUpdate([this] {
            transform().lookAt(FlightPaths::bombingPoint());
        });
        co_await tween.waitForCompletion();
        moving = false;
        co_await eng::waitSeconds(kFiringWindow);
    }
}

glm::vec3 Helicopter::descentPoint() const {
    const glm::vec3 b = FlightPaths::bombingPoint();
    const glm::vec3 point = FlightPaths::shortOf(transform().position(), b, kHoverShort);
    return {point.x, b.y + kHoverHeight, point.z};
}
