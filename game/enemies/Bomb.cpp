#include "game/enemies/Bomb.h"

#include <glm/glm.hpp>

#include "game/enemies/ShipStrike.h"
#include "game/flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/RigidBody.h"

void Bomb::Deploy() {
    transform().setParent(nullptr);
    if (rigidbody) {
        rigidbody->setIsKinematic(false);
        if (GameManager::instance && GameManager::instance->bombingPoint) {
            const glm::vec3 target = GameManager::instance->bombingPoint->transform().position();
            const glm::vec3 away = transform().position() - target;
            if (glm::dot(away, away) > 0.0f) rigidbody->setVelocity(glm::normalize(away) * -tuning.releaseSpeed);
        }
    }
    deployed = true;
}

void Bomb::onCollisionEnter(const eng::Collision& collision) {
    // A carried bomb that brushes the ship on its carrier's pass has not been dropped on it; one that
    // has struck is gone, whichever other piece of the ship it touched in the same step.
    if (!deployed || gameObject().destroyPending()) return;
    if (!collision.gameObject || !collision.gameObject->compareTag("Ship")) return;
    ShipStrike::hit(tuning.shake, explosionDamage);
    if (explosion) {
        const glm::vec3 at = collision.contacts.empty() ? transform().position() : collision.contacts.front().point;
        explosion.instantiate(at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    eng::destroy(&gameObject());
}
