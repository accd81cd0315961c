/*
 * Makes the burning and exploding scenery: a looping fire, a component that puts that fire on
 * other objects, and a fuel barrel with a hidden wreck. One routine, dressFire, sets up the flames
 * for both the fire and the wreck's embers, at different scales. explosiveBarrel builds straight
 * into a parent's space for objects that carry a barrel, and explosiveBarrelTemplate wraps the
 * same call with no parent for a barrel on its own. Meshes and templates are made at first use and
 * shared from then on.
 */
#include "content/enemies/BarrelTemplates.h"

#include "content/battle/BattleLayers.h"
#include "content/enemies/EnemyKit.h"
#include "content/enemies/KindRows.h"
#include "content/enemies/SeaEnemyTuning.h"
#include "content/kit/MeshKit.h"
#include "content/kit/Palette.h"
#include "game/enemies/ExplosiveBarrel.h"
#include "game/enemies/Firerable.h"
#include "game/enemies/HitPart.h"
#include "platform/core/Layers.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/ParticleSystem.h"

namespace content {
namespace {

namespace P = Palette;
namespace T = tuning::seaEnemies;
using MeshKit::at;

constexpr float kBarrelRadius = 0.8f;
constexpr float kBarrelHeight = 2.2f;
// Used only by the template; whoever calls explosiveBarrel directly passes its own health.
constexpr float kStandaloneHealth = 10.0f;

// nameToLayer gives a negative number for an unknown name; layer 0 stands in, so setLayer never
// gets a negative index.
int enemyLayer() {
    const int layer = eng::Layers::nameToLayer(battle::kEnemyLayer);
    return layer < 0 ? 0 : layer;
}

// Red with yellow hoops and a dark lid: a fuel drum that reads as "shoot me" at any distance.
eng::Mesh barrel() {
    eng::Mesh mesh = MeshKit::cylinder(kBarrelRadius, kBarrelHeight, 10, P::red);
    // The hoops are 5% wider than the drum, 0.84 against 0.8, so they stand proud of its wall
    // instead of sharing its surface.
    for (float y : {-0.6f, 0.6f}) mesh.append(MeshKit::cylinder(kBarrelRadius * 1.05f, 0.22f, 10, P::yellow), at({0.0f, y, 0.0f}));
    mesh.append(MeshKit::cylinder(kBarrelRadius * 0.9f, 0.1f, 10, P::darkGrey), at({0.0f, kBarrelHeight * 0.5f, 0.0f}));
    mesh.append(MeshKit::box({0.5f, 0.5f, 0.05f}, P::white), at({0.0f, 0.0f, kBarrelRadius}, {0.0f, 0.0f, 45.0f}));
    return mesh;
}

// What is left: a blackened stump torn open at the top, and its lid thrown beside it.
eng::Mesh wreck() {
    eng::Mesh mesh = MeshKit::cylinder(kBarrelRadius, kBarrelHeight * 0.4f, 10, P::darkGrey);
    // Five strips at 72 degrees close the circle. The right-hand transform applies first: it sets
    // a strip out at the wall, and the left one then tilts and turns it about the centre of the
    // stump's top, at y 0.44.
    for (int i = 0; i < 5; ++i) {
        const float turn = static_cast<float>(i) * 72.0f;
        mesh.append(MeshKit::box({0.5f, 0.8f, 0.08f}, P::red), at({0.0f, kBarrelHeight * 0.2f, 0.0f}, {25.0f, turn, 0.0f}) *
                                                                    at({0.0f, 0.3f, kBarrelRadius}));
    }
    mesh.append(MeshKit::cylinder(kBarrelRadius * 0.9f, 0.1f, 10, P::darkGrey), at({1.6f, -kBarrelHeight * 0.2f, 0.4f}, {0.0f, 0.0f, 12.0f}));
    return mesh;
}

// The scale changes the rate, speed, size and radius, but not the lifetime or the particle cap. At
// 1.6 the start speed runs from 1.92 to 3.84, while a larger rate still has to fit under the same
// cap.
void dressFire(eng::ParticleSystem& flames, float scale) {
    flames.looping = true;
    flames.duration = 1.0f;
    flames.emissionRate = T::kFireRate * scale;
    flames.startLifetime = {T::kFireLifetime * 0.6f, T::kFireLifetime};
    flames.startSpeed = {1.2f * scale, 2.4f * scale};
    flames.startSize = {T::kFireSize * 0.7f * scale, T::kFireSize * scale};
    flames.startColor = {P::yellow, P::orange};
    flames.endColor = P::withAlpha(P::red, 0.0f);
    flames.endSize = 0.3f;
    flames.shapeAngle = 15.0f;
    flames.shapeRadius = 0.25f * scale;
    flames.maxParticles = T::kFireParticles;
}

// Flames and smoke are separate systems on separate nodes, since the smoke starts 0.6 higher and
// has its own speed, spread and lifetime. Both loop and fade to zero alpha, so single puffs vanish
// softly while the fire itself goes on.
eng::GameObject* buildFire() {
    eng::GameObject* root = eng::GameObject::create("Fire");
    // The copy comes unturned; the flames lean up from it whatever way the struck face looks.
    eng::GameObject* flames = EnemyKit::node("Flames", root, glm::vec3(0.0f), {-90.0f, 0.0f, 0.0f});
    dressFire(*flames->addComponent<eng::ParticleSystem>(), 1.0f);
    eng::GameObject* smoke = EnemyKit::node("Smoke", root, {0.0f, 0.6f, 0.0f}, {-90.0f, 0.0f, 0.0f});
    auto* plume = smoke->addComponent<eng::ParticleSystem>();
    plume->looping = true;
    plume->duration = 1.0f;
    plume->emissionRate = T::kFireRate * 0.4f;
    plume->startLifetime = {1.2f, 1.8f};
    plume->startSpeed = {1.5f, 2.5f};
    plume->startSize = {0.6f, 1.0f};
    plume->startColor = {P::darkGrey, P::grey};
    plume->endColor = P::withAlpha(P::grey, 0.0f);
    plume->endSize = 2.5f;
    plume->shapeAngle = 10.0f;
    plume->maxParticles = T::kFireParticles;
    return root;
}

}  // namespace

eng::Template fireTemplate() {
    static const eng::Template fire("Fire", buildFire);
    return fire;
}

// Adds a component at each call without looking for an earlier one, so call it once per object.
Firerable* burnable(eng::GameObject& object) {
    auto* burning = object.addComponent<Firerable>();
    burning->fire = fireTemplate();
    return burning;
}

// Everything hangs from a root at the barrel's base. The cylinder meshes are centred, so the drum
// is raised by half its height, 1.1, and the stump by half of its own 0.88, which is 0.44. The
// part is linked to the ExplosiveBarrel alone: it is not added to the hitParts of the enemy that
// carries the barrel.
ExplosiveBarrel* explosiveBarrel(const char* name, eng::GameObject* parent, const glm::vec3& position, float health) {
    static const std::shared_ptr<eng::Mesh> barrelMesh = EnemyKit::flat(barrel());
    static const std::shared_ptr<eng::Mesh> wreckMesh = EnemyKit::flat(wreck());

    eng::GameObject* root = EnemyKit::node(name, parent, position);
    auto* fuel = root->addComponent<ExplosiveBarrel>();
    takeKindRow(*fuel);
    eng::GameObject* drum = EnemyKit::model("Drum", root, barrelMesh, {0.0f, kBarrelHeight * 0.5f, 0.0f});
    drum->setLayer(enemyLayer());
    drum->addComponent<eng::CapsuleCollider>(kBarrelRadius, kBarrelHeight);
    auto* part = drum->addComponent<HitPart>();
    part->PartHealth = health;
    fuel->hitPart = part;

    eng::GameObject* remains = EnemyKit::model("BarrelWreck", root, wreckMesh, {0.0f, kBarrelHeight * 0.2f, 0.0f});
    // A child of the wreck, so the embers stay off until the wreck is switched on.
    eng::GameObject* embers = EnemyKit::node("Embers", remains, {0.0f, 0.4f, 0.0f}, {-90.0f, 0.0f, 0.0f});
    dressFire(*embers->addComponent<eng::ParticleSystem>(), 1.6f);
    remains->setActive(false);
    fuel->exploded = remains;
    return fuel;
}

eng::Template explosiveBarrelTemplate() {
    static const eng::Template source("ExplosiveBarrel", [] {
        // With no parent the node is a root of its own, as a template's builder has to return.
        return &explosiveBarrel("ExplosiveBarrel", nullptr, glm::vec3(0.0f), kStandaloneHealth)->gameObject();
    });
    return source;
}

}  // namespace content
