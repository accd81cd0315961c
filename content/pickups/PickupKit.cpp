/*
 * Assembles the parts that pickup templates share. One function merges a canopy, its trim and its
 * lines into a single mesh; the other two add child nodes to the root they are given. The sway is
 * an animator clip on that root which turns only the "Swing" child, so the root's own transform is
 * left alone.
 */
#include "content/pickups/PickupKit.h"

#include <cmath>
#include <memory>

#include <glm/gtc/constants.hpp>

#include "content/battle/BattleLayers.h"
#include "content/enemies/EnemyKit.h"
#include "content/kit/MeshKit.h"
#include "content/kit/Palette.h"
#include "game/enemies/HitPart.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Animator.h"

namespace content::PickupKit {
namespace {

using MeshKit::at;

constexpr int kLines = 4;
constexpr float kSwayDegrees = 6.0f;
// Counts half swings: a full cycle takes 2 / 1.3, about 1.54 seconds.
constexpr float kSwayPerSecond = 1.3f;

// A thin bar from one point to another.
eng::Mesh line(const glm::vec3& from, const glm::vec3& to, float thickness, const glm::vec4& color) {
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    // The box stands along y, so it is tipped towards +x by the tilt, then turned about y to the
    // heading; the roll has to apply before the turn. For d = (1, 0, 0) the tilt is 90 degrees and
    // the heading 0.
    const float tilt = std::atan2(std::sqrt(d.x * d.x + d.z * d.z), d.y);
    const float heading = std::atan2(d.z, d.x);
    eng::Mesh mesh;
    mesh.append(MeshKit::box({thickness, length, thickness}, color),
                at((from + to) * 0.5f, {0.0f, -glm::degrees(heading), -glm::degrees(tilt)}));
    return mesh;
}

int layerNamed(const char* name) {
    const int layer = eng::Layers::nameToLayer(name);
    // An unknown layer name falls back to layer 0.
    return layer < 0 ? 0 : layer;
}

}  // namespace

std::shared_ptr<eng::Mesh> parachuteMesh(float canopyHeight, float radius, const glm::vec4& canopy, const glm::vec4& stripe) {
    eng::Mesh mesh = MeshKit::cone(radius, radius * 0.5f, 12, canopy);
    mesh.append(MeshKit::cone(radius * 0.45f, radius * 0.23f, 12, stripe), at({0.0f, radius * 0.28f, 0.0f}));
    mesh.append(MeshKit::cylinder(radius * 1.02f, radius * 0.1f, 12, stripe), at({0.0f, 0.0f, 0.0f}));
    for (int i = 0; i < kLines; ++i) {
        // The half step puts the four lines at 45, 135, 225 and 315 degrees.
        const float angle = (static_cast<float>(i) + 0.5f) * glm::two_pi<float>() / kLines;
        const glm::vec3 rim{std::cos(angle) * radius * 0.8f, 0.0f, std::sin(angle) * radius * 0.8f};
        mesh.append(line(rim, {0.0f, -canopyHeight * 0.85f, 0.0f}, 0.06f, Palette::white));
    }
    return EnemyKit::flat(std::move(mesh));
}

eng::GameObject* swing(eng::GameObject* root) {
    eng::GameObject* hanging = EnemyKit::node("Swing", root);
    auto* animator = root->addComponent<eng::Animator>();
    animator->addClip([](eng::Transform& pickup, const eng::Animator&, float seconds) {
        // Looked up by name instead of captured, so the name must match the node made above.
        eng::Transform* hanging = pickup.find("Swing");
        if (!hanging) return;
        const float sway = std::sin(seconds * kSwayPerSecond * glm::pi<float>());
        hanging->setLocalEulerAngles({sway * kSwayDegrees * 0.5f, 0.0f, sway * kSwayDegrees});
    });
    return hanging;
}

HitPart* shootable(eng::GameObject* root, float health, const glm::vec3& size, const glm::vec3& centre) {
    eng::GameObject* part = EnemyKit::node("Hitpoint", root);
    part->setLayer(layerNamed(battle::kEnemyLayer));
    part->addComponent<eng::BoxCollider>(size, centre);
    auto* hitPart = part->addComponent<HitPart>();
    hitPart->PartHealth = health;
    return hitPart;
}

}  // namespace content::PickupKit
