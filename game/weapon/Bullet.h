// game/weapon/Bullet: the one projectile of the game, the player's and every enemy's, with its tracer.
// Owns nothing: it belongs to the pool ("Bullet"), flies while active and goes back by deactivating.
// A firer takes it inactive (take or fire below), copies its own template's settings, activates it;
// it then flies straight at constant speed until it strikes something or has flown its range.
// What a struck part or the ship does with the damage is theirs; the level's end is GameManager's.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Collision.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace eng {
class RigidBody;
class TrailRenderer;
}  // namespace eng

class Bullet : public eng::Component {
public:
    eng::Ref<eng::RigidBody> rigidbody;
    float bulletSpeed = 10.0f;          // world units per second
    float explosionRange = 500.0f;      // world units of flight; a player's bullet takes shotRange + 50
    glm::vec3 startpos{0.0f};
    float bulletDamage = 3.0f;
    bool isEnemy = false;
    eng::Ref<eng::TrailRenderer> trail;

    // The firing contract: a free bullet from the pool, placed, with `settings`' trail, side, damage,
    // speed and range copied in; still inactive so the firer may change it. None if the pool has none.
    static Bullet* take(const Bullet& settings, const glm::vec3& position, const glm::quat& rotation);
    // take, then activate: what every enemy gun does.
    static Bullet* fire(const Bullet& settings, const glm::vec3& position, const glm::quat& rotation);

protected:
    void onEnable() override;
    void update() override;
    void onCollisionEnter(const eng::Collision& collision) override;
    void onDisable() override;

private:
    void strikeShip();
    void burst();
};
