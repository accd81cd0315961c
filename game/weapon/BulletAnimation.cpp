/*
 * Moves the cartridges of one belt per call by handing each to the neighbouring slot and sliding
 * it there. The slots made in start stay put, and a cartridge's parent is the only record of which
 * slot it holds.
 */
#include "game/weapon/BulletAnimation.h"

#include "platform/core/SingleInstance.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"

void BulletAnimation::awake() {
    if (!eng::claimSingleInstance(instance, this)) eng::destroy(this);
}

void BulletAnimation::start() {
    for (FireSystem& belt : bullets) {
        for (eng::Ref<eng::GameObject>& cartridge : belt.bulletObjects) {
            if (!cartridge) continue;
            eng::Transform& c = cartridge->transform();
            eng::GameObject* slot = eng::GameObject::create("BulletSlot", c.parent());
            slot->transform().setPosition(c.position());
            // The slot takes the cartridge's place under the old parent, so local zero now means
            // standing in the slot.
            c.setParent(&slot->transform(), true);
            belt.bulletPositions.push_back(slot);
        }
    }
}

void BulletAnimation::Fire(float fireSpeed) {
    if (bullets.empty()) return;
    FireSystem& belt = bullets[static_cast<size_t>(currentFire)];
    if (belt.particle) belt.particle->emit(1);
    const int slots = static_cast<int>(belt.bulletPositions.size());
    for (eng::Ref<eng::GameObject>& cartridge : belt.bulletObjects) {
        if (!cartridge || slots == 0) continue;
        eng::Transform& c = cartridge->transform();
        int k = -1;
        for (int i = 0; i < slots; ++i) {
            const auto& slot = belt.bulletPositions[static_cast<size_t>(i)];
            if (slot && &slot->transform() == c.parent()) k = i;
        }
        // With four slots, a cartridge in slot 2 goes to 1, and one in slot 0 wraps round to 3.
        k -= 1;
        if (k < 0) k = slots - 1;
        const auto& target = belt.bulletPositions[static_cast<size_t>(k)];
        if (!target) continue;
        c.setParent(&target->transform(), true);
        // fireSpeed is a duration in seconds, the gun's shot interval. With two belts taking
        // turns, the slide ends just as this belt is due again.
        eng::Tweens::localMove(c, glm::vec3(0.0f), 2.0f * fireSpeed);
    }
    currentFire += 1;
    if (currentFire == static_cast<int>(bullets.size())) currentFire = 0;
}
