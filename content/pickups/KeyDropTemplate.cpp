/*
 * Models a toy key from simple solids and builds the key drop around it: a KeyDrop root, a
 * swinging node with the parachute and the key, and a shootable part linked back to the component.
 * The key mesh is made once, on first use, and stays available to other code through keyMesh.
 * Canopy, key mesh and gold material are shared by all copies.
 */
#include "content/pickups/KeyDropTemplate.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "content/enemies/EnemyKit.h"
#include "content/kit/MeshKit.h"
#include "content/kit/Palette.h"
#include "content/pickups/PickupKit.h"
#include "content/pickups/PickupTuning.h"
#include "game/enemies/HitPart.h"
#include "game/pickups/KeyDrop.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace content {
namespace {

namespace P = Palette;
namespace T = tuning::pickups;
using MeshKit::at;

constexpr float kCanopyHeight = 2.2f;
constexpr float kCanopyRadius = 2.3f;

const glm::vec4 kGold = P::yellow;
const glm::vec4 kDeepGold = P::orange;

}  // namespace

// A toy key: a round bow with a hole, a collar, the shaft and two teeth, thick enough to read edge-on.
std::shared_ptr<eng::Mesh> keyMesh() {
    static const std::shared_ptr<eng::Mesh> mesh = [] {
        eng::Mesh m;
        const float depth = 0.16f;
        constexpr int kBowPieces = 10;
        // Ten short boxes on a circle of radius 0.18, each turned 90 degrees past its angle to lie
        // along the ring. Neighbours are 36 degrees or about 0.11 apart, less than the 0.14
        // length, so they overlap and the ring closes; fewer pieces would leave gaps.
        for (int i = 0; i < kBowPieces; ++i) {
            const float angle = static_cast<float>(i) * glm::two_pi<float>() / kBowPieces;
            m.append(MeshKit::box({0.14f, 0.1f, depth}, kGold),
                     at({std::cos(angle) * 0.18f, 0.26f + std::sin(angle) * 0.18f, 0.0f}, {0.0f, 0.0f, glm::degrees(angle) + 90.0f}));
        }
        m.append(MeshKit::cylinder(0.05f, depth * 1.1f, 8, kDeepGold), at({0.0f, 0.26f, 0.0f}, {90.0f, 0.0f, 0.0f}));
        // Deeper than the bow and the shaft it overlaps, so its faces never share a plane with
        // theirs and cannot flicker.
        m.append(MeshKit::box({0.22f, 0.06f, depth * 1.15f}, kDeepGold), at({0.0f, 0.04f, 0.0f}));
        m.append(MeshKit::box({0.09f, 0.62f, depth * 0.8f}, kGold), at({0.0f, -0.24f, 0.0f}));
        // Both teeth start at x = 0.03, inside the shaft's half width of 0.045, so no gap shows
        // where they join.
        m.append(MeshKit::box({0.16f, 0.07f, depth * 0.8f}, kGold), at({0.11f, -0.48f, 0.0f}));
        m.append(MeshKit::box({0.12f, 0.07f, depth * 0.8f}, kGold), at({0.09f, -0.34f, 0.0f}));
        return EnemyKit::flat(std::move(m));
    }();
    return mesh;
}

eng::Template keyDropTemplate() {
    static const eng::Template keyDrop("KeyDrop", [] {
        static const std::shared_ptr<eng::Mesh> canopy = PickupKit::parachuteMesh(kCanopyHeight, kCanopyRadius, P::red, P::white);
        eng::GameObject* root = eng::GameObject::create("KeyDrop");
        auto* drop = root->addComponent<KeyDrop>();
        drop->dropspeed = T::kKeyDropSpeed;
        drop->fall = T::kKeyFall;
        drop->tuning = T::kKeyRow;

        eng::GameObject* hanging = PickupKit::swing(root);
        EnemyKit::model("Parachute", hanging, canopy, {0.0f, kCanopyHeight, 0.0f});
        // Turned a quarter so its face is toward the player, who looks along world -x. Unlit: it keeps
        // its gold on the overlay too, where the sun's light comes from behind it.
        static const std::shared_ptr<eng::Material> gold = eng::Material::make(eng::ShaderKind::Unlit);
        // The key's own scale does not affect its position, so the offset is multiplied by the
        // model size here. The mesh runs from about 0.49 down to -0.55, roughly one unit, which
        // makes kKeyModelSize close to the key's height.
        eng::GameObject* key = EnemyKit::node("Key", hanging, {0.0f, -T::kKeyModelSize * 0.3f, 0.0f}, {0.0f, 90.0f, 0.0f});
        key->addComponent<eng::MeshRenderer>(keyMesh(), gold);
        key->transform().setLocalScale(glm::vec3(T::kKeyModelSize));
        drop->key = key;
        drop->hitpoint = PickupKit::shootable(root, T::kKeyHealth, {5.0f, 8.0f, 5.0f}, {0.0f, 0.6f, 0.0f});
        return root;
    });
    return keyDrop;
}

}  // namespace content
