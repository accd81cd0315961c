#include "game/enemies/Kamikaze.h"

#include "game/enemies/FlightPaths.h"
#include "game/enemies/ShipStrike.h"
#include "platform/core/GameObject.h"
#include "platform/pool/ObjectPool.h"

namespace {

constexpr float kDiveShort = 60.0f;   // it is down at the ship's height this far before it
constexpr float kDiveBelow = 5.0f;    // and aims this far below the bombing point, through the deck
constexpr float kShakeDegrees = 20.0f;
constexpr float kCrashDamage = 50.0f;

}  // namespace

eng::Routine Kamikaze::planeBehaviour() {
    co_await waitForGame();
    transform().lookAt(entryPoint);
    co_await entryApproach();

    co_await attackPath(diveWaypoints()).waitForCompletion();
}

std::vector<glm::vec3> Kamikaze::diveWaypoints() const {
    const glm::vec3 b = FlightPaths::bombingPoint();
    const glm::vec3 low = FlightPaths::shortOf(entryPoint, b, kDiveShort);
    return {{low.x, b.y, low.z}, b, b - glm::vec3(0.0f, kDiveBelow, 0.0f)};
}

void Kamikaze::HitPartCollision(eng::GameObject& other, const eng::Collision& contact) {
    // Two of its parts may touch the ship in one step: it crashes once.
    if (isDead || !other.compareTag("Ship")) return;
    ShipStrike::hit(kShakeDegrees, kCrashDamage);
    if (eng::ObjectPool::instance) {
        if (eng::GameObject* blast = eng::ObjectPool::instance->get("Big_Explosion")) {
            blast->transform().setPosition(contact.contacts.empty() ? transform().position() : contact.contacts.front().point);
            blast->setActive(true);
        }
    }
    kill(false);
}
