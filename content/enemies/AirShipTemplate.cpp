/*
 * Builds a three-section airship boss in code and wraps it as a template that can be spawned. The
 * meshes are generated once and shared by each ship built. The builder makes a root with the ship
 * component and its flight clip, then hangs bow, midship and stern on it as separate hit parts.
 * Turrets, gondola, fins and engine pods are children of those sections, so their positions are
 * measured from a section's middle, not from the ship's. The sections must exist before their guns
 * are added, and each gun is also listed on the ship component.
 */
#include "content/enemies/AirShipTemplate.h"

#include <cmath>
#include <memory>
#include <vector>

#include "content/enemies/EnemyKit.h"
#include "content/enemies/EnemyRows.h"
#include "content/enemies/EnemyTuning.h"
#include "content/enemies/KindRows.h"
#include "content/kit/MeshKit.h"
#include "content/kit/Palette.h"
#include "content/kit/SpriteKit.h"
#include "content/levels/EnemyTable.h"
#include "game/enemies/AirShip.h"
#include "game/enemies/FlightPaths.h"
#include "game/enemies/HitPart.h"
#include "platform/core/Rotation.h"
#include "platform/render/Animator.h"

namespace content {
namespace {

namespace P = Palette;
namespace T = tuning::enemies;
// Bound at compile time, so the row is ready before any of the function-local statics below are
// built.
constexpr const EnemyRow& kRow = enemyRow("AirShip");
using MeshKit::at;

constexpr float kHalfLength = 24.0f;   // the envelope runs from -24 to 24 along z
constexpr float kRadius = 7.0f;
constexpr int kSides = 10;
// The cuts lie a whole number of stations from the tail, so each section is eight full strips long
// and the rings meet exactly at the joins.
constexpr float kStation = 2.0f;       // metres between the envelope's rings
constexpr float kBowCut = 8.0f;        // the sections meet at z = 8 and z = -8
constexpr float kSternCut = -8.0f;

// Half-width of an ellipsoid: 7 at z = 0, about 6.6 at 8 and 0 at either tip. The clamp keeps
// rounding at a tip, or a z beyond it, from taking the root of a negative number.
float radiusAt(float z) {
    const float u = z / kHalfLength;
    return kRadius * std::sqrt(std::max(0.0f, 1.0f - u * u));
}

// One stretch of the envelope, from z0 to z1, shifted so its middle is the origin; bands of colour
// alternate along it, and a cut end is closed with a darker cap.
eng::Mesh envelope(float z0, float z1) {
    eng::Mesh mesh;
    const float middle = (z0 + z1) * 0.5f;
    auto ring = [&](float z) {
        std::vector<glm::vec3> points;
        const float r = radiusAt(z);
        for (int i = 0; i < kSides; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(kSides);
            points.emplace_back(r * std::cos(a), r * std::sin(a), z - middle);
        }
        return points;
    };
    // Faces out from the axis: the winding is picked against the point on the axis level with them.
    auto face = [&](const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& color, const glm::vec3& inside) {
        const glm::vec3 normal = glm::cross(b - a, c - a);
        // At a tip the ring has radius 0 and its points coincide, so one triangle of each quad
        // there has no area and is dropped.
        if (glm::dot(normal, normal) < 1e-12f) return;
        if (glm::dot(normal, (a + b + c) / 3.0f - inside) >= 0.0f) mesh.addTriangle(a, b, c, color);
        else mesh.addTriangle(a, c, b, color);
    };
    // Bands are counted from the tail of the whole ship, not from z0, so the pattern runs on
    // across the cuts: stern 0 to 7, midship 8 to 15, bow 16 to 23. Every third band, starting
    // with 1, is pink.
    int band = static_cast<int>(std::floor((z0 + kHalfLength) / kStation));
    // The small margin stops accumulated rounding in z from adding a sliver strip at the end.
    for (float z = z0; z < z1 - 1e-3f; z += kStation, ++band) {
        const float next = std::min(z + kStation, z1);
        const auto back = ring(z);
        const auto front = ring(next);
        const glm::vec4& color = band % 3 == 1 ? P::pink : P::purple;
        for (int i = 0; i < kSides; ++i) {
            const int j = (i + 1) % kSides;
            const glm::vec3 inside{0.0f, 0.0f, (z + next) * 0.5f - middle};
            face(back[i], back[j], front[j], color, inside);
            face(back[i], front[j], front[i], color, inside);
        }
    }
    for (float cut : {z0, z1}) {
        // A tip already closes to a point; only the cuts at 8 and -8 need a cap.
        if (std::abs(cut) >= kHalfLength) continue;
        const auto edge = ring(cut);
        const glm::vec3 centre{0.0f, 0.0f, cut - middle};
        // The reference point is moved one metre into the section. With the cap's own centre,
        // which lies in the cap's plane, the winding test would give zero and could not tell
        // outside from inside.
        const glm::vec3 inside = centre + glm::vec3(0.0f, 0.0f, cut == z0 ? 1.0f : -1.0f);
        for (int i = 0; i < kSides; ++i) face(centre, edge[i], edge[(i + 1) % kSides], P::navy, inside);
    }
    return mesh;
}

// A gun turret: a dome with its barrel along +z; the whole turret is the gun point that swings.
eng::Mesh turret() {
    eng::Mesh mesh = MeshKit::sphere(1.5f, 1, P::cream);
    mesh.append(MeshKit::cylinder(1.6f, 0.5f, 8, P::navy), at({0.0f, -0.5f, 0.0f}));
    mesh.append(MeshKit::cylinder(0.3f, 3.6f, 6, P::darkGrey), at({-0.45f, 0.2f, 2.2f}, {90.0f, 0.0f, 0.0f}));
    mesh.append(MeshKit::cylinder(0.3f, 3.6f, 6, P::darkGrey), at({0.45f, 0.2f, 2.2f}, {90.0f, 0.0f, 0.0f}));
    return mesh;
}

// The two struts reach 3.2 above the gondola's centre. Hung at -8.2 under the midship, their tops
// come to -5.0, well inside the hull, so no gap shows.
eng::Mesh gondola() {
    eng::Mesh mesh = MeshKit::box({3.0f, 2.2f, 9.0f}, P::cream);
    mesh.append(MeshKit::box({3.1f, 0.7f, 7.6f}, P::sky), at({0.0f, 0.2f, 0.2f}));
    mesh.append(MeshKit::cone(1.5f, 1.8f, 6, P::cream), at({0.0f, 0.0f, 4.5f}, {90.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.75f}));
    mesh.append(MeshKit::box({0.4f, 2.4f, 0.4f}, P::darkGrey), at({0.0f, 2.0f, 3.0f}));
    mesh.append(MeshKit::box({0.4f, 2.4f, 0.4f}, P::darkGrey), at({0.0f, 2.0f, -3.0f}));
    return mesh;
}

// Four copies of one fin, a quarter turn apart about z. The -5 here adds to the stern's middle at
// -16 and the -2 given when they are attached, which puts them at z = -23, just ahead of the tail
// tip.
eng::Mesh fins() {
    eng::Mesh mesh;
    const eng::Mesh fin = MeshKit::wing(5.0f, 5.0f, 2.4f, 0.4f, 2.0f, P::yellow);
    for (float roll : {0.0f, 90.0f, 180.0f, 270.0f}) mesh.append(fin, at({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, roll}));
    return mesh;
}

// Body and nose are joined upright along y, then turned together so that the nose points along +z.
eng::Mesh enginePod() {
    eng::Mesh mesh = MeshKit::cylinder(1.3f, 4.6f, 8, P::navy);
    mesh.append(MeshKit::cone(1.3f, 1.6f, 8, P::yellow), at({0.0f, 2.3f, 0.0f}));
    eng::Mesh turned;
    turned.append(mesh, at({}, {90.0f, 0.0f, 0.0f}));
    return turned;
}

// The order of the members is the order of the initialisers in meshes(); they all have the same
// type, so a swap would compile and put the wrong mesh on a part.
struct Meshes {
    std::shared_ptr<eng::Mesh> bow, midship, stern, turret, gondola, fins, pod, propeller, scrap, girder, keel;
};

const Meshes& meshes() {
    static const Meshes built{
        EnemyKit::flat(envelope(kBowCut, kHalfLength)),
        EnemyKit::flat(envelope(kSternCut, kBowCut)),
        EnemyKit::flat(envelope(-kHalfLength, kSternCut)),
        EnemyKit::flat(turret()),
        EnemyKit::flat(gondola()),
        EnemyKit::flat(fins()),
        EnemyKit::flat(enginePod()),
        EnemyKit::flat(MeshKit::propeller(2.2f, 3, P::darkGrey, P::yellow)),
        EnemyKit::flat(MeshKit::sphere(3.2f, 0, P::purple)),
        EnemyKit::flat(MeshKit::box({0.6f, 0.6f, 9.0f}, P::darkGrey)),
        EnemyKit::flat(MeshKit::box({0.7f, 0.7f, 26.0f}, P::darkGrey)),
    };
    return built;
}

// The fallen version of a section: torn gasbag and a bent girder, shown where the section was.
void breakable(HitPart& section, float length) {
    const Meshes& m = meshes();
    // The two scraps lie halfway between the middle and each end; every section is 16 long, so at
    // 4 and -4.
    const float quarter = length * 0.25f;
    EnemyKit::brokenVersion(section, {
        {m.scrap, {0.0f, 0.5f, quarter}, {20.0f, 30.0f, 0.0f}, {4.5f, 4.5f, 4.5f}},
        {m.scrap, {0.0f, -0.5f, -quarter}, {-15.0f, 70.0f, 10.0f}, {4.5f, 4.5f, 4.5f}},
        {m.girder, {0.0f, -4.0f, 0.0f}, {0.0f, 12.0f, 8.0f}, {0.6f, 0.6f, 9.0f}},
    });
}

// The mesh is centred on its own origin, so the part is placed at the section's middle: 16, 0 or
// -16. The box is sized from the wider end; each section has an end at 8 or -8, so all three come
// to about 13.2 across.
HitPart* section(AirShip& ship, const char* name, eng::GameObject* root, float z0, float z1, float health,
                 const std::shared_ptr<eng::Mesh>& mesh) {
    const float length = z1 - z0;
    const float middle = (z0 + z1) * 0.5f;
    const float girth = 2.0f * std::max(radiusAt(z0), radiusAt(z1));
    HitPart* part = EnemyKit::hitPart(ship, name, root, health, {girth, girth, length}, glm::vec3(0.0f), {0.0f, 0.0f, middle});
    EnemyKit::paint(&part->gameObject(), mesh);
    breakable(*part, length);
    return part;
}

// The turret mesh is painted on the gun point itself, so it turns with the aim. As a child of the
// section, the gun follows that section.
void addTurret(AirShip& ship, const char* name, HitPart& section, const glm::vec3& position, const glm::vec3& euler) {
    eng::GameObject* point = EnemyKit::gunPoint(name, &section.gameObject(), position, euler);
    EnemyKit::paint(point, meshes().turret);
    AirShip::AirshipGun gun;
    gun.gunPoint = point;
    ship.airshipGuns.push_back(gun);
}

// The flight: from where the level put it, a slow circle that bends toward the ship and back, its
// nose along its course, rising and falling gently. Worked out the first time it is posed.
eng::Animator::Clip circleFlight() {
    struct Course {
        bool set = false;
        glm::vec3 start{0.0f}, toward{0.0f, 0.0f, 1.0f}, along{1.0f, 0.0f, 0.0f};
    };
    // Held by shared pointer so that copies of the clip's function keep one course between them,
    // while each call of circleFlight starts a new one.
    auto course = std::make_shared<Course>();
    return [course](eng::Transform& root, const eng::Animator&, float seconds) {
        const auto* ship = root.gameObject().getComponent<AirShip>();
        // The course is fixed at the first pose. From then on the position is written from it
        // alone, so moving the root elsewhere does not shift the circle.
        if (!course->set) {
            course->set = true;
            course->start = root.position();
            glm::vec3 toward = FlightPaths::bombingPoint() - course->start;
            toward.y = 0.0f;
            // Directly above or below the bombing point there is no level direction to it, and the
            // default +z stays.
            if (glm::dot(toward, toward) > 1e-6f) course->toward = glm::normalize(toward);
            glm::vec3 along = root.forward();
            // Keeps only the part of the nose direction square to the target line, so the ship
            // sets off to the side it already leans to. If it points straight along that line
            // nothing is left, and the cross product picks a side.
            along -= course->toward * glm::dot(along, course->toward);
            along.y = 0.0f;
            course->along = glm::dot(along, along) > 1e-6f ? glm::normalize(along)
                                                          : glm::normalize(glm::cross(glm::vec3(0, 1, 0), course->toward));
        }
        const float radius = T::kAirShipFlight.circleRadius;
        // Distance flown divided by radius gives the angle in radians. It comes from the total
        // time, not from a running sum, so the speed has to stay steady for the motion to be
        // smooth.
        const float angle = seconds * (ship ? ship->speed : kRow.speed) / radius;
        const glm::vec3 centre = course->start + course->toward * radius;
        const float bob = T::kAirShipFlight.bobHeight * std::sin(6.2831853f * seconds / T::kAirShipFlight.bobSeconds);
        // At angle 0 this is the start itself; at half a turn it is two radii nearer the target's
        // side, the far end of the circle.
        root.setPosition(centre + radius * (-course->toward * std::cos(angle) + course->along * std::sin(angle)) +
                         glm::vec3(0.0f, bob, 0.0f));
        // The derivative of the circle, without the bob: the nose follows the turn but stays
        // level.
        root.setRotation(eng::Rotation::lookRotation(course->toward * std::sin(angle) + course->along * std::cos(angle)));
    };
}

eng::GameObject* buildAirShip() {
    static const eng::Template bullet = EnemyKit::bulletTemplate("AirshipBullet", kRow);
    const Meshes& m = meshes();

    eng::GameObject* root = eng::GameObject::create(enemy::kAirShip);
    // Scales the whole ship, so the sizes and offsets below are in unscaled units; the flight
    // radius is not affected.
    root->transform().setLocalScale(glm::vec3(kRow.scale));
    auto* ship = root->addComponent<AirShip>();
    takeKindRow(*ship);
    ship->isBoss = true;
    EnemyKit::takeRow(*ship, kRow);
    ship->enemyIcon = SpriteKit::get().airshipIcon;
    ship->bulletPrefab = bullet;
    auto* flight = root->addComponent<eng::Animator>();
    flight->addClip(circleFlight());
    ship->animator = flight;

    // Belongs to the root, not to a section. At 26 long and 5 down it lies wholly inside the
    // intact envelope.
    EnemyKit::model("Keel", root, m.keel, {0.0f, -5.0f, 0.0f});
    HitPart* bow = section(*ship, "Bow", root, kBowCut, kHalfLength, kRow.health, m.bow);
    HitPart* midship = section(*ship, "Midship", root, kSternCut, kBowCut, kRow.health, m.midship);
    HitPart* stern = section(*ship, "Stern", root, -kHalfLength, kSternCut, kRow.partHealth, m.stern);

    // The height is taken from the hull at ship z = 14, which is the bow's middle at 16 less 2.
    // Change both numbers together, or the turret floats or sinks; the stern turret pairs -13 with
    // 3 in the same way.
    addTurret(*ship, "BowTurret", *bow, {0.0f, radiusAt(14.0f) + 0.6f, -2.0f}, {});
    addTurret(*ship, "TopTurret", *midship, {0.0f, kRadius + 0.6f, 2.0f}, {});
    EnemyKit::model("Gondola", &midship->gameObject(), m.gondola, {0.0f, -8.2f, 0.0f});
    // Rolled half a turn so the dome hangs downward while the barrels still point forward.
    addTurret(*ship, "GondolaGun", *midship, {0.0f, -10.2f, 3.0f}, {0.0f, 0.0f, 180.0f});
    addTurret(*ship, "SternTurret", *stern, {0.0f, radiusAt(-13.0f) + 0.6f, 3.0f}, {0.0f, 180.0f, 0.0f});
    EnemyKit::model("Fins", &stern->gameObject(), m.fins, {0.0f, 0.0f, -2.0f});
    for (float side : {-1.0f, 1.0f}) {
        EnemyKit::model(side < 0.0f ? "LeftPod" : "RightPod", &stern->gameObject(), m.pod, {side * 7.5f, -3.0f, 2.0f});
        // The pod's rear end is at -0.3 in the stern's space, so the propeller turns just behind
        // it, facing aft.
        EnemyKit::propeller(*ship, "Propeller", &stern->gameObject(), m.propeller, {side * 7.5f, -3.0f, -0.5f},
                            {0.0f, 180.0f, 0.0f});
    }
    EnemyKit::wreck(*ship, {
        {m.girder, {0.0f, -6.0f, 12.0f}, {0.0f, 0.0f, 0.0f}, {0.6f, 0.6f, 9.0f}},
        {m.girder, {0.0f, -6.0f, 0.0f}, {0.0f, 15.0f, 0.0f}, {0.6f, 0.6f, 9.0f}},
        {m.girder, {0.0f, -6.0f, -12.0f}, {0.0f, -10.0f, 0.0f}, {0.6f, 0.6f, 9.0f}},
        {m.scrap, {0.0f, 0.0f, 8.0f}, {10.0f, 0.0f, 0.0f}, {4.5f, 4.5f, 4.5f}},
        {m.scrap, {0.0f, 0.0f, -8.0f}, {0.0f, 40.0f, 0.0f}, {4.5f, 4.5f, 4.5f}},
    });
    return root;
}

}  // namespace

// The template is made on the first call, and later calls return copies of that same one.
eng::Template airShipTemplate() {
    static const eng::Template airship(enemy::kAirShip, buildAirShip);
    return airship;
}

}  // namespace content
