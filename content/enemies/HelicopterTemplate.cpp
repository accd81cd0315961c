#include "content/enemies/HelicopterTemplate.h"

#include "content/enemies/EnemyKit.h"
#include "content/enemies/EnemyRows.h"
#include "content/enemies/KindRows.h"
#include "content/kit/MeshKit.h"
#include "content/kit/Palette.h"
#include "content/kit/SpriteKit.h"
#include "content/levels/EnemyTable.h"
#include "game/enemies/Helicopter.h"
#include "game/enemies/HitPart.h"

namespace content {
namespace {

namespace P = Palette;
constexpr const EnemyRow& kRow = enemyRow("Helicopter");
using MeshKit::at;

eng::Mesh cabin() {
    eng::Mesh mesh;
    mesh.append(MeshKit::sphere(1.6f, 1, P::yellow), at({0.0f, 0.0f, 0.0f}, {}, {1.0f, 1.0f, 1.45f}));
    mesh.append(MeshKit::sphere(1.2f, 1, P::sky), at({0.0f, 0.25f, 1.2f}, {}, {1.0f, 0.85f, 1.0f}));
    mesh.append(MeshKit::box({1.8f, 0.5f, 1.2f}, P::navy), at({0.0f, 1.6f, -0.2f}));
    mesh.append(MeshKit::cylinder(0.2f, 0.7f, 6, P::darkGrey), at({0.0f, 2.0f, 0.0f}));
    // Stub wings with a gun pod at each end.
    mesh.append(MeshKit::box({4.4f, 0.18f, 0.9f}, P::navy), at({0.0f, -0.3f, 0.1f}));
    for (float side : {-1.0f, 1.0f}) {
        mesh.append(MeshKit::cylinder(0.28f, 1.4f, 6, P::darkGrey), at({side * 2.2f, -0.5f, 0.3f}, {90.0f, 0.0f, 0.0f}));
        // Skids on their struts.
        mesh.append(MeshKit::box({0.14f, 0.14f, 3.6f}, P::darkGrey), at({side * 1.1f, -2.0f, 0.0f}));
        mesh.append(MeshKit::box({0.1f, 0.7f, 0.1f}, P::darkGrey), at({side * 1.0f, -1.6f, 0.8f}, {0.0f, 0.0f, side * 20.0f}));
        mesh.append(MeshKit::box({0.1f, 0.7f, 0.1f}, P::darkGrey), at({side * 1.0f, -1.6f, -0.8f}, {0.0f, 0.0f, side * 20.0f}));
    }
    return mesh;
}

// Where the tail's part stands: the middle of the boom, behind the cabin.
const glm::vec3 kTailCentre{0.0f, 0.5f, -4.2f};

// The boom runs back along -z from the cabin's rear, the fin at its end; drawn from the tail's centre.
eng::Mesh tail() {
    eng::Mesh mesh;
    mesh.append(MeshKit::cone(0.55f, 5.4f, 7, P::navy), at(glm::vec3(0.0f, 0.3f, -1.4f) - kTailCentre, {-90.0f, 0.0f, 0.0f}));
    mesh.append(MeshKit::wing(1.6f, 1.1f, 0.7f, 0.14f, 0.6f, P::yellow), at(glm::vec3(0.0f, 0.4f, -6.0f) - kTailCentre, {0.0f, 0.0f, 90.0f}));
    mesh.append(MeshKit::box({2.0f, 0.1f, 0.6f}, P::yellow), at(glm::vec3(0.0f, 0.35f, -5.6f) - kTailCentre));
    return mesh;
}

// Four long blades in the xy plane round a small hub along z: it spins about z like any propeller.
eng::Mesh rotor() {
    eng::Mesh mesh = MeshKit::box({10.4f, 0.45f, 0.08f}, P::darkGrey);
    mesh.append(MeshKit::box({0.45f, 10.4f, 0.08f}, P::darkGrey));
    mesh.append(MeshKit::cylinder(0.4f, 0.35f, 8, P::navy), at({}, {90.0f, 0.0f, 0.0f}));
    return mesh;
}

eng::GameObject* buildHelicopter() {
    static const std::shared_ptr<eng::Mesh> cabinMesh = EnemyKit::flat(cabin());
    static const std::shared_ptr<eng::Mesh> tailMesh = EnemyKit::flat(tail());
    static const std::shared_ptr<eng::Mesh> mainRotor = EnemyKit::flat(rotor());
    static const std::shared_ptr<eng::Mesh> tailRotor = EnemyKit::flat(MeshKit::propeller(0.9f, 3, P::darkGrey, P::yellow));
    static const std::shared_ptr<eng::Mesh> cabinChunk = EnemyKit::flat(MeshKit::sphere(1.3f, 0, P::yellow));
    static const std::shared_ptr<eng::Mesh> boomChunk = EnemyKit::flat(MeshKit::cone(0.55f, 4.0f, 6, P::navy));
    static const std::shared_ptr<eng::Mesh> bladeChunk = EnemyKit::flat(MeshKit::box({4.0f, 0.1f, 0.4f}, P::darkGrey));
    static const eng::Template bullet = EnemyKit::bulletTemplate("HelicopterBullet", kRow);

    eng::GameObject* root = eng::GameObject::create(enemy::kHelicopter);
    root->transform().setLocalScale(glm::vec3(kRow.scale));
    auto* heli = root->addComponent<Helicopter>();
    takeKindRow(*heli);
    EnemyKit::takeRow(*heli, kRow);
    heli->enemyIcon = SpriteKit::get().helicopterIcon;
    heli->bulletPrefab = bullet;

    // The two parts a player can reach while it hovers nose-on: the cabin, and the rotor whose disc
    // stands out above it. The tail boom hides behind the cabin then, so it is scenery.
    HitPart* body = EnemyKit::hitPart(*heli, "Cabin", root, kRow.health, {3.4f, 3.4f, 4.8f});
    EnemyKit::paint(&body->gameObject(), cabinMesh);
    eng::GameObject* boom = EnemyKit::model("TailBoom", &body->gameObject(), tailMesh, kTailCentre);
    HitPart* rotorPart = EnemyKit::hitPart(*heli, "Rotor", root, kRow.partHealth, {10.4f, 0.8f, 10.4f},
                                           glm::vec3(0.0f), {0.0f, 2.4f, 0.0f});
    EnemyKit::gun(*heli, "LeftGun", root, {-2.2f, -0.5f, 1.1f});
    EnemyKit::gun(*heli, "RightGun", root, {2.2f, -0.5f, 1.1f});
    // The main rotor turns about its z axis, so its mount looks up.
    EnemyKit::propeller(*heli, "MainRotor", &rotorPart->gameObject(), mainRotor, glm::vec3(0.0f), {-90.0f, 0.0f, 0.0f});
    EnemyKit::propeller(*heli, "TailRotor", boom, tailRotor, glm::vec3(0.35f, 0.6f, -6.0f) - kTailCentre,
                        {0.0f, 90.0f, 0.0f});
    EnemyKit::wreck(*heli, {
        {cabinChunk, {0.0f, 0.0f, 0.5f}, {0.0f, 0.0f, 0.0f}, {2.2f, 2.2f, 2.2f}},
        {cabinChunk, {0.0f, -0.3f, -0.8f}, {0.0f, 40.0f, 0.0f}, {2.2f, 2.2f, 2.2f}},
        {boomChunk, {0.0f, 0.3f, -1.8f}, {-90.0f, 0.0f, 0.0f}, {1.1f, 4.0f, 1.1f}},
        {bladeChunk, {1.6f, 2.4f, 0.0f}, {0.0f, 20.0f, 0.0f}, {4.0f, 0.2f, 0.4f}},
        {bladeChunk, {-1.6f, 2.4f, 0.0f}, {0.0f, -30.0f, 0.0f}, {4.0f, 0.2f, 0.4f}},
    });
    return root;
}

}  // namespace

eng::Template helicopterTemplate() {
    static const eng::Template helicopter(enemy::kHelicopter, buildHelicopter);
    return helicopter;
}

}  // namespace content
