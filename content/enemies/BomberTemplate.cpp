/*
 * Builds the bomber from three separately damaged parts, a fuselage and two wings, on one scaled
 * root. The wing is modelled once from its root outward, then shifted and mirrored so that each
 * half is centred on the node of its part. buildBomber runs for each copy and keeps its meshes in
 * statics, so they are drawn with the first bomber and shared by later ones. It adds bombs but no
 * guns, and ends with the hidden wreck.
 */
#include "content/enemies/BomberTemplate.h"

#include "content/enemies/EnemyKit.h"
#include "content/enemies/EnemyRows.h"
#include "content/enemies/KindRows.h"
#include "content/kit/MeshKit.h"
#include "content/kit/Palette.h"
#include "content/kit/SpriteKit.h"
#include "content/levels/EnemyTable.h"
#include "game/enemies/Bomber.h"
#include "game/enemies/HitPart.h"

namespace content {
namespace {

namespace P = Palette;
constexpr const EnemyRow& kRow = enemyRow("Bomber");
using MeshKit::at;

constexpr float kWingRoot = 1.0f;      // the wings meet the body this far out
constexpr float kWingSpan = 7.5f;      // from root to tip
// Measured from the wing root, not from the middle of the plane: wing() uses these as they are,
// while the propellers subtract half the span.
constexpr float kEngineOut[] = {2.8f, 5.4f};

eng::Mesh body() {
    eng::Mesh mesh;
    mesh.append(MeshKit::cylinder(1.05f, 8.0f, 8, P::green), at({0.0f, 0.0f, 0.0f}, {90.0f, 0.0f, 0.0f}));
    mesh.append(MeshKit::sphere(1.05f, 1, P::sky), at({0.0f, 0.0f, 4.0f}, {}, {1.0f, 1.0f, 1.4f}));
    mesh.append(MeshKit::cone(1.05f, 3.6f, 8, P::green), at({0.0f, 0.15f, -4.0f}, {-90.0f, 0.0f, 0.0f}));
    mesh.append(MeshKit::box({0.3f, 0.3f, 2.2f}, P::yellow), at({0.0f, 1.0f, 0.6f}));
    mesh.append(MeshKit::sphere(0.5f, 1, P::sky), at({0.0f, 0.95f, 2.3f}, {}, {1.0f, 0.7f, 1.4f}));
    // Twin tail: a tailplane with a fin at each end.
    const eng::Mesh tailplane = MeshKit::wing(2.6f, 1.4f, 1.0f, 0.2f, 0.2f, P::sand);
    mesh.append(tailplane, at({0.2f, 0.4f, -5.6f}));
    mesh.append(tailplane, at({-0.2f, 0.4f, -5.6f}, {}, {-1.0f, 1.0f, 1.0f}));
    const eng::Mesh fin = MeshKit::wing(1.8f, 1.4f, 0.9f, 0.18f, 0.35f, P::yellow);
    // Turned 90 degrees about z, the fin's span points up instead of out. The tailplane's tips lie
    // at 2.8 (0.2 plus 2.6), so the fins at 2.7 stand just inside them.
    mesh.append(fin, at({2.7f, 0.4f, -5.8f}, {0.0f, 0.0f, 90.0f}));
    mesh.append(fin, at({-2.7f, 0.4f, -5.8f}, {0.0f, 0.0f, 90.0f}));
    mesh.append(MeshKit::box({0.7f, 0.35f, 3.4f}, P::darkGrey), at({0.0f, -1.0f, 0.4f}));
    return mesh;
}

// One wing from the body outward along +x, with two engines; the other side is its mirror.
eng::Mesh wing() {
    eng::Mesh mesh = MeshKit::wing(kWingSpan, 3.0f, 1.6f, 0.5f, 0.6f, P::sand);
    for (float x : kEngineOut) {
        mesh.append(MeshKit::cylinder(0.55f, 2.6f, 8, P::green), at({x, -0.2f, 0.6f}, {90.0f, 0.0f, 0.0f}));
        mesh.append(MeshKit::cone(0.55f, 0.8f, 8, P::green), at({x, -0.2f, -0.7f}, {-90.0f, 0.0f, 0.0f}));
        mesh.append(MeshKit::cylinder(0.6f, 0.3f, 8, P::yellow), at({x, -0.2f, 1.85f}, {90.0f, 0.0f, 0.0f}));
    }
    mesh.append(MeshKit::box({0.5f, 0.52f, 1.2f}, P::yellow), at({kWingSpan - 0.4f, 0.0f, -0.4f}));
    return mesh;
}

eng::GameObject* buildBomber() {
    static const std::shared_ptr<eng::Mesh> bodyMesh = EnemyKit::flat(body());
    // Each wing's part stands at the middle of its span, so its mesh is drawn from there.
    static const std::shared_ptr<eng::Mesh> rightWing = [] {
        // Shifted by half the span, 3.75, the root comes to x -3.75 and the tip to 3.75 about the
        // part's node.
        eng::Mesh centred;
        centred.append(wing(), at({-kWingSpan * 0.5f, 0.0f, 0.0f}));
        return EnemyKit::flat(std::move(centred));
    }();
    static const std::shared_ptr<eng::Mesh> leftWing = [] {
        eng::Mesh mirrored;
        // The scale applies before the shift, so a point x lands at 3.75 - x: the root at 3.75 and
        // the tip at -3.75, the reverse of the right wing.
        mirrored.append(wing(), at({kWingSpan * 0.5f, 0.0f, 0.0f}, {}, {-1.0f, 1.0f, 1.0f}));
        return EnemyKit::flat(std::move(mirrored));
    }();
    static const std::shared_ptr<eng::Mesh> propMesh = EnemyKit::flat(MeshKit::propeller(1.0f, 3, P::darkGrey, P::yellow));
    static const std::shared_ptr<eng::Mesh> bodyChunk = EnemyKit::flat(MeshKit::cylinder(1.05f, 4.0f, 7, P::green));
    static const std::shared_ptr<eng::Mesh> wingChunk = EnemyKit::flat(MeshKit::wing(4.0f, 3.0f, 2.2f, 0.5f, 0.3f, P::sand));
    static const std::shared_ptr<eng::Mesh> engineChunk = EnemyKit::flat(MeshKit::cylinder(0.55f, 2.2f, 7, P::green));

    eng::GameObject* root = eng::GameObject::create(enemy::kBomber);
    root->transform().setLocalScale(glm::vec3(kRow.scale));
    auto* plane = root->addComponent<Bomber>();
    takeKindRow(*plane);
    EnemyKit::takeRow(*plane, kRow);
    plane->enemyIcon = SpriteKit::get().bomberIcon;

    // The body box spans x -1.1 to 1.1, and the wing boxes start at 1.0, so shots find no gap
    // between the parts. These figures are before the root's scale.
    HitPart* fuselage = EnemyKit::hitPart(*plane, "Fuselage", root, kRow.health, {2.2f, 2.4f, 13.0f}, {0.0f, 0.2f, -0.6f});
    EnemyKit::paint(&fuselage->gameObject(), bodyMesh);
    // Each wing's node stands at x 4.75 on its side, the 1.0 of the wing root plus half the span.
    // The wings take partHealth, not the fuselage's health, and join hitParts after it, left
    // before right.
    for (float side : {-1.0f, 1.0f}) {
        const char* name = side < 0.0f ? "LeftWing" : "RightWing";
        const float middle = kWingSpan * 0.5f;
        HitPart* wingPart = EnemyKit::hitPart(*plane, name, root, kRow.partHealth, {kWingSpan, 1.4f, 3.2f},
                                              {0.0f, -0.2f, 0.2f}, {side * (kWingRoot + middle), -0.3f, 0.8f});
        eng::GameObject* piece = &wingPart->gameObject();
        EnemyKit::paint(piece, side < 0.0f ? leftWing : rightWing);
        // The propellers are children of the wing piece, so they move with it. For the right wing
        // the offsets are 2.8 - 3.75 = -0.95 and 5.4 - 3.75 = 1.65; the side flips both on the
        // left. At z 2.05 they clear the engine rings, which end at 2.0.
        for (float x : kEngineOut) EnemyKit::propeller(*plane, "Propeller", piece, propMesh, {side * (x - middle), -0.2f, 2.05f});
    }
    // The bombs hang in a row from front to back at z 1.6, 0.4, -0.8 and so on; with a count of
    // zero none is added.
    for (int i = 0; i < kRow.bombs; ++i) {
        EnemyKit::bomb(*plane, root, {0.0f, -1.5f, 1.6f - 1.2f * static_cast<float>(i)}, kRow.bombDamage);
    }
    // Two body pieces of length 4 centred at z 2 and -2 fill the length of the 8-long cylinder
    // they replace. A Debris entry has no scale, so the left wing is turned half round about z
    // instead of mirrored.
    EnemyKit::wreck(*plane, {
        {bodyChunk, {0.0f, 0.0f, 2.0f}, {90.0f, 0.0f, 0.0f}, {2.0f, 4.0f, 2.0f}},
        {bodyChunk, {0.0f, 0.0f, -2.0f}, {90.0f, 0.0f, 0.0f}, {2.0f, 4.0f, 2.0f}},
        {wingChunk, {1.0f, -0.3f, 0.8f}, {0.0f, 0.0f, 0.0f}, {4.0f, 0.5f, 3.0f}},
        {wingChunk, {-1.0f, -0.3f, 0.8f}, {0.0f, 0.0f, 180.0f}, {4.0f, 0.5f, 3.0f}},
        {engineChunk, {4.0f, -0.5f, 1.0f}, {90.0f, 0.0f, 0.0f}, {1.1f, 2.2f, 1.1f}},
        {engineChunk, {-4.0f, -0.5f, 1.0f}, {90.0f, 0.0f, 0.0f}, {1.1f, 2.2f, 1.1f}},
    });
    return root;
}

}  // namespace

eng::Template bomberTemplate() {
    static const eng::Template bomber(enemy::kBomber, buildBomber);
    return bomber;
}

}  // namespace content
