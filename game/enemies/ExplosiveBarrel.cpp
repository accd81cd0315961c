#include "game/enemies/ExplosiveBarrel.h"

#include "game/enemies/HitPart.h"
#include "platform/core/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/pool/ObjectPool.h"

namespace {

// What the blast reaches: the bodies in this capsule over the barrel when it was enabled.
constexpr float kFieldHeight = 5.0f;
constexpr float kFieldRadius = 20.0f;
constexpr float kFuseSeconds = 0.3f;
// The push fades to nothing at its radius; the damage reaches every listed part wherever it is.
constexpr float kPush = 100.0f;
constexpr float kPushRadius = 10.0f;
constexpr float kDamage = 300.0f;

}  // namespace

void ExplosiveBarrel::onEnable() {
    inField.clear();
    const glm::vec3 here = transform().position();
    for (eng::Collider* collider :
         eng::Physics::overlapCapsule(here, here + glm::vec3(0.0f, kFieldHeight, 0.0f), kFieldRadius, eng::Layers::kAll)) {
        // One entry per collider: a body with two such colliders is reached twice.
        if (auto* body = collider->gameObject().getComponent<eng::RigidBody>()) inField.emplace_back(body);
    }
}

void ExplosiveBarrel::update() {
    if (isexploded || !hitPart || hitPart->PartHealth > 0.0f) return;
    isexploded = true;
    invoke("Explode", kFuseSeconds, [this] { Explode(); });
}

void ExplosiveBarrel::Explode() {
    const glm::vec3 here = transform().position();
    for (const eng::Ref<eng::RigidBody>& body : inField) {
        if (!body) continue;
        body->addExplosionForce(kPush, here, kPushRadius);
        if (HitPart* part = body->gameObject().getComponent<HitPart>()) part->PartHealth -= kDamage;
    }
    if (eng::GameObject* blast = eng::ObjectPool::instance ? eng::ObjectPool::instance->get("Big_Explosion") : nullptr) {
        blast->transform().setPosition(here);
        blast->setActive(true);
    }
    if (exploded) {
        exploded->transform().setParent(nullptr);
        exploded->setActive(true);
    }
    eng::destroy(&gameObject());
}
