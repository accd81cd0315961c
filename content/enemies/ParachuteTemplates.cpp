#include "content/enemies/KindRows.h"
#include "content/enemies/ParachuteTemplates.h"

#include "content/enemies/BarrelTemplates.h"
#include "content/enemies/EnemyKit.h"
#include "content/enemies/EnemyRows.h"
#include "content/enemies/SeaEnemyTuning.h"
#include "content/kit/MeshKit.h"
#include "content/kit/Palette.h"
#include "content/kit/SpriteKit.h"
#include "content/levels/EnemyTable.h"
#include "game/enemies/HitPart.h"
#include "game/enemies/ParachutePlane.h"
#include "game/enemies/Parachuter.h"
#include "platform/physics/BoxCollider.h"

namespace content {
namespace {

namespace P = Palette;
namespace T = tuning::seaEnemies;
constexpr const EnemyRow& kRow = enemyRow("Parachute");
using MeshKit::at;

// Olive drab: the colour of the drop, apart from every aircraft of the attack.
const glm::vec4 kOlive{0.42f, 0.48f, 0.24f, 1.0f};
const glm::vec4 kDarkOlive{0.30f, 0.35f, 0.17f, 1.0f};

constexpr float kCanopyHeight = 4.6f;
constexpr float kCanopyRadius = 3.0f;

// A fat fuselage along +z under a high straight wing with four engines, a tall fin at the back.
eng::Mesh transport() {
    eng::Mesh mesh = MeshKit::cylinder(1.8f, 14.0f, 10, kOlive);
    eng::Mesh laid;
    laid.append(mesh, at({0.0f, 0.0f, 0.0f}, {90.0f, 0.0f, 0.0f}));
    laid.append(MeshKit::sphere(1.8f, 1, kOlive), at({0.0f, 0.0f, 7.0f}, {}, {1.0f, 1.0f, 1.4f}));
    laid.append(MeshKit::box({2.2f, 0.6f, 0.9f}, P::sky), at({0.0f, 0.9f, 8.3f}, {-25.0f, 0.0f, 0.0f}));
    laid.append(MeshKit::cone(1.8f, 6.0f, 10, kOlive), at({0.0f, 0.3f, -7.0f}, {-90.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.7f}));
    const eng::Mesh wing = MeshKit::wing(12.0f, 3.4f, 2.0f, 0.5f, 0.6f, kDarkOlive);
    laid.append(wing, at({1.2f, 1.6f, 1.5f}));
    laid.append(wing, at({-1.2f, 1.6f, 1.5f}, {}, {-1.0f, 1.0f, 1.0f}));
    for (float x : {-7.0f, -3.6f, 3.6f, 7.0f}) {
        laid.append(MeshKit::cylinder(0.6f, 2.6f, 8, kDarkOlive), at({x, 1.2f, 2.4f}, {90.0f, 0.0f, 0.0f}));
        laid.append(MeshKit::propeller(1.4f, 3, P::darkGrey, P::yellow), at({x, 1.2f, 3.8f}));
    }
    laid.append(MeshKit::wing(4.0f, 2.4f, 1.4f, 0.3f, 0.8f, kDarkOlive), at({0.4f, 0.8f, -10.0f}));
    laid.append(MeshKit::wing(4.0f, 2.4f, 1.4f, 0.3f, 0.8f, kDarkOlive), at({-0.4f, 0.8f, -10.0f}, {}, {-1.0f, 1.0f, 1.0f}));
    laid.append(MeshKit::wing(4.6f, 3.0f, 1.6f, 0.3f, 1.4f, kOlive), at({0.0f, 1.0f, -9.6f}, {0.0f, 0.0f, 90.0f}));
    // The open door the soldiers jump from, and the roundels.
    laid.append(MeshKit::box({0.1f, 1.8f, 1.4f}, P::darkGrey), at({1.78f, -0.2f, -4.0f}));
    for (float side : {-1.0f, 1.0f}) laid.append(MeshKit::cylinder(0.8f, 0.1f, 10, P::white), at({side * 1.8f, 0.4f, 0.0f}, {0.0f, 0.0f, 90.0f}));
    return laid;
}

// Olive trousers and jacket, a helmet; he hangs with his feet at the origin.
eng::Mesh soldier() {
    eng::Mesh mesh = MeshKit::box({0.8f, 1.0f, 0.5f}, kDarkOlive);
    mesh.append(MeshKit::box({0.9f, 1.0f, 0.6f}, kOlive), at({0.0f, 0.95f, 0.0f}));
    mesh.append(MeshKit::sphere(0.32f, 1, P::cream), at({0.0f, 1.7f, 0.0f}));
    mesh.append(MeshKit::sphere(0.38f, 1, kDarkOlive), at({0.0f, 1.85f, 0.0f}, {}, {1.0f, 0.6f, 1.0f}));
    eng::Mesh placed;
    placed.append(mesh, at({0.0f, 0.5f, 0.0f}));
    return placed;
}

// Arms forward holding the rifle, which points along +z from the shoulders.
eng::Mesh rifle() {
    eng::Mesh mesh = MeshKit::box({0.9f, 0.22f, 0.7f}, kOlive);
    mesh.append(MeshKit::box({0.12f, 0.16f, 1.4f}, P::darkGrey), at({0.2f, 0.0f, 0.8f}));
    mesh.append(MeshKit::box({0.14f, 0.3f, 0.5f}, P::brown), at({0.2f, -0.15f, 0.3f}));
    return mesh;
}

// The canopy: an orange dome with a white band and crown, and the lines down to the harness. Seen from
// below, as the gun sees it, the dome is in its own shade: orange still reads, white turns grey.
eng::Mesh canopy() {
    eng::Mesh mesh = MeshKit::sphere(kCanopyRadius, 1, P::orange);
    eng::Mesh dome;
    dome.append(mesh, at({0.0f, 0.0f, 0.0f}, {}, {1.0f, 0.45f, 1.0f}));
    dome.append(MeshKit::cylinder(kCanopyRadius * 0.92f, 0.5f, 10, P::white), at({0.0f, 0.2f, 0.0f}));
    dome.append(MeshKit::cylinder(kCanopyRadius * 0.45f, 0.3f, 10, P::white), at({0.0f, 1.2f, 0.0f}));
    for (int line = 0; line < 4; ++line) {
        const float turn = 45.0f + static_cast<float>(line) * 90.0f;
        dome.append(MeshKit::box({0.05f, 3.6f, 0.05f}, P::darkGrey),
                    at({0.0f, 0.0f, 0.0f}, {0.0f, turn, 0.0f}) * at({0.0f, -1.8f, 1.1f}, {-35.0f, 0.0f, 0.0f}));
    }
    return dome;
}

eng::GameObject* buildTransport() {
    static const std::shared_ptr<eng::Mesh> mesh = EnemyKit::flat(transport());
    eng::GameObject* root = eng::GameObject::create("TransportPlane");
    auto* plane = root->addComponent<ParachutePlane>();
    takeKindRow(*plane);
    plane->distanceFromShip = T::kParachuteDrop.planeDistanceFromShip;
    plane->altidude = T::kParachuteDrop.planeAltitude;
    plane->dropDistance = T::kParachuteDrop.planeDropDistance;
    plane->planeSpeed = T::kParachuteDrop.planeSpeed;
    EnemyKit::paint(root, mesh);
    // It cannot be brought down, but what strikes it sets it burning.
    root->addComponent<eng::BoxCollider>(glm::vec3(3.6f, 3.6f, 20.0f));
    burnable(*root);
    return root;
}

eng::GameObject* buildParachuter() {
    static const std::shared_ptr<eng::Mesh> soldierMesh = EnemyKit::flat(soldier());
    static const std::shared_ptr<eng::Mesh> rifleMesh = EnemyKit::flat(rifle());
    static const std::shared_ptr<eng::Mesh> canopyMesh = EnemyKit::flat(canopy());
    static const std::shared_ptr<eng::Mesh> clothChunk = EnemyKit::flat(MeshKit::box({2.4f, 0.3f, 1.6f}, P::orange));
    static const std::shared_ptr<eng::Mesh> bandChunk = EnemyKit::flat(MeshKit::box({1.8f, 0.3f, 1.2f}, P::white));
    static const eng::Template bullet =
        EnemyKit::bulletTemplate("ParachuterBullet", kRow);

    eng::GameObject* root = eng::GameObject::create(enemy::kParachute);
    auto* parachuter = root->addComponent<Parachuter>();
    takeKindRow(*parachuter);
    parachuter->parachutePlanePrefab = transportPlaneTemplate();
    parachuter->dropspeed = T::kParachuteDrop.dropSpeed;
    EnemyKit::takeRow(*parachuter, kRow);
    parachuter->enemyIcon = SpriteKit::get().parachuteIcon;
    parachuter->bulletPrefab = bullet;

    // One part for the man and his canopy: shooting either brings him down.
    HitPart* part = EnemyKit::hitPart(*parachuter, "Soldier", root, kRow.health, {4.8f, 7.0f, 4.8f},
                                      {0.0f, 3.2f, 0.0f});
    EnemyKit::paint(&part->gameObject(), soldierMesh);
    parachuter->hitpoint = part;
    eng::GameObject* arms = EnemyKit::model("Targeter", root, rifleMesh, {0.0f, 1.3f, 0.2f});
    parachuter->targeter = arms;
    EnemyKit::gun(*parachuter, "Rifle", arms, {0.2f, 0.0f, 1.6f});
    EnemyKit::model("Canopy", root, canopyMesh, {0.0f, kCanopyHeight, 0.0f});
    EnemyKit::wreck(*parachuter, {
        {clothChunk, {-0.8f, kCanopyHeight, 0.0f}, {0.0f, 0.0f, 20.0f}, {2.4f, 0.3f, 1.6f}},
        {bandChunk, {1.0f, kCanopyHeight - 0.4f, 0.3f}, {0.0f, 30.0f, -25.0f}, {1.8f, 0.3f, 1.2f}},
        {soldierMesh, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 70.0f}, {0.9f, 2.2f, 0.6f}},
    });
    return root;
}

}  // namespace

eng::Template transportPlaneTemplate() {
    static const eng::Template plane("TransportPlane", buildTransport);
    return plane;
}

eng::Template parachuterTemplate() {
    static const eng::Template parachuter(enemy::kParachute, buildParachuter);
    return parachuter;
}

}  // namespace content
