/*
 * onEnable takes the list of bodies, update polls the part's health and lights the fuse, and
 * Explode works through the list. `isexploded` is set before the delayed call, so later frames
 * cannot schedule a second blast.
 */
#include "game/enemies/ExplosiveBarrel.h"

#include "game/enemies/HitPart.h"
#include "platform/core/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/pool/ObjectPool.h"

void ExplosiveBarrel::onEnable() {
    // Emptied first, so enabling the barrel again does not add to an older list.
    inField.clear();
    const glm::vec3 here = transform().position();
    for (eng::Collider* collider :
         eng::Physics::overlapCapsule(here, here + glm::vec3(0.0f, tuning.fieldHeight, 0.0f), tuning.fieldRadius, eng::Layers::kAll)) {
        // One entry per collider: a body with two such colliders is reached twice.
        if (auto* body = collider->gameObject().getComponent<eng::RigidBody>()) inField.emplace_back(body);
    }
}

void ExplosiveBarrel::update() {
    if (isexploded || !hitPart || hitPart->PartHealth > 0.0f) return;
    isexploded = true;
    invoke("Explode", tuning.fuseSeconds, [this] { Explode(); });
}

void ExplosiveBarrel::Explode() {
    const glm::vec3 here = transform().position();
    for (const eng::Ref<eng::RigidBody>& body : inField) {
        // A listed body may have been destroyed since the barrel was enabled.
        if (!body) continue;
        body->addExplosionForce(tuning.push, here, tuning.pushRadius);
        // Applied per entry: a body listed twice loses 600 at a damage of 300. HitPart's update
        // brings negative health back to 0.
        if (HitPart* part = body->gameObject().getComponent<HitPart>()) part->PartHealth -= tuning.damage;
    }
    if (eng::GameObject* blast = eng::ObjectPool::instance ? eng::ObjectPool::instance->get("Big_Explosion") : nullptr) {
        blast->transform().setPosition(here);
        blast->setActive(true);
    }
    if (exploded) {
        // Freed before the barrel is destroyed, since a child would go with it.
        exploded->transform().setParent(nullptr);
        exploded->setActive(true);
    }
    eng::destroy(&gameObject());
}
