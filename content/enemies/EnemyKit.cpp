/*
 * Supplies the building steps that the enemy templates share: nodes, painted models, hit parts,
 * guns, propellers, bombs, wrecks and bullets. node is the base of nearly all of them; model adds
 * a mesh to it, and the larger steps add colliders, bodies and game components. Those that take a
 * plane also record what they make in its lists or pointers, so an enemy needs its plane component
 * before its parts are added. Wrecks and broken versions are built complete but switched off,
 * ready to be shown later.
 */
#include "content/enemies/EnemyKit.h"

#include "content/GameTuning.h"
#include "content/battle/BattleLayers.h"
#include "content/enemies/EnemyRows.h"
#include "content/enemies/EnemyTuning.h"
#include "content/enemies/KindRows.h"
#include "content/kit/MeshKit.h"
#include "content/kit/Palette.h"
#include "content/kit/SoundKit.h"
#include "game/enemies/Bomb.h"
#include "game/enemies/EnemyPlane.h"
#include "game/enemies/HitPart.h"
#include "game/weapon/Bullet.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

namespace content::EnemyKit {
namespace {

namespace P = Palette;

// The default layer until the battle's layers are named.
int layerNamed(const char* name) {
    // An unknown name comes back negative and becomes 0, so the objects can be built without the
    // battle's layers, but then they all share the default one.
    const int layer = eng::Layers::nameToLayer(name);
    return layer < 0 ? 0 : layer;
}

bool inToonScene() {
    // running() has to come first: it keeps current() from being asked for an engine when none is
    // running.
    return eng::Engine::running() && eng::Engine::current().scenes().activeSceneName() == tuning::kToonScene;
}

// The blast where a bomb strikes the ship: a burst of fire and smoke and a bang, gone once played.
eng::Template bombBlast() {
    static const eng::Template blast("BombBlast", [] {
        eng::GameObject* root = eng::GameObject::create("BombBlast");
        auto* fire = root->addComponent<eng::ParticleSystem>();
        fire->duration = 0.2f;
        // One burst of 36 fits under the cap of 40, so no particle of it is dropped.
        fire->burstCount = 36;
        fire->startLifetime = {0.5f, 1.1f};
        fire->startSpeed = {4.0f, 12.0f};
        fire->startSize = {1.2f, 2.8f};
        fire->startColor = {P::yellow, P::orange};
        fire->endColor = P::withAlpha(P::darkGrey, 0.0f);
        fire->endSize = 2.2f;
        fire->drag = 2.5f;
        fire->shapeAngle = 180.0f;
        fire->shapeRadius = 0.8f;
        fire->maxParticles = 40;
        // The sound sits on the same object as the particles, so this one action clears away both.
        fire->stopAction = eng::StopAction::Destroy;
        auto* bang = root->addComponent<eng::AudioSource>();
        bang->clip = SoundKit::get().explosion;
        bang->playOnAwake = true;
        return root;
    });
    return blast;
}

// Round nose forward (+z), a tail cone and crossed fins behind.
std::shared_ptr<eng::Mesh> bombMesh() {
    static const std::shared_ptr<eng::Mesh> mesh = [] {
        eng::Mesh m = MeshKit::cylinder(0.28f, 1.1f, 8, P::darkGrey);
        m.append(MeshKit::sphere(0.28f, 0, P::darkGrey), MeshKit::at({0.0f, 0.55f, 0.0f}));
        m.append(MeshKit::cone(0.28f, 0.45f, 8, P::darkGrey), MeshKit::at({0.0f, -0.55f, 0.0f}, {180.0f, 0.0f, 0.0f}));
        m.append(MeshKit::cylinder(0.3f, 0.12f, 8, P::yellow), MeshKit::at({0.0f, 0.25f, 0.0f}));
        m.append(MeshKit::box({0.8f, 0.3f, 0.05f}, P::red), MeshKit::at({0.0f, -0.85f, 0.0f}));
        m.append(MeshKit::box({0.05f, 0.3f, 0.8f}, P::red), MeshKit::at({0.0f, -0.85f, 0.0f}));
        // The pieces above are stacked along y, as the cylinder and cone are drawn; a quarter turn
        // about x brings the nose to +z. The bomb's capsule collider lies along z to match, so
        // change the two together.
        eng::Mesh turned;
        turned.append(m, MeshKit::at({}, {90.0f, 0.0f, 0.0f}));
        return flat(std::move(turned));
    }();
    return mesh;
}

}  // namespace

// Takes the mesh by value, so callers can move in one they have finished with.
std::shared_ptr<eng::Mesh> flat(eng::Mesh mesh) { return MeshKit::shareFlat(std::move(mesh)); }

// With a null parent the object becomes a root. Position and angles are local, so a node built
// under a scaled root is placed in that root's unscaled units.
eng::GameObject* node(const std::string& name, eng::GameObject* parent, const glm::vec3& position, const glm::vec3& euler) {
    eng::GameObject* object = eng::GameObject::create(name, parent ? &parent->transform() : nullptr);
    object->transform().setLocalPosition(position);
    object->transform().setLocalEulerAngles(euler);
    return object;
}

// Copies only what belongs to the plane as a whole. Health goes to the parts through hitPart,
// bullet numbers to bulletTemplate, and the scale to the root in the builders, so a new field in
// the row does nothing until one of these places reads it.
void takeRow(EnemyPlane& plane, const EnemyRow& row) {
    plane.speed = row.speed;
    plane.fireRate = row.fireRate;
    plane.money = row.money;
    plane.margin = row.margin;
}

// The scene is checked at each call, so the look is settled when a copy is built, not when its
// template is made. The two materials are made once and shared by everything painted here.
void paint(eng::GameObject* object, const std::shared_ptr<eng::Mesh>& mesh) {
    static const std::shared_ptr<eng::Material> lit = eng::Material::make(eng::ShaderKind::Lit);
    static const std::shared_ptr<eng::Material> toon = eng::Material::make(eng::ShaderKind::Toon);
    object->addComponent<eng::MeshRenderer>(mesh, inToonScene() ? toon : lit);
}

eng::GameObject* model(const std::string& name, eng::GameObject* parent, const std::shared_ptr<eng::Mesh>& mesh,
                       const glm::vec3& position, const glm::vec3& euler) {
    eng::GameObject* object = node(name, parent, position, euler);
    paint(object, mesh);
    return object;
}

// The position moves the node itself, while colliderCentre shifts only the box within it. A model
// painted on the piece or hung under it therefore follows the position but not the centre.
HitPart* hitPart(EnemyPlane& plane, const std::string& name, eng::GameObject* parent, float health,
                 const glm::vec3& colliderSize, const glm::vec3& colliderCentre, const glm::vec3& position) {
    eng::GameObject* piece = node(name, parent, position);
    piece->setLayer(layerNamed(battle::kEnemyLayer));
    piece->addComponent<eng::BoxCollider>(colliderSize, colliderCentre);
    auto* part = piece->addComponent<HitPart>();
    part->PartHealth = health;
    // Parts are listed in the order they are built.
    plane.hitParts.emplace_back(part);
    return part;
}

// Makes the point without listing it in a plane; gun is the call that does both.
eng::GameObject* gunPoint(const std::string& name, eng::GameObject* parent, const glm::vec3& position, const glm::vec3& euler) {
    return node(name, parent, position, euler);
}

eng::GameObject* gun(EnemyPlane& plane, const std::string& name, eng::GameObject* parent, const glm::vec3& position,
                     const glm::vec3& euler) {
    eng::GameObject* point = gunPoint(name, parent, position, euler);
    plane.guns.push_back(EnemyPlane::Guns{point, {}});
    return point;
}

// The mount holds the position and tilt, and the spinner starts unturned beneath it. Only the
// spinner is listed in the plane, so turning it leaves the mount's tilt alone.
eng::GameObject* propeller(EnemyPlane& plane, const std::string& name, eng::GameObject* parent,
                           const std::shared_ptr<eng::Mesh>& mesh, const glm::vec3& position, const glm::vec3& euler) {
    eng::GameObject* mount = node(name + "Mount", parent, position, euler);
    eng::GameObject* spinner = model(name, mount, mesh);
    plane.propellers.emplace_back(spinner);
    return spinner;
}

// Hangs a bomb with its own collider and body under the given parent. It goes on the enemy bullet
// layer, not the enemy layer of the hit parts, and is listed in plane.bomb, which holds several
// despite its name.
Bomb* bomb(EnemyPlane& plane, eng::GameObject* parent, const glm::vec3& position, float damage) {
    eng::GameObject* carried = model("Bomb", parent, bombMesh(), position);
    carried->setLayer(layerNamed(battle::kEnemyBulletLayer));
    carried->addComponent<eng::CapsuleCollider>(0.3f, 1.6f, eng::CapsuleCollider::Axis::Z);
    auto* body = carried->addComponent<eng::RigidBody>();
    // A kinematic body ignores gravity and forces, so the bomb stays where it hangs on the plane.
    body->setIsKinematic(true);
    body->setMass(tuning::enemies::kBombMass);
    // Continuous detection sweeps the bomb's path, so a fast fall does not carry it through a thin
    // collider between two steps.
    body->setCollisionDetectionMode(eng::CollisionDetectionMode::ContinuousDynamic);
    auto* payload = carried->addComponent<Bomb>();
    takeKindRow(*payload);
    payload->rigidbody = body;
    payload->explosion = bombBlast();
    payload->explosionDamage = damage;
    plane.bomb.emplace_back(payload);
    return payload;
}

// Every piece gets its own body and the full debris mass, so the pieces part freely: the bomber's
// six make six bodies. Call it once per plane, since a second call would replace the pointer in
// plane.exploded and leave the first group hidden.
void wreck(EnemyPlane& plane, std::initializer_list<Debris> pieces) {
    eng::GameObject* exploded = node("Exploded", &plane.gameObject());
    for (const Debris& piece : pieces) {
        eng::GameObject* debris = model("Debris", exploded, piece.mesh, piece.position, piece.euler);
        debris->setLayer(layerNamed(battle::kDebrisLayer));
        debris->addComponent<eng::BoxCollider>(piece.size);
        debris->addComponent<eng::RigidBody>()->setMass(tuning::enemies::kDebrisMass);
    }
    exploded->setActive(false);
    plane.exploded = exploded;
}

// Unlike wreck, this puts a single body on the group and only colliders on the pieces, so they
// move together as one object with one debris mass. The group hangs under the part and is reached
// through its fractured pointer.
eng::GameObject* brokenVersion(HitPart& part, std::initializer_list<Debris> pieces) {
    eng::GameObject* broken = node(part.gameObject().name() + "Broken", &part.gameObject());
    for (const Debris& piece : pieces) {
        eng::GameObject* debris = model("Debris", broken, piece.mesh, piece.position, piece.euler);
        debris->setLayer(layerNamed(battle::kDebrisLayer));
        debris->addComponent<eng::BoxCollider>(piece.size);
    }
    broken->setLayer(layerNamed(battle::kDebrisLayer));
    broken->addComponent<eng::RigidBody>()->setMass(tuning::enemies::kDebrisMass);
    broken->setActive(false);
    part.fractured = broken;
    return broken;
}

// Returns a new template at each call, so callers keep the result in a static. The lambda captures
// by value because it runs later, when a bullet is copied, after these arguments are gone.
eng::Template bulletTemplate(const std::string& name, float damage, float speed) {
    return eng::Template(name, [name, damage, speed] {
        eng::GameObject* root = eng::GameObject::create(name);
        auto* trail = root->addComponent<eng::TrailRenderer>();
        trail->time = tuning::enemies::kBulletTrailSeconds;
        trail->startWidth = tuning::enemies::kBulletTrailWidth;
        trail->endWidth = 0.0f;
        auto* bullet = root->addComponent<Bullet>();
        bullet->isEnemy = true;
        bullet->bulletDamage = damage;
        bullet->bulletSpeed = speed;
        bullet->explosionRange = tuning::enemies::kBulletRange;
        bullet->trail = trail;
        return root;
    });
}

// Takes just the damage and speed from the row; the trail and range are the same for all bullets
// made here.
eng::Template bulletTemplate(const std::string& name, const EnemyRow& row) {
    return bulletTemplate(name, row.bulletDamage, row.bulletSpeed);
}

}  // namespace content::EnemyKit
