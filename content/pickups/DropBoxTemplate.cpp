/*
 * Builds the supply box as a template: a DropBox root, a swinging node that holds the parachute
 * and the crate, a hidden debris node and one shootable part. The crate is modelled in code from
 * boxes and discs. The canopy, crate and plank meshes are local statics, made on the first build
 * and shared by every later copy, so a change to one of them would show on all boxes. The
 * component gets the debris and the hit part as links, next to its reward and fall numbers.
 */
#include "content/pickups/DropBoxTemplate.h"

#include <memory>

#include "content/battle/BattleLayers.h"
#include "content/enemies/EnemyKit.h"
#include "content/kit/MeshKit.h"
#include "content/kit/Palette.h"
#include "content/kit/SoundKit.h"
#include "content/pickups/PickupKit.h"
#include "content/pickups/PickupTuning.h"
#include "game/enemies/HitPart.h"
#include "game/pickups/DropBox.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleSystem.h"

namespace content {
namespace {

namespace P = Palette;
namespace T = tuning::pickups;
using MeshKit::at;

constexpr float kCanopyHeight = 4.6f;
constexpr float kCanopyRadius = 4.2f;
constexpr int kPlanks = 6;

const glm::vec4 kWood{0.86f, 0.60f, 0.33f, 1.0f};
const glm::vec4 kFrame{0.56f, 0.34f, 0.17f, 1.0f};

// A wooden crate with a dark frame on every edge and a coin on each side, centred on the origin.
eng::Mesh crate(float size) {
    eng::Mesh m = MeshKit::box(glm::vec3(size), kWood);
    const float h = size * 0.5f;
    const float bar = size * 0.14f;
    // Each pair of signs places one bar along y, one along x and one along z, so the four pairs
    // cover the twelve edges. A bar is centred on its edge, so half its thickness stands out from
    // the faces: a size of 10 gives h = 5 and bars 1.4 thick, reaching 0.7 past the crate.
    for (const float a : {-h, h}) {
        for (const float b : {-h, h}) {
            m.append(MeshKit::box({bar, size + 0.02f, bar}, kFrame), at({a, 0.0f, b}));
            m.append(MeshKit::box({size + 0.02f, bar, bar}, kFrame), at({0.0f, a, b}));
            m.append(MeshKit::box({bar, bar, size + 0.02f}, kFrame), at({a, b, 0.0f}));
        }
    }
    for (const float side : {-1.0f, 1.0f}) {
        // The orange disc is narrower and set 0.02 further out than the yellow one, so it shows as
        // the middle of the coin instead of being buried in it. The yellow radius of 0.27 of the
        // size stays clear of the frame, whose inner edge lies 0.43 from the centre.
        m.append(MeshKit::cylinder(size * 0.27f, 0.08f, 12, P::yellow), at({side * (h + 0.03f), 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f}));
        m.append(MeshKit::cylinder(size * 0.17f, 0.1f, 12, P::orange), at({side * (h + 0.05f), 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f}));
        m.append(MeshKit::cylinder(size * 0.27f, 0.08f, 12, P::yellow), at({0.0f, 0.0f, side * (h + 0.03f)}, {90.0f, 0.0f, 0.0f}));
        m.append(MeshKit::cylinder(size * 0.17f, 0.1f, 12, P::orange), at({0.0f, 0.0f, side * (h + 0.05f)}, {90.0f, 0.0f, 0.0f}));
    }
    return m;
}

int layerNamed(const char* name) {
    const int layer = eng::Layers::nameToLayer(name);
    // A negative index means the name has no layer; the planks then go on layer 0 rather than
    // being given an invalid one.
    return layer < 0 ? 0 : layer;
}

// What the box bursts into: planks thrown off as it breaks, coins spraying out, and the coin chime.
eng::GameObject* debris(eng::GameObject* root, const std::shared_ptr<eng::Mesh>& plank) {
    eng::GameObject* exploded = EnemyKit::node("Exploded", root);
    for (int i = 0; i < kPlanks; ++i) {
        const float side = (i % 2 == 0) ? -1.0f : 1.0f;
        // Even planks go left and odd ones right, in three rows at -1, 0 and 1. Plank 3 is on the
        // right in the middle row and leaves at (6, 8, -6). The rows are centred only for six
        // planks, so a new kPlanks needs a new row offset.
        const glm::vec3 position{side * T::kBoxSize * 0.3f, (static_cast<float>(i / 2) - 1.0f) * T::kBoxSize * 0.3f, 0.0f};
        eng::GameObject* piece = EnemyKit::model("Plank", exploded, plank, position, {0.0f, static_cast<float>(i) * 60.0f, side * 20.0f});
        piece->setLayer(layerNamed(battle::kDebrisLayer));
        // Same measures as the plank mesh in dropBoxTemplate; change both together or the planks
        // will collide at a size they do not show.
        piece->addComponent<eng::BoxCollider>(glm::vec3(T::kBoxSize * 0.9f, T::kBoxSize * 0.25f, 0.2f));
        auto* body = piece->addComponent<eng::RigidBody>();
        body->setMass(T::kBoxDebrisMass);
        body->setVelocity(glm::vec3(side * 6.0f, 5.0f + static_cast<float>(i), (static_cast<float>(i % 3) - 1.0f) * 6.0f));
        body->setAngularVelocity(glm::vec3(3.0f, side * 2.0f, 4.0f));
    }
    auto* coins = exploded->addComponent<eng::ParticleSystem>();
    coins->duration = 0.1f;
    coins->burstCount = 28;
    coins->startLifetime = {0.7f, 1.3f};
    coins->startSpeed = {6.0f, 15.0f};
    coins->startSize = {0.7f, 1.2f};
    coins->startColor = {P::yellow, P::orange};
    coins->endColor = P::withAlpha(P::yellow, 0.0f);
    coins->endSize = 0.6f;
    coins->gravityModifier = 1.2f;
    coins->drag = 0.8f;
    coins->shapeAngle = 180.0f;
    coins->shapeRadius = 1.0f;
    // Must stay at or above burstCount, or the cap would cut the burst short.
    coins->maxParticles = 32;
    auto* chime = exploded->addComponent<eng::AudioSource>();
    chime->clip = SoundKit::get().coin;
    chime->playOnAwake = true;
    // Planks, coins and chime all sit on or under this one node, so a single switch hides them now
    // and brings them out together.
    exploded->setActive(false);
    return exploded;
}

}  // namespace

eng::Template dropBoxTemplate() {
    static const eng::Template box("DropBox", [] {
        static const std::shared_ptr<eng::Mesh> canopy = PickupKit::parachuteMesh(kCanopyHeight, kCanopyRadius, P::blue, P::white);
        static const std::shared_ptr<eng::Mesh> body = EnemyKit::flat(crate(T::kBoxSize));
        static const std::shared_ptr<eng::Mesh> plank =
            EnemyKit::flat(MeshKit::box({T::kBoxSize * 0.9f, T::kBoxSize * 0.25f, 0.2f}, kWood));
        eng::GameObject* root = eng::GameObject::create("DropBox");
        auto* drop = root->addComponent<DropBox>();
        drop->reward = T::kBoxReward;
        drop->dropspeed = T::kBoxDropSpeed;
        drop->fall = T::kBoxFall;

        eng::GameObject* hanging = PickupKit::swing(root);
        // The canopy height shapes the mesh and also sets how far above the crate it hangs, so
        // changing the constant moves both.
        EnemyKit::model("Parachute", hanging, canopy, {0.0f, kCanopyHeight, 0.0f});
        EnemyKit::model("Crate", hanging, body);
        drop->exploded = debris(root, plank);
        // The crate and its parachute together: a shot at either opens the box.
    drop->hitpoint = PickupKit::shootable(root, T::kBoxHealth, {7.5f, 13.5f, 7.5f}, {0.0f, 3.0f, 0.0f});
        return root;
    });
    return box;
}

}  // namespace content
