/*
 * Lets through only contacts with objects tagged "Bullet" and places the fire at the first contact
 * point, or at the bullet's position when no contacts are listed.
 */
#include "game/enemies/Firerable.h"

#include "platform/core/GameObject.h"

void Firerable::onCollisionEnter(const eng::Collision& collision) {
    if (!fire || !collision.gameObject || !collision.gameObject->compareTag("Bullet")) return;
    const glm::vec3 where =
        collision.contacts.empty() ? collision.gameObject->transform().position() : collision.contacts.front().point;
    eng::GameObject* flames = fire.instantiate(where, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &transform());
    if (flames) flames->setActive(true);
}
