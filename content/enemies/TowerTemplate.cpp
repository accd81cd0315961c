/*
 * Builds the gun tower from cylinders, boxes, cones and spheres. The small mesh functions shape
 * geometry around origins of their own; buildTower turns it into shared meshes on its first call,
 * then hangs them on a new tree of game objects: settings on the root, the solid parts under it,
 * turret and guns under the gun house, and last the ground with its barrel and crates.
 * towerTemplate wraps that builder in one static template. Heights in the mesh functions and
 * offsets in buildTower belong together, so a change to one must be carried into the other.
 */
#include "content/enemies/KindRows.h"
#include "content/enemies/TowerTemplate.h"

#include <string>

#include "content/battle/BattleLayers.h"
#include "content/enemies/BarrelTemplates.h"
#include "content/enemies/EnemyKit.h"
#include "content/enemies/EnemyRows.h"
#include "content/enemies/SeaEnemyTuning.h"
#include "content/kit/MeshKit.h"
#include "content/kit/Palette.h"
#include "content/kit/SpriteKit.h"
#include "content/levels/EnemyTable.h"
#include "game/enemies/EnemyTower.h"
#include "game/enemies/HitPart.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

namespace content {
namespace {

namespace P = Palette;
namespace T = tuning::seaEnemies;
// Looked up by name while compiling; health, part health and the barrel's health are all read from
// this row.
constexpr const EnemyRow& kRow = enemyRow("Tower");
using MeshKit::at;

// The pillar's mesh, its collider and the gun house's position follow this height, but the wreck's
// chunks are placed by plain numbers and have to be moved by hand with it.
constexpr float kPillarHeight = 9.0f;
constexpr float kPillarRadius = 1.6f;
constexpr float kHouseHeight = 2.6f;
constexpr float kGroundRadius = 9.0f;

// Standing on its base at y = 0, up to the gun house's floor.
eng::Mesh pillar() {
    // Cylinders are centred, so the pieces are laid out from -4.5 to 4.5 and the whole is lifted
    // by 4.5 at the end.
    eng::Mesh mesh = MeshKit::cylinder(kPillarRadius, kPillarHeight, 8, P::white);
    mesh.append(MeshKit::cylinder(kPillarRadius * 1.25f, 0.8f, 8, P::darkGrey), at({0.0f, -kPillarHeight * 0.5f + 0.4f, 0.0f}));
    // A touch wider than the pillar, 1.664 against 1.6, so the bands lie outside its wall instead
    // of flickering in the same surface.
    for (float y : {-1.5f, 1.5f}) mesh.append(MeshKit::cylinder(kPillarRadius * 1.04f, 1.0f, 8, P::red), at({0.0f, y, 0.0f}));
    mesh.append(MeshKit::cylinder(kPillarRadius * 1.5f, 0.4f, 8, P::darkGrey), at({0.0f, kPillarHeight * 0.5f - 0.2f, 0.0f}));
    eng::Mesh standing;
    standing.append(mesh, at({0.0f, kPillarHeight * 0.5f, 0.0f}));
    return standing;
}

// The gun house sits on the pillar; its roof is red so the tower's top reads from afar.
eng::Mesh gunHouse() {
    // Centred on the origin: walls from -1.3 to 1.3, the roof slab above them up to 1.7.
    eng::Mesh mesh = MeshKit::box({4.0f, kHouseHeight, 4.0f}, P::darkGrey);
    mesh.append(MeshKit::box({4.4f, 0.4f, 4.4f}, P::red), at({0.0f, kHouseHeight * 0.5f + 0.2f, 0.0f}));
    mesh.append(MeshKit::box({3.0f, 0.5f, 0.1f}, P::yellow), at({0.0f, 0.3f, 2.02f}));
    return mesh;
}

// Twin guns along +z from the turret's pivot.
eng::Mesh turret() {
    eng::Mesh mesh = MeshKit::cylinder(1.2f, 0.8f, 8, P::grey);
    for (float side : {-0.5f, 0.5f}) {
        // A cylinder runs along y; the quarter turn about x lays it along z, here from 0.1 to 3.1,
        // and the muzzle ring below reaches 3.2.
        mesh.append(MeshKit::cylinder(0.2f, 3.0f, 6, P::darkGrey), at({side, 0.1f, 1.6f}, {90.0f, 0.0f, 0.0f}));
        mesh.append(MeshKit::cylinder(0.28f, 0.4f, 6, P::darkGrey), at({side, 0.1f, 3.0f}, {90.0f, 0.0f, 0.0f}));
    }
    return mesh;
}

// The islet: sand just above the water, rocks at its rim and a palm leaning out.
eng::Mesh islet() {
    // The sand is 2 thick and centred, so its top is at 1; the final drop of 0.7 leaves that top
    // at 0.3, the height the barrel and crates are set on.
    eng::Mesh mesh = MeshKit::cylinder(kGroundRadius, 2.0f, 12, P::sand);
    mesh.append(MeshKit::cylinder(kGroundRadius * 0.7f, 0.4f, 12, P::lime), at({0.0f, 1.1f, -1.0f}));
    const glm::vec3 rocks[] = {{-6.5f, 0.6f, 4.5f}, {7.0f, 0.4f, -3.5f}, {-3.0f, 0.5f, -7.5f}};
    for (const glm::vec3& rock : rocks) mesh.append(MeshKit::sphere(1.6f, 0, P::grey), at(rock, {20.0f, 40.0f, 0.0f}, {1.0f, 0.7f, 1.0f}));
    // The lean of 14 degrees carries the trunk's top to about x -6.35, y 7.4, which is where the
    // leaves are attached; move or tilt one and the other must follow.
    mesh.append(MeshKit::cylinder(0.3f, 7.0f, 6, P::brown), at({-5.5f, 4.0f, -3.5f}, {0.0f, 0.0f, 14.0f}));
    for (int leaf = 0; leaf < 5; ++leaf) {
        // Read right to left: a cone is tipped 70 degrees from upright about its base, then swung
        // round y in steps of 72, so five leaves fill the circle.
        mesh.append(MeshKit::cone(0.6f, 3.4f, 4, P::green),
                    at({-6.4f, 7.5f, -3.5f}, {0.0f, static_cast<float>(leaf) * 72.0f, 0.0f}) * at({}, {0.0f, 0.0f, 70.0f}));
    }
    eng::Mesh sunk;
    sunk.append(mesh, at({0.0f, -0.7f, 0.0f}));
    return sunk;
}

eng::Mesh crates() {
    // The big crate's middle is the origin. The second is lowered by 0.2 so both stand at -0.8,
    // and the third rests on the big one's top at 0.8.
    eng::Mesh mesh = MeshKit::box({1.6f, 1.6f, 1.6f}, P::brown);
    mesh.append(MeshKit::box({1.2f, 1.2f, 1.2f}, P::brown), at({1.5f, -0.2f, 0.3f}, {0.0f, 25.0f, 0.0f}));
    mesh.append(MeshKit::box({1.0f, 1.0f, 1.0f}, P::orange), at({0.3f, 1.3f, 0.1f}, {0.0f, 10.0f, 0.0f}));
    return mesh;
}

// An unknown name comes back negative, which is no valid layer, so it falls back to layer 0.
int layerNamed(const char* name) {
    const int layer = eng::Layers::nameToLayer(name);
    return layer < 0 ? 0 : layer;
}

// A part that the blast of a barrel beside it can reach, as it has a body of its own, moved with the
// tower; the body's collider sits at the part's origin and the model is placed around it.
HitPart* solidPart(EnemyTower& tower, const char* name, eng::GameObject* parent, float health, const glm::vec3& size,
                   const glm::vec3& centre, const glm::vec3& position, const std::shared_ptr<eng::Mesh>& mesh) {
    // The centre is added to the part's position and taken off the model's, so the mesh stays put
    // while the body sits mid-collider. For the pillar the part is at y 4.5 and its model at -4.5,
    // which puts the mesh's base back at 0.
    HitPart* part = EnemyKit::hitPart(tower, name, parent, health, size, glm::vec3(0.0f), position + centre);
    // Kinematic, so gravity and blasts don't push the standing tower about; it goes where its
    // transform goes.
    part->gameObject().addComponent<eng::RigidBody>()->setIsKinematic(true);
    EnemyKit::model(std::string(name) + "Model", &part->gameObject(), mesh, -centre);
    burnable(part->gameObject());
    return part;
}

eng::GameObject* buildTower() {
    // Statics: the first tower built makes the meshes and the bullet template, and later ones
    // share them.
    static const std::shared_ptr<eng::Mesh> pillarMesh = EnemyKit::flat(pillar());
    static const std::shared_ptr<eng::Mesh> houseMesh = EnemyKit::flat(gunHouse());
    static const std::shared_ptr<eng::Mesh> turretMesh = EnemyKit::flat(turret());
    static const std::shared_ptr<eng::Mesh> isletMesh = EnemyKit::flat(islet());
    static const std::shared_ptr<eng::Mesh> crateMesh = EnemyKit::flat(crates());
    static const std::shared_ptr<eng::Mesh> pillarChunk = EnemyKit::flat(MeshKit::cylinder(kPillarRadius, 3.0f, 8, P::white));
    static const std::shared_ptr<eng::Mesh> houseChunk = EnemyKit::flat(MeshKit::box({2.4f, 1.6f, 2.4f}, P::darkGrey));
    static const std::shared_ptr<eng::Mesh> roofChunk = EnemyKit::flat(MeshKit::box({2.6f, 0.4f, 2.2f}, P::red));
    static const eng::Template bullet = EnemyKit::bulletTemplate("TowerBullet", kRow);

    eng::GameObject* root = eng::GameObject::create(enemy::kTower);
    // Its placement looks for other towers on its own layer.
    root->setLayer(layerNamed(battle::kEnemyLayer));
    auto* tower = root->addComponent<EnemyTower>();
    takeKindRow(*tower);
    tower->distanceFromPlayer = T::kTowerSpell.distance;
    tower->attackTime = T::kTowerSpell.attackTime;
    tower->waitTime = T::kTowerSpell.waitTime;
    EnemyKit::takeRow(*tower, kRow);
    tower->enemyIcon = SpriteKit::get().towerIcon;
    tower->bulletPrefab = bullet;

    // The parts come before the ground: the barrel on it takes down the bodies already standing.
    solidPart(*tower, "Pillar", root, kRow.partHealth, {kPillarRadius * 2.2f, kPillarHeight, kPillarRadius * 2.2f},
              {0.0f, kPillarHeight * 0.5f, 0.0f}, glm::vec3(0.0f), pillarMesh);
    // The house's middle is at 9 + 1.3 = 10.3. Its box is 3.4 high, from 8.6 to 12.0, so it takes
    // in the roof and overlaps the pillar's top by 0.4.
    HitPart* house = solidPart(*tower, "GunHouse", root, kRow.health, {4.4f, kHouseHeight + 0.8f, 4.4f},
                               glm::vec3(0.0f), {0.0f, kPillarHeight + kHouseHeight * 0.5f, 0.0f}, houseMesh);
    // 2.1 above the house's middle: the roof ends at 1.7 and the turret's drum reaches 0.4 below
    // its own pivot, so it rests on the roof.
    eng::GameObject* turretNode = EnemyKit::model("Turret", &house->gameObject(), turretMesh, {0.0f, kHouseHeight * 0.5f + 0.8f, 0.0f});
    // The guns hang on the turret so they turn with it, 0.1 beyond the muzzle rings that end at
    // 3.2.
    EnemyKit::gun(*tower, "LeftGun", turretNode, {-0.5f, 0.1f, 3.3f});
    EnemyKit::gun(*tower, "RightGun", turretNode, {0.5f, 0.1f, 3.3f});
    EnemyKit::wreck(*tower, {
        {pillarChunk, {0.0f, 1.5f, 0.0f}, {0.0f, 0.0f, 0.0f}, {3.2f, 3.0f, 3.2f}},
        {pillarChunk, {0.3f, 4.5f, 0.2f}, {10.0f, 30.0f, 0.0f}, {3.2f, 3.0f, 3.2f}},
        {houseChunk, {-0.8f, 9.6f, 0.5f}, {0.0f, 15.0f, 0.0f}, {2.4f, 1.6f, 2.4f}},
        {houseChunk, {0.9f, 10.2f, -0.6f}, {0.0f, -20.0f, 10.0f}, {2.4f, 1.6f, 2.4f}},
        {roofChunk, {0.0f, 11.6f, 0.0f}, {0.0f, 40.0f, 0.0f}, {2.6f, 0.4f, 2.2f}},
    });

    eng::GameObject* ground = EnemyKit::model("Ground", root, isletMesh);
    tower->ground = ground;
    explosiveBarrel("FuelBarrel", ground, {4.5f, 0.3f, 3.5f}, kRow.drumHealth);
    // The pile's lowest point is 0.8 below its origin, so 1.1 stands it on the sand at 0.3.
    eng::GameObject* stack = EnemyKit::model("Crates", ground, crateMesh, {-4.0f, 1.1f, 4.5f}, {0.0f, 30.0f, 0.0f});
    // The box is offset because the pile spreads toward +x from the big crate, whose middle is the
    // origin.
    stack->addComponent<eng::BoxCollider>(glm::vec3(3.2f, 2.4f, 2.0f), glm::vec3(0.7f, 0.3f, 0.1f));
    burnable(*stack);
    return root;
}

}  // namespace

eng::Template towerTemplate() {
    static const eng::Template tower(enemy::kTower, buildTower);
    return tower;
}

}  // namespace content
