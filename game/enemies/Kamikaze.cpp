/*
 * The routine flies the entry and then the dive, with no step after it. The crash comes
 * separately, through contacts that HitPart forwards to HitPartCollision.
 */
#include "game/enemies/Kamikaze.h"

#include "game/enemies/FlightPaths.h"
#include "game/enemies/ShipStrike.h"
#include "platform/core/GameObject.h"
#include "platform/pool/ObjectPool.h"

eng::Routine Kamikaze::planeBehaviour() {
    co_await waitForGame();
    transform().lookAt(entryPoint);
    co_await entryApproach();

    co_await attackPath(diveWaypoints()).waitForCompletion();
}

std::vector<glm::vec3> Kamikaze::diveWaypoints() const {
    const glm::vec3 b = FlightPaths::bombingPoint();
    // Measured from the entry point, not the plane's current position. With b at (0, 10, 0), entry
    // at (0, 10, 300), diveShort 60 and diveBelow 5, the dive runs (0, 10, 60), (0, 10, 0), (0, 5,
    // 0).
    const glm::vec3 low = FlightPaths::shortOf(entryPoint, b, tuning.diveShort);
    return {{low.x, b.y, low.z}, b, b - glm::vec3(0.0f, tuning.diveBelow, 0.0f)};
}

void Kamikaze::HitPartCollision(eng::GameObject& other, const eng::Collision& contact) {
    // Two of its parts may touch the ship in one step: it crashes once.
    if (isDead || !other.compareTag("Ship")) return;
    ShipStrike::hit(tuning.shake, tuning.crashDamage);
    if (eng::ObjectPool::instance) {
        if (eng::GameObject* blast = eng::ObjectPool::instance->get("Big_Explosion")) {
            // The contact list can be empty; the blast then appears at the plane's own position.
            blast->transform().setPosition(contact.contacts.empty() ? transform().position() : contact.contacts.front().point);
            blast->setActive(true);
        }
    }
    kill(false);
}
