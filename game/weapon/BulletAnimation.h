// game/weapon/BulletAnimation: the visible ammunition belts beside the gun, one slot forward per shot.
// Owns the belts' slots (made once, before the first frame); the cartridges belong to the gun model.
// Exists once per scene; the gun calls Fire once per shot, and belts take the shots in turn.
// Firing and timing are the gun's; this only moves cartridges and puffs the belt's particles.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace eng {
class ParticleSystem;
}

class BulletAnimation : public eng::Component {
public:
    // One belt. Slots are held through their objects, as transforms cannot be referred to alone.
    struct FireSystem {
        eng::Ref<eng::ParticleSystem> particle;
        std::vector<eng::Ref<eng::GameObject>> bulletObjects;    // the cartridges, in belt order
        std::vector<eng::Ref<eng::GameObject>> bulletPositions;  // the slots; filled before the first frame
    };

    static inline eng::Ref<BulletAnimation> instance;

    std::vector<FireSystem> bullets;  // the belts; at least one
    int currentFire = 0;              // the belt the next shot advances

    // Every cartridge of the current belt moves one slot toward the front; the front one goes last.
    void Fire(float fireSpeed);

protected:
    void awake() override;
    void start() override;  // one slot per cartridge, where the cartridge stands
};
