#include "content/enemies/BoatTemplate.h"

#include <string>

#include "content/enemies/BarrelTemplates.h"
#include "content/enemies/EnemyKit.h"
#include "content/enemies/EnemyRows.h"
#include "content/enemies/KindRows.h"
#include "content/enemies/SeaEnemyTuning.h"
#include "content/kit/MeshKit.h"
#include "content/kit/Palette.h"
#include "content/kit/SpriteKit.h"
#include "content/levels/EnemyTable.h"
#include "game/enemies/EnemyBoat.h"
#include "game/enemies/HitPart.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/RigidBody.h"

namespace content {
namespace {

namespace P = Palette;
namespace T = tuning::seaEnemies;
constexpr const EnemyRow& kRow = enemyRow("Boat");
using MeshKit::at;

constexpr float kHullLength = 16.0f;
constexpr float kHullBeam = 5.0f;
constexpr float kHullHeight = 2.6f;
// The hull's keel below the boat's origin, so that its waterline sits on the sea.
constexpr float kKeel = -1.1f;
constexpr float kDeck = kKeel + kHullHeight;

eng::Mesh hull() {
    eng::Mesh mesh = MeshKit::shipHull(kHullLength, kHullBeam, kHullHeight, P::darkGrey, P::grey, P::red);
    // A white number band on each bow: enemy boats read apart from the player's ship at a glance.
    for (float side : {-1.0f, 1.0f}) {
        mesh.append(MeshKit::box({0.05f, 0.6f, 2.2f}, P::white), at({side * kHullBeam * 0.42f, kHullHeight * 0.72f, 4.6f}, {0.0f, side * 8.0f, 0.0f}));
    }
    eng::Mesh placed;
    placed.append(mesh, at({0.0f, kKeel, 0.0f}));
    return placed;
}

// The bridge on the deck, with its windows forward and a mast carrying a red flag.
eng::Mesh bridge() {
    eng::Mesh mesh = MeshKit::box({3.0f, 2.2f, 4.0f}, P::white);
    mesh.append(MeshKit::box({2.6f, 0.5f, 0.1f}, P::navy), at({0.0f, 0.5f, 2.02f}));
    mesh.append(MeshKit::box({3.4f, 0.3f, 4.4f}, P::darkGrey), at({0.0f, 1.25f, 0.0f}));
    mesh.append(MeshKit::cylinder(0.12f, 4.0f, 5, P::darkGrey), at({0.0f, 3.2f, -0.8f}));
    mesh.append(MeshKit::box({0.05f, 0.8f, 1.3f}, P::red), at({0.0f, 4.6f, -1.5f}));
    return mesh;
}

// A turret turning about its pivot, gun along +z.
eng::Mesh turret() {
    eng::Mesh mesh = MeshKit::cylinder(1.0f, 0.9f, 8, P::orange);
    mesh.append(MeshKit::box({1.3f, 0.7f, 1.4f}, P::orange), at({0.0f, 0.6f, 0.1f}));
    mesh.append(MeshKit::cylinder(0.18f, 2.4f, 6, P::darkGrey), at({0.0f, 0.6f, 1.8f}, {90.0f, 0.0f, 0.0f}));
    return mesh;
}

// A part that the blast of a barrel beside it can reach, as it has a body of its own, moved with the
// boat; the body's collider sits at the part's origin and the model is placed around it.
HitPart* solidPart(EnemyBoat& boat, const char* name, eng::GameObject* parent, float health, const glm::vec3& size,
                   const glm::vec3& centre, const glm::vec3& position, const std::shared_ptr<eng::Mesh>& mesh) {
    HitPart* part = EnemyKit::hitPart(boat, name, parent, health, size, glm::vec3(0.0f), position + centre);
    part->gameObject().addComponent<eng::RigidBody>()->setIsKinematic(true);
    EnemyKit::model(std::string(name) + "Model", &part->gameObject(), mesh, -centre);
    burnable(part->gameObject());
    return part;
}

void addTurret(EnemyBoat& boat, const char* name, eng::GameObject* root, const glm::vec3& position,
               const std::shared_ptr<eng::Mesh>& mesh, float yaw) {
    eng::GameObject* turretNode = EnemyKit::model(name, root, mesh, position, {0.0f, yaw, 0.0f});
    EnemyKit::gun(boat, std::string(name) + "Gun", turretNode, {0.0f, 0.6f, 3.1f});
}

eng::GameObject* buildBoat() {
    static const std::shared_ptr<eng::Mesh> hullMesh = EnemyKit::flat(hull());
    static const std::shared_ptr<eng::Mesh> bridgeMesh = EnemyKit::flat(bridge());
    static const std::shared_ptr<eng::Mesh> turretMesh = EnemyKit::flat(turret());
    static const std::shared_ptr<eng::Mesh> bowChunk = EnemyKit::flat(MeshKit::box({4.2f, 2.0f, 6.0f}, P::darkGrey));
    static const std::shared_ptr<eng::Mesh> sternChunk = EnemyKit::flat(MeshKit::box({4.4f, 1.8f, 5.0f}, P::red));
    static const std::shared_ptr<eng::Mesh> cabinChunk = EnemyKit::flat(MeshKit::box({2.4f, 1.8f, 2.6f}, P::white));
    static const eng::Template bullet = EnemyKit::bulletTemplate("BoatBullet", kRow);

    eng::GameObject* root = eng::GameObject::create(enemy::kBoat);
    auto* boat = root->addComponent<EnemyBoat>();
    takeKindRow(*boat);
    EnemyKit::takeRow(*boat, kRow);
    boat->enemyIcon = SpriteKit::get().boatIcon;
    boat->bulletPrefab = bullet;
    auto* agent = root->addComponent<eng::NavMeshAgent>();
    agent->speed = T::kBoatAgent.speed;
    agent->angularSpeed = T::kBoatAgent.turnDegrees;
    agent->acceleration = T::kBoatAgent.acceleration;
    agent->stoppingDistance = T::kBoatAgent.stoppingDistance;
    boat->agent = agent;

    solidPart(*boat, "Hull", root, kRow.health, {kHullBeam, kHullHeight, kHullLength}, {0.0f, kKeel + kHullHeight * 0.5f, 0.0f},
              glm::vec3(0.0f), hullMesh);
    solidPart(*boat, "Bridge", root, kRow.partHealth, {3.2f, 2.4f, 4.2f}, glm::vec3(0.0f), {0.0f, kDeck + 1.1f, -1.6f},
              bridgeMesh);
    addTurret(*boat, "FrontTurret", root, {0.0f, kDeck, 3.8f}, turretMesh, 0.0f);
    addTurret(*boat, "RearTurret", root, {0.0f, kDeck, -5.6f}, turretMesh, 180.0f);
    // After the parts: the drum takes down the bodies standing about it when it wakes.
    explosiveBarrel("FuelDrum", root, {1.5f, kDeck, -3.8f}, kRow.drumHealth);
    EnemyKit::wreck(*boat, {
        {bowChunk, {0.0f, 0.0f, 4.0f}, {0.0f, 0.0f, 8.0f}, {4.2f, 2.0f, 6.0f}},
        {sternChunk, {0.0f, -0.2f, -4.5f}, {0.0f, 12.0f, -6.0f}, {4.4f, 1.8f, 5.0f}},
        {cabinChunk, {0.0f, 2.0f, -1.6f}, {0.0f, 25.0f, 0.0f}, {2.4f, 1.8f, 2.6f}},
    });
    return root;
}

}  // namespace

eng::Template boatTemplate() {
    static const eng::Template boat(enemy::kBoat, buildBoat);
    return boat;
}

}  // namespace content
