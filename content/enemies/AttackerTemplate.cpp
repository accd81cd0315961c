/*
 * Builds both fighter templates through one builder, so they differ only in name, paint and the
 * turnBack flag. Each template is made the first time it is asked for, and its lambda then builds
 * a fresh plane for every copy. buildFighter sets up the Attacker first, then passes it to the
 * EnemyKit calls, which hang the part, guns, bomb, propeller and wreck on the root and record them
 * in the plane. Both colours read the same row, so a change to its numbers reaches both.
 */
#include "content/enemies/AttackerTemplate.h"

#include "content/enemies/EnemyKit.h"
#include "content/enemies/EnemyRows.h"
#include "content/enemies/KindRows.h"
#include "content/kit/MeshKit.h"
#include "content/kit/Palette.h"
#include "content/kit/SpriteKit.h"
#include "content/levels/EnemyTable.h"
#include "game/enemies/Attacker.h"
#include "game/enemies/HitPart.h"

namespace content {
namespace {

namespace P = Palette;
constexpr const EnemyRow& kRow = enemyRow("Plane");
using MeshKit::at;

struct Paint {
    glm::vec4 body, wings, trim;
};

// A stubby toy fighter along +z: round body, straight wings with rounded tips, a bubble canopy.
eng::Mesh airframe(const Paint& paint) {
    eng::Mesh mesh;
    mesh.append(MeshKit::cylinder(0.75f, 4.6f, 8, paint.body), at({0.0f, 0.0f, 0.2f}, {90.0f, 0.0f, 0.0f}));
    mesh.append(MeshKit::cone(0.75f, 2.0f, 8, paint.body), at({0.0f, 0.0f, -2.1f}, {-90.0f, 0.0f, 0.0f}));
    mesh.append(MeshKit::cylinder(0.82f, 0.7f, 8, paint.trim), at({0.0f, 0.0f, 2.7f}, {90.0f, 0.0f, 0.0f}));
    // Drawn once, reaching out along +x; the left wing is the same mesh with x scaled by -1. With
    // the root at 0.5 and a span of 3.6 the tip lies at 4.1, so the trim caps at 4.05 must move if
    // either number does.
    const eng::Mesh wing = MeshKit::wing(3.6f, 2.0f, 1.1f, 0.32f, 0.3f, paint.wings);
    mesh.append(wing, at({0.5f, -0.3f, 0.7f}));
    mesh.append(wing, at({-0.5f, -0.3f, 0.7f}, {}, {-1.0f, 1.0f, 1.0f}));
    mesh.append(MeshKit::cylinder(0.3f, 0.35f, 6, paint.trim), at({4.05f, -0.3f, 0.4f}, {90.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 3.0f}));
    mesh.append(MeshKit::cylinder(0.3f, 0.35f, 6, paint.trim), at({-4.05f, -0.3f, 0.4f}, {90.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 3.0f}));
    const eng::Mesh stabiliser = MeshKit::wing(1.6f, 1.0f, 0.6f, 0.16f, 0.25f, paint.wings);
    mesh.append(stabiliser, at({0.2f, 0.1f, -3.2f}));
    mesh.append(stabiliser, at({-0.2f, 0.1f, -3.2f}, {}, {-1.0f, 1.0f, 1.0f}));
    mesh.append(MeshKit::wing(1.5f, 1.2f, 0.6f, 0.16f, 0.4f, paint.trim), at({0.0f, 0.3f, -3.1f}, {0.0f, 0.0f, 90.0f}));
    mesh.append(MeshKit::sphere(0.55f, 1, P::sky), at({0.0f, 0.6f, 0.6f}, {}, {0.9f, 0.8f, 1.5f}));
    mesh.append(MeshKit::box({0.12f, 0.12f, 0.9f}, P::darkGrey), at({1.6f, -0.3f, 1.9f}));
    mesh.append(MeshKit::box({0.12f, 0.12f, 0.9f}, P::darkGrey), at({-1.6f, -0.3f, 1.9f}));
    return mesh;
}

// The airframe and propeller dress the flying plane; the other three are simpler pieces used only
// in the wreck.
struct Meshes {
    std::shared_ptr<eng::Mesh> airframe, propeller, fuselage, wing, tail;
};

Meshes meshesFor(const Paint& paint) {
    return {
        EnemyKit::flat(airframe(paint)),
        EnemyKit::flat(MeshKit::propeller(1.3f, 3, P::darkGrey, paint.trim)),
        EnemyKit::flat(MeshKit::cylinder(0.75f, 3.0f, 7, paint.body)),
        EnemyKit::flat(MeshKit::wing(3.0f, 1.8f, 1.1f, 0.32f, 0.3f, paint.wings)),
        EnemyKit::flat(MeshKit::cone(0.75f, 2.0f, 7, paint.body)),
    };
}

eng::GameObject* buildFighter(const char* name, const Meshes& meshes, bool turnBack) {
    eng::GameObject* root = eng::GameObject::create(name);
    root->transform().setLocalScale(glm::vec3(kRow.scale));
    auto* plane = root->addComponent<Attacker>();
    takeKindRow(*plane);
    plane->turnBack = turnBack;
    EnemyKit::takeRow(*plane, kRow);
    plane->enemyIcon = SpriteKit::get().fighterIcon;
    // Static because bulletTemplate makes a new template at each call; this one serves both
    // colours.
    static const eng::Template bullet = EnemyKit::bulletTemplate("FighterBullet", kRow);
    plane->bulletPrefab = bullet;

    // The whole plane is a single part holding all the row's health.
    HitPart* body = EnemyKit::hitPart(*plane, "Airframe", root, kRow.health, {8.4f, 1.6f, 6.6f}, {0.0f, 0.0f, 0.0f});
    EnemyKit::paint(&body->gameObject(), meshes.airframe);
    // The gun boxes end at z 2.35 (1.9 plus half of 0.9), so the points at 2.5 lie just ahead of
    // the barrels.
    EnemyKit::gun(*plane, "LeftGun", root, {-1.6f, -0.3f, 2.5f});
    EnemyKit::gun(*plane, "RightGun", root, {1.6f, -0.3f, 2.5f});
    EnemyKit::bomb(*plane, root, {0.0f, -1.1f, 0.4f}, kRow.bombDamage);
    EnemyKit::propeller(*plane, "Propeller", root, meshes.propeller, {0.0f, 0.0f, 3.1f});
    // Sizes are in a piece's own axes, before its turn: the fuselage lies along z, yet its length
    // of 3.0 is given as y.
    EnemyKit::wreck(*plane, {
        {meshes.fuselage, {0.0f, 0.0f, 0.5f}, {90.0f, 0.0f, 0.0f}, {1.4f, 3.0f, 1.4f}},
        {meshes.wing, {0.5f, -0.3f, 0.7f}, {0.0f, 0.0f, 0.0f}, {3.0f, 0.3f, 1.8f}},
        {meshes.wing, {-0.5f, -0.3f, 0.7f}, {0.0f, 0.0f, 180.0f}, {3.0f, 0.3f, 1.8f}},
        {meshes.tail, {0.0f, 0.0f, -2.1f}, {-90.0f, 0.0f, 0.0f}, {1.4f, 2.0f, 1.4f}},
    });
    return root;
}

}  // namespace

eng::Template attackerTemplate() {
    static const eng::Template fighter(enemy::kPlane, [] {
        // Static inside this lambda, so each colour keeps its own set, drawn at its first copy.
        static const Meshes meshes = meshesFor({P::red, P::white, P::yellow});
        return buildFighter(enemy::kPlane, meshes, false);
    });
    return fighter;
}

eng::Template turnBackAttackerTemplate() {
    static const eng::Template fighter(enemy::kTurnBackPlane, [] {
        static const Meshes meshes = meshesFor({P::blue, P::yellow, P::white});
        return buildFighter(enemy::kTurnBackPlane, meshes, true);
    });
    return fighter;
}

}  // namespace content
