/*
 * Fits a gun model with what it needs to fire and to show it: a Gun that lists its barrels, a
 * flash emitter, and belts of cartridges with emitters for the spent cases. Each function adds
 * components or child objects to what it is given and returns a plain pointer to the new
 * component. Both particle effects come from one helper that leaves them idle until something
 * emits from them. The barrels and muzzles must already be in the model when its Gun is added,
 * because the children are read once.
 */
#include "content/battle/GunRig.h"

#include <string>

#include "content/battle/BattleTuning.h"
#include "content/kit/MeshKit.h"
#include "content/kit/Palette.h"
#include "game/weapon/BulletAnimation.h"
#include "game/weapon/Gun.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace content::battle {
namespace {

namespace T = content::tuning::battle;
namespace P = content::Palette;

// Particles that only appear when asked: the gun and the belts emit them one shot at a time.
eng::ParticleSystem* emitter(eng::GameObject* object, float lifetime, float size, float speed,
                             const glm::vec4& from, const glm::vec4& to) {
    auto* particles = object->addComponent<eng::ParticleSystem>();
    particles->playOnEnable = false;
    particles->looping = false;
    // Each range runs up to the given value, so shots differ a little: a flash lifetime of 0.08
    // gives 0.056 to 0.08 seconds.
    particles->startLifetime = {lifetime * 0.7f, lifetime};
    particles->startSize = {size * 0.7f, size};
    particles->startSpeed = {speed * 0.5f, speed};
    particles->startColor = {from, to};
    // Fades out in the second start colour with alpha 0, so a particle vanishes without shifting
    // to another hue.
    particles->endColor = P::withAlpha(to, 0.0f);
    particles->maxParticles = 16;
    return particles;
}

}  // namespace

Gun* armGun(eng::GameObject& model) {
    auto* gun = model.addComponent<Gun>();
    for (eng::Transform* child : model.transform().children()) {
        // rfind from position 0 tests the prefix alone, so "Barrel" and "Barrel2" match but
        // "LeftBarrel" does not.
        if (child->gameObject().name().rfind("Barrel", 0) != 0) continue;
        eng::Transform* muzzle = child->find("Muzzle");
        // A barrel without a muzzle is left out of the list; if none qualifies, the Gun is still
        // returned, with no barrels.
        if (!muzzle) continue;
        gun->guns.push_back({&child->gameObject(), glm::vec3(0.0f), &muzzle->gameObject()});
    }
    return gun;
}

eng::ParticleSystem* addMuzzleFlash(eng::Transform& parent) {
    eng::GameObject* flash = eng::GameObject::create("MuzzleFlash", &parent);
    eng::ParticleSystem* particles =
        emitter(flash, T::kMuzzleFlashLifetime, T::kMuzzleFlashSize, T::kMuzzleFlashSpeed, P::yellow, P::orange);
    particles->shapeAngle = 20.0f;
    return particles;
}

BulletAnimation* addAmmunitionBelts(eng::Transform& parent) {
    // Made on the first call and kept for the whole run, so all cartridges share one mesh and one
    // material; a change to either shows on every one.
    static const auto brass = eng::Material::make(eng::ShaderKind::Lit);
    static const auto cartridge = MeshKit::share(MeshKit::box(T::kCartridgeSize, P::yellow));
    eng::GameObject* root = eng::GameObject::create("AmmunitionBelts", &parent);
    auto* belts = root->addComponent<BulletAnimation>();
    for (int b = 0; b < T::kBelts; ++b) {
        // Even belts go left and odd ones right: with an offset of 0.9, belt 0 sits at x = -0.9
        // and belt 1 at 0.9.
        const float side = b % 2 == 0 ? -1.0f : 1.0f;
        eng::GameObject* belt = eng::GameObject::create("Belt" + std::to_string(b), &root->transform());
        belt->transform().setLocalPosition({T::kBeltOffset.x * side, T::kBeltOffset.y, T::kBeltOffset.z});
        BulletAnimation::FireSystem system;
        eng::GameObject* cases = eng::GameObject::create("Cases", &belt->transform());
        system.particle = emitter(cases, T::kCaseLifetime, T::kCartridgeSize.x * 2.0f, T::kCaseSpeed, P::yellow, P::brown);
        system.particle->gravityModifier = 1.0f;
        for (int c = 0; c < T::kCartridgesPerBelt; ++c) {
            eng::GameObject* round = eng::GameObject::create("Cartridge", &belt->transform());
            // Cartridges run backwards from the belt's origin: with a spacing of 0.22 the four lie
            // at z = 0, -0.22, -0.44 and -0.66, and are listed in that order.
            round->transform().setLocalPosition({0.0f, 0.0f, -T::kCartridgeSpacing * static_cast<float>(c)});
            round->addComponent<eng::MeshRenderer>(cartridge, brass);
            system.bulletObjects.push_back(round);
        }
        belts->bullets.push_back(std::move(system));
    }
    return belts;
}

}  // namespace content::battle
