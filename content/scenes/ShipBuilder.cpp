#include "content/scenes/ShipBuilder.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/Catalogue.h"
#include "content/GameTuning.h"
#include "content/battle/GunRig.h"
#include "content/kit/MeshKit.h"
#include "content/kit/Palette.h"
#include "game/weapon/BoatControls.h"
#include "game/weapon/Gun.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/render/Camera.h"

namespace content {
namespace {

using namespace Palette;
using MeshKit::at;

constexpr float kHullLength = 26.0f;
constexpr float kHullBeam = 7.5f;
constexpr float kHullHeight = 3.2f;
// The hull's waterline is a third of its height above the keel; the ship root sits on the sea.
constexpr float kKeelDepth = kHullHeight / 3.0f;

eng::GameObject* child(const char* name, eng::GameObject* parent, const glm::vec3& position = glm::vec3(0.0f),
                       const glm::vec3& euler = glm::vec3(0.0f)) {
    eng::GameObject* object = eng::GameObject::create(name, &parent->transform());
    object->transform().setLocalPosition(position);
    object->transform().setLocalEulerAngles(euler);
    return object;
}

eng::Mesh hull() {
    eng::Mesh mesh = MeshKit::shipHull(kHullLength, kHullBeam, kHullHeight, white, cream, red);
    // Bridge, funnel and rails make it read as a ship from behind the gun.
    mesh.append(MeshKit::box({4.8f, 2.6f, 5.0f}, white), at({0.0f, kHullHeight + 1.3f, -6.0f}));
    mesh.append(MeshKit::box({5.2f, 0.4f, 5.4f}, navy), at({0.0f, kHullHeight + 2.8f, -6.0f}));
    mesh.append(MeshKit::box({3.6f, 0.9f, 0.3f}, sky), at({0.0f, kHullHeight + 1.9f, -3.45f}));
    mesh.append(MeshKit::cylinder(0.9f, 2.8f, 8, yellow), at({0.0f, kHullHeight + 3.9f, -8.0f}));
    mesh.append(MeshKit::cylinder(0.95f, 0.6f, 8, red), at({0.0f, kHullHeight + 5.1f, -8.0f}));
    mesh.append(MeshKit::box({0.2f, 0.6f, 17.0f}, grey), at({kHullBeam * 0.46f, kHullHeight + 0.3f, 1.0f}));
    mesh.append(MeshKit::box({0.2f, 0.6f, 17.0f}, grey), at({-kHullBeam * 0.46f, kHullHeight + 0.3f, 1.0f}));
    // The mast stands aft of the camera, so it never hides the sky the enemies come from.
    mesh.append(MeshKit::cylinder(0.12f, 6.0f, 6, darkGrey), at({0.0f, kHullHeight + 6.0f, -10.5f}));
    return mesh;
}

eng::Mesh wheel(float radius) {
    eng::Mesh mesh = MeshKit::cylinder(radius, 0.12f, 12, brown);
    mesh.append(MeshKit::cylinder(radius * 0.75f, 0.14f, 12, yellow), at({0.0f, 0.0f, 0.0f}));
    for (int spoke = 0; spoke < 4; ++spoke) {
        mesh.append(MeshKit::box({radius * 2.5f, 0.1f, 0.1f}, brown), at({}, {0.0f, 45.0f * static_cast<float>(spoke), 0.0f}));
    }
    mesh.append(MeshKit::cylinder(0.1f, 0.5f, 6, darkGrey), at({0.0f, 0.25f, 0.0f}));
    return mesh;
}

// The helm: a steering wheel on its stand, the tiller on the rudder head and the propeller, each a
// part that BoatControls turns about its own axis. The wheel and the propeller turn about their x,
// laid along the keel; the tiller swings about its z, stood upright, and points forward along its -x.
// At rest the tiller's world rotation, with the ship turned to face the enemies, has no z share, so it
// swings as far either way before it reaches its stop.
BoatControls* helm(const Looks& looks, eng::GameObject* ship, eng::GameObject* model) {
    // The models are the same at every load, as the ship's own are.
    static const std::shared_ptr<eng::Mesh> pedestalMesh = [] {
        eng::Mesh pedestal = MeshKit::box({0.34f, 1.0f, 0.34f}, darkGrey);
        pedestal.append(MeshKit::box({0.6f, 0.12f, 0.6f}, grey), at({0.0f, -0.44f, 0.0f}));
        pedestal.append(MeshKit::box({0.3f, 0.3f, 0.5f}, brown), at({0.0f, 0.55f, 0.05f}, {-20.0f, 0.0f, 0.0f}));
        return MeshKit::shareFlat(std::move(pedestal));
    }();
    static const std::shared_ptr<eng::Mesh> steeringMesh = [] {
        eng::Mesh steering;
        steering.append(wheel(0.42f), at({}, {0.0f, 0.0f, 90.0f}));
        // The king spoke, painted, stands up when the rudder is amidships: the wheel's turn shows by it.
        steering.append(MeshKit::box({0.16f, 0.2f, 0.16f}, red), at({0.0f, 0.5f, 0.0f}));
        return MeshKit::shareFlat(std::move(steering));
    }();
    static const std::shared_ptr<eng::Mesh> postMesh = MeshKit::shareFlat(MeshKit::cylinder(0.28f, 0.5f, 8, darkGrey));
    static const std::shared_ptr<eng::Mesh> tillerMesh = [] {
        eng::Mesh lever = MeshKit::box({2.2f, 0.16f, 0.16f}, brown);
        lever.append(MeshKit::box({0.4f, 0.22f, 0.22f}, darkGrey), at({-0.9f, 0.0f, 0.0f}));
        eng::Mesh tiller;
        tiller.append(lever, at({-1.1f, 0.0f, 0.0f}));
        return MeshKit::shareFlat(std::move(tiller));
    }();
    static const std::shared_ptr<eng::Mesh> screwMesh = [] {
        eng::Mesh screw;
        screw.append(MeshKit::propeller(1.1f, 3, yellow, darkGrey), at({}, {0.0f, 90.0f, 0.0f}));
        return MeshKit::shareFlat(std::move(screw));
    }();
    static const std::shared_ptr<eng::Mesh> foamMesh = [] {
        eng::Mesh foam;
        foam.append(MeshKit::wing(tuning::kWakeLength, 2.4f, 7.0f, 0.08f, 0.0f, white), at({}, {0.0f, 90.0f, 0.0f}));
        return MeshKit::shareFlat(std::move(foam));
    }();

    // The stand's middle is half its height above the deck.
    eng::GameObject* stand = child("HelmStand", model, tuning::kHelmStand + glm::vec3(0.0f, 0.5f, 0.0f));
    looks.dress(stand, pedestalMesh, looks.paint);
    eng::GameObject* wheelObject = child("SteeringWheel", stand, {0.0f, 0.48f, -0.3f}, {0.0f, 90.0f, 0.0f});
    looks.dress(wheelObject, steeringMesh, looks.paint);

    eng::GameObject* post = child("RudderHead", model, tuning::kTillerPost);
    looks.dress(post, postMesh, looks.paint);
    eng::GameObject* tillerObject = child("Tiller", post, {0.0f, 0.3f, 0.0f}, {-90.0f, 90.0f, 0.0f});
    looks.dress(tillerObject, tillerMesh, looks.paint);

    // The hub rides just at the waterline behind the stern, so the blades break the surface.
    eng::GameObject* propellerObject = child("Propeller", model, tuning::kPropellerHub, {0.0f, 90.0f, 0.0f});
    looks.dress(propellerObject, screwMesh, looks.paint);

    // From the side the hull hides the screw: the foam it churns up trails behind the stern.
    eng::GameObject* wake = child("Wake", model, tuning::kWakeStart);
    looks.dress(wake, foamMesh, looks.paint);

    BoatControls* controls = ship->addComponent<BoatControls>();
    controls->propeller = propellerObject;
    controls->wheel = wheelObject;
    controls->tiller = tillerObject;
    return controls;
}

// Barrels lie along +z from the gun's trunnion; the muzzle is at the tip.
glm::vec3 barrelOffset(const GunRow& layout, int index) {
    if (layout.ring) {
        const float angle = 6.2831853f * static_cast<float>(index) / static_cast<float>(layout.count);
        return {std::cos(angle) * layout.spread, std::sin(angle) * layout.spread, 0.0f};
    }
    const int rows = layout.count == 4 ? 2 : 1;
    const int perRow = layout.count / rows;
    const int column = index % perRow, row = index / perRow;
    return {(static_cast<float>(column) - (static_cast<float>(perRow) - 1.0f) * 0.5f) * layout.spread,
            (static_cast<float>(row) - (static_cast<float>(rows) - 1.0f) * 0.5f) * layout.spread, 0.0f};
}

// The breech sits low under the barrels, so from behind the gun shows the barrels it has.
eng::Mesh breech(const GunRow& layout) {
    eng::Mesh mesh;
    mesh.append(MeshKit::box({0.6f + layout.spread * 2.0f, 0.9f, 1.6f}, white), at({0.0f, -0.35f, 0.0f}));
    mesh.append(MeshKit::box({0.3f, 0.5f, 0.9f}, grey), at({0.0f, -0.85f, -0.5f}));
    projectUvs(mesh, 0.5f);
    return mesh;
}

eng::Mesh barrel(const GunRow& layout) {
    eng::Mesh tube = MeshKit::cylinder(layout.radius, layout.length, 8, white);
    if (layout.brake) tube.append(MeshKit::box(glm::vec3(layout.radius * 3.2f, 0.35f, layout.radius * 2.4f), darkGrey), at({0, layout.length * 0.5f - 0.2f, 0}));
    projectUvs(tube, 0.5f);
    // The kit's cylinder stands along y; the barrel points along +z.
    eng::Mesh laid;
    laid.append(tube, at({0.0f, 0.0f, layout.length * 0.5f}, {90.0f, 0.0f, 0.0f}));
    return laid;
}

struct GunMeshes {
    std::shared_ptr<eng::Mesh> breech, barrel;
};

const GunMeshes& gunMeshes(size_t model) {
    static const std::vector<GunMeshes> made = [] {
        std::vector<GunMeshes> out;
        for (const GunRow& layout : kGuns) out.push_back({MeshKit::shareFlat(breech(layout)), MeshKit::shareFlat(barrel(layout))});
        return out;
    }();
    return made[model];
}

// Where barrel `index` sits in the gun's own space: its mouth ahead of the breech.
glm::vec3 barrelAt(const GunRow& layout, int index) { return barrelOffset(layout, index) + glm::vec3(0, 0, 0.8f); }

const GunMeshes& meshesInSlot(int slot) { return gunMeshes(static_cast<size_t>(&gunInSlot(slot) - kGuns)); }

eng::GameObject* gunModel(const Looks& looks, eng::GameObject* parent, int slot) {
    const GunRow& layout = gunInSlot(slot);
    const GunMeshes& meshes = meshesInSlot(slot);
    eng::GameObject* gun = child(("Gun" + std::to_string(slot)).c_str(), parent);
    looks.dress(gun, meshes.breech, looks.gun);
    for (int b = 0; b < layout.count; ++b) {
        eng::GameObject* tube = child(("Barrel" + std::to_string(b)).c_str(), gun, barrelAt(layout, b));
        looks.dress(tube, meshes.barrel, looks.gun);
        child("Muzzle", tube, {0.0f, 0.0f, layout.length});
    }
    // A gun's rate counts every barrel's turn: n barrels at s shots a second take n x s.
    battle::armGun(*gun)->overrideSpeed = layout.shotsPerSecond * static_cast<float>(layout.count);
    return gun;
}

eng::Mesh crosshair() {
    eng::Mesh mesh;
    const float reach = 1.4f, tick = 0.9f, width = 0.16f;
    mesh.append(MeshKit::box({tick, width, width}, white), at({reach, 0, 0}));
    mesh.append(MeshKit::box({tick, width, width}, white), at({-reach, 0, 0}));
    mesh.append(MeshKit::box({width, tick, width}, white), at({0, reach, 0}));
    mesh.append(MeshKit::box({width, tick, width}, white), at({0, -reach, 0}));
    mesh.append(MeshKit::box({0.22f, 0.22f, 0.22f}, red), at({}));
    return mesh;
}

// The ship broken in three, for the defeat; each piece is pushed apart by the battle's explosion.
// Built where the hull sits under the ship; each defeat makes a fresh copy.
eng::GameObject* wreck(const Looks& looks) {
    eng::GameObject* root = eng::GameObject::create("WreckedShip");
    root->transform().setLocalPosition({0.0f, -kKeelDepth, 0.0f});
    const float third = kHullLength / 3.0f;
    static const std::shared_ptr<eng::Mesh> hulk = [third] {
        eng::Mesh mesh = MeshKit::box({kHullBeam * 0.9f, kHullHeight * 0.9f, third * 0.9f}, darkGrey);
        mesh.append(MeshKit::box({kHullBeam * 0.92f, kHullHeight * 0.35f, third * 0.92f}, red), at({0, -kHullHeight * 0.3f, 0}));
        return MeshKit::shareFlat(std::move(mesh));
    }();
    const char* names[] = {"Stern", "Middle", "Bow"};
    for (int i = 0; i < 3; ++i) {
        const float z = (static_cast<float>(i) - 1.0f) * third;
        eng::GameObject* piece = child(names[i], root, {0.0f, 0.0f, z}, {static_cast<float>(i - 1) * 12.0f, 0.0f, static_cast<float>(i - 1) * 8.0f});
        looks.dress(piece, hulk, looks.paint);
    }
    root->setActive(false);
    return root;
}

eng::Mesh shield() {
    eng::Mesh mesh = MeshKit::cylinder(1.3f, 0.6f, 10, navy);
    // A low splash guard ahead of the cradle: from the camera behind, the barrels show above it.
    mesh.append(MeshKit::box({2.6f, 0.7f, 0.25f}, sky), at({0.0f, 0.45f, 1.3f}));
    mesh.append(MeshKit::box({0.3f, 1.2f, 1.2f}, navy), at({1.1f, 0.9f, 0.2f}));
    mesh.append(MeshKit::box({0.3f, 1.2f, 1.2f}, navy), at({-1.1f, 0.9f, 0.2f}));
    return mesh;
}

}  // namespace

std::vector<ui::ModelPiece> gunPieces(int slot) {
    const GunRow& layout = gunInSlot(slot);
    const GunMeshes& meshes = meshesInSlot(slot);
    std::vector<ui::ModelPiece> pieces{{meshes.breech, glm::vec3(0.0f)}};
    for (int b = 0; b < layout.count; ++b) pieces.push_back({meshes.barrel, barrelAt(layout, b)});
    return pieces;
}

GameManager* buildShip(const Looks& looks) {
    // The models are the same at every load; only their materials follow the scene's style.
    static const std::shared_ptr<eng::Mesh> hullMesh = MeshKit::shareFlat(hull());
    static const std::shared_ptr<eng::Mesh> baseMesh = MeshKit::shareFlat(MeshKit::cylinder(1.6f, 0.5f, 10, grey));
    static const std::shared_ptr<eng::Mesh> shieldMesh = MeshKit::shareFlat(shield());
    static const std::shared_ptr<eng::Mesh> wheelMesh = MeshKit::shareFlat(wheel(0.45f));
    static const std::shared_ptr<eng::Mesh> crosshairMesh = MeshKit::shareFlat(crosshair());
    static const std::shared_ptr<eng::Mesh> seaMesh = MeshKit::share(MeshKit::seaPlane(tuning::kSeaSize * 0.5f, 64, Palette::seaDeep));

    eng::GameObject* ship = eng::GameObject::create("PlayerShip");
    ship->transform().setEulerAngles({0.0f, tuning::kShipYawDegrees, 0.0f});
    GameManager* game = tuning::addGameManager(*ship);

    eng::GameObject* model = child("ShipModel", ship, {0.0f, -kKeelDepth, 0.0f});
    looks.dress(model, hullMesh, looks.paint);
    game->shipObject = model;

    // Turret: the base turns left and right, the cradle tilts, the gun slots ride the cradle.
    eng::GameObject* base = child("TurretBase", model, tuning::kTurretBase + glm::vec3(0.0f, kKeelDepth, 0.0f));
    looks.dress(base, baseMesh, looks.paint);
    eng::GameObject* yaw = child("HorizontalRotator", base, tuning::kTurretYawOffset);
    looks.dress(yaw, shieldMesh, looks.paint);
    eng::GameObject* pitch = child("VerticalRotator", yaw, tuning::kTurretPitchOffset);
    game->horizontalRotator = yaw;
    game->verticalRotator = pitch;
    for (int slot = 0; slot < kGunSlots; ++slot) game->goGuns.emplace_back(gunModel(looks, pitch, slot));
    game->mtrGun = looks.gun;

    eng::GameObject* left = child("VerticalWheel", base, tuning::kLeftWheel, {0.0f, 0.0f, 90.0f});
    looks.dress(left, wheelMesh, looks.paint);
    eng::GameObject* right = child("HorizontalWheel", base, tuning::kRightWheel, {0.0f, 0.0f, 90.0f});
    looks.dress(right, wheelMesh, looks.paint);
    game->verticalWheel = left;
    game->HorizontalWheel = right;
    helm(looks, ship, model);

    // The aiming pivot the drag turns, at the cradle's height; the rotators follow its point. The drag
    // turns the pivot about its local y and tilts it about its local z, so its points lie along its -x,
    // in a frame turned a quarter to face ahead: a drag upward lowers z and raises the aim.
    const glm::vec3 pivotAt = tuning::kTurretBase + tuning::kTurretYawOffset + tuning::kTurretPitchOffset;
    eng::GameObject* frame = child("AimFrame", ship, pivotAt, {0.0f, 90.0f, 0.0f});
    eng::GameObject* pivot = child("TargetRotator", frame);
    game->targetRotator = pivot;
    game->targetPoint = child("TargetPoint", pivot, {-tuning::kAimPointDistance, 0.0f, 0.0f});
    eng::GameObject* holder = child("CrosshairHolder", pivot, {-tuning::kCrosshairDistance, 0.0f, 0.0f});
    eng::GameObject* cross = child("Crosshair", holder, glm::vec3(0.0f), {0.0f, -90.0f, 0.0f});
    looks.dress(cross, crosshairMesh, looks.glow);
    game->crosshairPosition = cross;

    game->bombingPoint = child("BombingPoint", ship, tuning::kBombingPoint);
    game->SpawnPoint = child("SpawnPoint", ship, tuning::kSpawnPoint);

    // The view rides the turret's turn, so whatever the gun turns to is on the screen; the rig stands
    // where the ship's origin is, so the camera's place is given in the ship's own space.
    eng::GameObject* rig = child("CameraRig", yaw, -(tuning::kTurretBase + tuning::kTurretYawOffset));
    eng::GameObject* cameraObject = child("Main Camera", rig, tuning::kCameraPosition, tuning::kCameraEuler);
    cameraObject->setTag("MainCamera");
    eng::Camera* camera = cameraObject->addComponent<eng::Camera>();
    camera->fieldOfView = tuning::kCameraFieldOfView;
    camera->farClipPlane = tuning::kCameraFarClip;
    game->gameoverCameraPoint = child("GameoverCameraPoint", ship, tuning::kGameoverCameraPoint, tuning::kGameoverCameraEuler);
    game->oldVictoryCamera = child("OldVictoryCamera", ship, tuning::kOldVictoryCamera, tuning::kOldVictoryCameraEuler);

    eng::GameObject* sea = child("IngameWater", ship, {0.0f, tuning::kSeaLevel, 0.0f});
    looks.dress(sea, seaMesh, looks.sea);
    game->ingameWater = sea;
    game->destroyedShipOriginal = eng::Template("WreckedShip", [looks] { return wreck(looks); });

    game->smooth = tuning::kTurretFollow;
    game->limitMin = tuning::kLimitMin;
    game->limitMax = tuning::kLimitMax;
    game->planeDistances = tuning::kPlaneDistances;
    game->shotRange = tuning::kShotRange;
    game->txtSkins = gunSkins();
    game->themes = skyThemes();
    return game;
}

}  // namespace content
