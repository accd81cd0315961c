/*
 * Builds the enemy that attacks by crashing, so it gets no guns, bullets or bombs. The meshes are
 * put together once and shared; the builder then makes a root object, fills its component from two
 * tables, and hangs one damageable part and a hidden wreck on it. Callers reach all this through
 * the template, which holds the builder.
 */
#include "content/enemies/KamikazeTemplate.h"

#include "content/enemies/EnemyKit.h"
#include "content/enemies/EnemyRows.h"
#include "content/enemies/KindRows.h"
#include "content/kit/MeshKit.h"
#include "content/kit/Palette.h"
#include "content/kit/SpriteKit.h"
#include "content/levels/EnemyTable.h"
#include "game/enemies/HitPart.h"
#include "game/enemies/Kamikaze.h"

namespace content {
namespace {

namespace P = Palette;
constexpr const EnemyRow& kRow = enemyRow("Kamikaze");
using MeshKit::at;

eng::Mesh airframe() {
    eng::Mesh mesh;
    mesh.append(MeshKit::cylinder(0.6f, 4.0f, 8, P::orange), at({0.0f, 0.0f, 0.0f}, {90.0f, 0.0f, 0.0f}));
    mesh.append(MeshKit::cone(0.6f, 1.8f, 8, P::red), at({0.0f, 0.0f, 2.0f}, {90.0f, 0.0f, 0.0f}));
    // The bands' radius of 0.63 stands 0.03 proud of the 0.6 body, so the two surfaces don't
    // coincide and flicker.
    mesh.append(MeshKit::cylinder(0.63f, 0.3f, 8, P::white), at({0.0f, 0.0f, 1.6f}, {90.0f, 0.0f, 0.0f}));
    mesh.append(MeshKit::cylinder(0.63f, 0.3f, 8, P::white), at({0.0f, 0.0f, 0.9f}, {90.0f, 0.0f, 0.0f}));
    mesh.append(MeshKit::cylinder(0.45f, 0.5f, 8, P::darkGrey), at({0.0f, 0.0f, -2.2f}, {90.0f, 0.0f, 0.0f}));
    mesh.append(MeshKit::cone(0.4f, 1.4f, 6, P::yellow), at({0.0f, 0.0f, -2.4f}, {-90.0f, 0.0f, 0.0f}));
    // Short wings swept hard back, and a twin tail.
    const eng::Mesh wing = MeshKit::wing(2.4f, 1.8f, 0.7f, 0.2f, 1.4f, P::white);
    mesh.append(wing, at({0.4f, -0.1f, 0.3f}));
    mesh.append(wing, at({-0.4f, -0.1f, 0.3f}, {}, {-1.0f, 1.0f, 1.0f}));
    const eng::Mesh fin = MeshKit::wing(1.1f, 0.9f, 0.5f, 0.14f, 0.5f, P::red);
    // Turned 90 degrees a fin would stand upright; 65 and 115 lean the pair 25 degrees outwards to
    // either side.
    mesh.append(fin, at({0.35f, 0.3f, -1.6f}, {0.0f, 0.0f, 65.0f}));
    mesh.append(fin, at({-0.35f, 0.3f, -1.6f}, {0.0f, 0.0f, 115.0f}));
    mesh.append(MeshKit::sphere(0.42f, 1, P::sky), at({0.0f, 0.5f, -0.2f}, {}, {0.8f, 0.7f, 1.5f}));
    return mesh;
}

eng::GameObject* buildKamikaze() {
    // Function statics: the first copy builds the meshes and later copies reuse them.
    static const std::shared_ptr<eng::Mesh> body = EnemyKit::flat(airframe());
    static const std::shared_ptr<eng::Mesh> hull = EnemyKit::flat(MeshKit::cylinder(0.6f, 2.6f, 7, P::orange));
    static const std::shared_ptr<eng::Mesh> nose = EnemyKit::flat(MeshKit::cone(0.6f, 1.8f, 7, P::red));
    static const std::shared_ptr<eng::Mesh> wing = EnemyKit::flat(MeshKit::wing(2.4f, 1.8f, 0.7f, 0.2f, 1.4f, P::white));

    eng::GameObject* root = eng::GameObject::create(enemy::kKamikaze);
    root->transform().setLocalScale(glm::vec3(kRow.scale));
    auto* plane = root->addComponent<Kamikaze>();
    takeKindRow(*plane);
    EnemyKit::takeRow(*plane, kRow);
    plane->enemyIcon = SpriteKit::get().kamikazeIcon;

    // The box is in unscaled units: the root's 1.5 makes its 6.0 width 9.0. Centred at 0.2, it
    // runs from -3.4 to 3.8 along z.
    HitPart* part = EnemyKit::hitPart(*plane, "Airframe", root, kRow.health, {6.0f, 1.4f, 7.2f}, {0.0f, 0.0f, 0.2f});
    EnemyKit::paint(&part->gameObject(), body);
    // Debris has no scale to mirror with, so the left wing is rolled 180 degrees about z instead.
    EnemyKit::wreck(*plane, {
        {hull, {0.0f, 0.0f, -0.5f}, {90.0f, 0.0f, 0.0f}, {1.2f, 2.6f, 1.2f}},
        {nose, {0.0f, 0.0f, 2.0f}, {90.0f, 0.0f, 0.0f}, {1.2f, 1.8f, 1.2f}},
        {wing, {0.4f, -0.1f, 0.3f}, {0.0f, 0.0f, 0.0f}, {2.4f, 0.2f, 1.8f}},
        {wing, {-0.4f, -0.1f, 0.3f}, {0.0f, 0.0f, 180.0f}, {2.4f, 0.2f, 1.8f}},
    });
    return root;
}

}  // namespace

eng::Template kamikazeTemplate() {
    static const eng::Template kamikaze(enemy::kKamikaze, buildKamikaze);
    return kamikaze;
}

}  // namespace content
