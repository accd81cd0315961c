/*
 * Builds a whole scene in code, from generated meshes, to show the renderer under a chosen load of
 * trails and particles. Registration only stores a builder; when that runs, it sets the
 * resolution, sky and shared materials, then the camera and sun, and then calls one helper per
 * kind of object. The requested trails are split between planes and tracers, the particles between
 * smoke, sparks and splashes. Later motion comes from components and animator clips, which find
 * their moving child by name. The boat and tower must exist before their smoke, which is made as
 * their child.
 */
#include "content/demo/DemoScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/demo/DemoFlight.h"
#include "content/demo/DemoGauge.h"
#include "content/demo/DemoTracer.h"
#include "content/kit/MeshKit.h"
#include "content/kit/Palette.h"
#include "content/kit/SpriteKit.h"
#include "content/ui/UiKit.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Rotation.h"
#include "platform/core/Screen.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sky.h"
#include "platform/render/TrailRenderer.h"

namespace content {
namespace {

using eng::GameObject;
using eng::Material;
using eng::Mesh;
using eng::ShaderKind;
namespace P = Palette;
using MeshKit::at;

// One material per look, shared by all models that use it, so tuning one changes them all. Clouds
// have a toon material of their own because their shading is set apart from that of the planes,
// boat and tower. The renderers are handed shared pointers, so this struct can go once the scene
// is built.
struct Looks {
    std::shared_ptr<Material> toon = Material::make(ShaderKind::Toon);
    std::shared_ptr<Material> cloud = Material::make(ShaderKind::Toon);
    std::shared_ptr<Material> lit = Material::make(ShaderKind::Lit);
    std::shared_ptr<Material> water = Material::make(ShaderKind::Water);
};

// Creates an object that shows one mesh. Mesh and material are taken by value and moved on, so a
// caller that passes a shared one keeps its own pointer. With a null parent the object stands by
// itself in the scene.
GameObject* model(const std::string& name, eng::Transform* parent, std::shared_ptr<Mesh> mesh,
                  std::shared_ptr<Material> material) {
    GameObject* object = GameObject::create(name, parent);
    object->addComponent<eng::MeshRenderer>(std::move(mesh), std::move(material));
    return object;
}

std::shared_ptr<Material> daySky() {
    auto sky = Material::make(ShaderKind::Sky);
    sky->name = "Day";
    sky->sky.zenithColor = P::skyZenith;
    sky->sky.horizonColor = P::skyHorizon;
    sky->sky.groundColor = glm::vec3(P::seaDeep);
    sky->sky.sunColor = P::sunlight;
    sky->sky.sunSizeDegrees = 2.6f;
    // The fog distances travel with the sky material. The clouds, roughly 190 to 330 from the
    // camera, lie inside this range, while the boat, under 50 away, is nearer than its start.
    sky->sky.fogStart = 90.0f;
    sky->sky.fogEnd = 650.0f;
    return sky;
}

// A toy fighter: round body along +z, wings, tail, a cockpit bubble; the propeller is a child so
// the animator can spin it.
Mesh planeBody(const glm::vec4& body, const glm::vec4& wings, const glm::vec4& trim) {
    Mesh mesh;
    mesh.append(MeshKit::cylinder(0.55f, 4.2f, 8, body), at({0.0f, 0.0f, 0.0f}, {90.0f, 0.0f, 0.0f}));
    // The fuselage is 4.2 long and centred on the origin, so its rear end is at z = -2.1; the cone
    // starts there and tapers backwards.
    mesh.append(MeshKit::cone(0.55f, 1.4f, 8, body), at({0.0f, 0.0f, -2.1f}, {-90.0f, 0.0f, 0.0f}));
    mesh.append(MeshKit::cylinder(0.6f, 0.5f, 8, trim), at({0.0f, 0.0f, 2.2f}, {90.0f, 0.0f, 0.0f}));
    const Mesh wing = MeshKit::wing(3.4f, 1.6f, 0.9f, 0.22f, 0.35f, wings);
    mesh.append(wing, at({0.35f, -0.15f, 0.5f}));
    // The same wing again, mirrored by a scale of -1 on x, with its root moved from 0.35 to -0.35.
    // A change to the wing mesh therefore reaches both sides; the stabilisers below work the same
    // way.
    mesh.append(wing, at({-0.35f, -0.15f, 0.5f}, {}, {-1.0f, 1.0f, 1.0f}));
    const Mesh stabiliser = MeshKit::wing(1.4f, 0.8f, 0.5f, 0.12f, 0.2f, wings);
    mesh.append(stabiliser, at({0.2f, 0.05f, -2.6f}));
    mesh.append(stabiliser, at({-0.2f, 0.05f, -2.6f}, {}, {-1.0f, 1.0f, 1.0f}));
    // The fin is a wing turned 90 degrees about z, so that its span points up instead of sideways.
    mesh.append(MeshKit::wing(1.3f, 0.9f, 0.45f, 0.12f, 0.35f, trim), at({0.0f, 0.2f, -2.6f}, {0.0f, 0.0f, 90.0f}));
    mesh.append(MeshKit::sphere(0.42f, 1, P::withAlpha(P::sky, 1.0f)), at({0.0f, 0.45f, 0.6f}, {}, {0.8f, 0.8f, 1.4f}));
    return mesh;
}

// Makes one plane with a flight, a body, a spinning propeller and two wing-tip trails. Everything
// that differs between planes follows from the index, so the same options give the same scene. The
// count only spreads the starting points and must be above zero.
void addPlane(const Looks& looks, int index, int count) {
    struct Paint {
        glm::vec4 body, wings, trim;
    };
    const Paint paints[] = {{P::red, P::white, P::yellow},   {P::yellow, P::blue, P::red},
                            {P::green, P::white, P::orange}, {P::orange, P::navy, P::white},
                            {P::purple, P::yellow, P::white}, {P::teal, P::coral, P::white}};
    // Six paints for at most six planes as buildDemoScene calls this; a higher index would start
    // again from the first.
    const Paint& paint = paints[index % static_cast<int>(std::size(paints))];

    GameObject* plane = GameObject::create("Plane " + std::to_string(index + 1));
    auto* flight = plane->addComponent<DemoFlight>();
    // Circles ahead of the camera, which looks toward -x; every plane its own lane.
    // The camera sees about 15 degrees either side, so the circles stay narrow and far.
    const float lane = static_cast<float>(index % 4);
    // Whole-number division: planes 0 to 3 are in ring 0, and 4 and 5 in ring 1, further away and
    // a little higher.
    const float ring = static_cast<float>(index / 4);
    // For index 5, lane and ring are both 1, so the centre is (-107, 22.5, -2.5) and the radius
    // below is 18.
    flight->centre = {-95.0f - 12.0f * ring, 15.0f + 6.0f * lane + 1.5f * ring, (lane - 1.5f) * 5.0f};
    flight->radius = 12.0f + 4.0f * lane + 2.0f * ring;
    // Odd planes get a negative speed and fly the other way round: index 5 flies at -18.
    flight->speed = (index % 2 == 0 ? 1.0f : -1.0f) * (16.0f + 2.0f * lane);
    // Spreads the planes evenly over the lap before adding 40 degrees; index 5 of 6 starts at 300
    // + 40 = 340.
    flight->startDegrees = 360.0f * static_cast<float>(index) / static_cast<float>(count) + 40.0f;
    flight->climb = 2.0f + lane;
    model("Body", &plane->transform(), MeshKit::share(planeBody(paint.body, paint.wings, paint.trim)), looks.toon);

    GameObject* propeller = model("Propeller", &plane->transform(),
                                  MeshKit::share(MeshKit::propeller(1.1f, 3, P::darkGrey, paint.trim)), looks.toon);
    propeller->transform().setLocalPosition({0.0f, 0.0f, 2.5f});
    auto* animator = plane->addComponent<eng::Animator>();
    // Must be set here for the propeller to turn from the start; the button on the canvas flips
    // the same flag by the same name.
    animator->setBool("spinning", true);
    animator->addClip([](eng::Transform& root, const eng::Animator& a, float seconds) {
        // Looks the propeller up by name on each run of the clip, so the child created above has
        // to keep the name "Propeller".
        if (eng::Transform* spinner = root.find("Propeller")) {
            // The angle comes straight from the clip's time, 1500 degrees a second, and is not
            // added up. Switching off therefore puts the propeller at 0 instead of stopping it
            // where it was.
            spinner->setLocalEulerAngles({0.0f, 0.0f, a.getBool("spinning") ? seconds * 1500.0f : 0.0f});
        }
    });

    // One trail on each tip. buildDemoScene counts two trails per plane, so adding or removing one
    // here would throw off its trail count.
    for (float side : {-1.0f, 1.0f}) {
        GameObject* tip = GameObject::create(side < 0 ? "Left Tip" : "Right Tip", &plane->transform());
        // The wing starts 0.35 out and spans 3.4, ending at 3.75, so the trail leaves from just
        // inside the tip.
        tip->transform().setLocalPosition({side * 3.7f, -0.1f, 0.1f});
        auto* trail = tip->addComponent<eng::TrailRenderer>();
        trail->time = 1.6f;
        trail->startWidth = 0.45f;
        trail->endWidth = 0.05f;
        trail->startColor = P::withAlpha(P::white, 0.9f);
        trail->endColor = P::withAlpha(P::white, 0.0f);
        trail->minVertexDistance = 0.6f;
    }
}

// Merges hull, cabin, funnel and deck gun into one mesh, so the boat moves as a single body. The
// bow faces +z.
Mesh boatModel() {
    Mesh mesh = MeshKit::shipHull(14.0f, 4.6f, 2.4f, P::white, P::sand, P::red);
    mesh.append(MeshKit::box({3.0f, 1.8f, 3.6f}, P::white), at({0.0f, 3.2f, -1.5f}));
    mesh.append(MeshKit::box({2.6f, 0.3f, 3.2f}, P::navy), at({0.0f, 4.25f, -1.5f}));
    // The funnel's x and z are repeated where buildDemoScene places the boat's smoke; move both
    // together.
    mesh.append(MeshKit::cylinder(0.55f, 2.2f, 8, P::red), at({0.0f, 5.0f, -3.2f}));
    mesh.append(MeshKit::cylinder(0.6f, 0.35f, 8, P::darkGrey), at({0.0f, 6.2f, -3.2f}));
    mesh.append(MeshKit::box({0.9f, 0.7f, 0.9f}, P::grey), at({0.0f, 2.75f, 3.4f}));
    // Turned 90 degrees about x, the barrel lies along z, reaching from 3.6 to 5.6.
    mesh.append(MeshKit::cylinder(0.14f, 2.0f, 6, P::darkGrey), at({0.0f, 2.95f, 4.6f}, {90.0f, 0.0f, 0.0f}));
    return mesh;
}

// The root holds the boat's place and heading, and only the "Body" child rocks. The root is
// returned so that the caller can find that child and hang the smoke on it.
GameObject* addBoat(const Looks& looks) {
    GameObject* boat = GameObject::create("Boat");
    boat->transform().setPosition({-46.0f, 0.0f, 6.0f});
    boat->transform().setEulerAngles({0.0f, 235.0f, 0.0f});
    model("Body", &boat->transform(), MeshKit::share(boatModel()), looks.toon);
    auto* animator = boat->addComponent<eng::Animator>();
    animator->addClip([](eng::Transform& root, const eng::Animator&, float seconds) {
        if (eng::Transform* body = root.find("Body")) {
            // Bobs between -0.68 and -0.32, which keeps the hull's bottom under the sea at height
            // 0. The clip writes whole local positions, so aimed at the root it would pull the
            // boat to the origin.
            body->setLocalPosition({0.0f, std::sin(seconds * 1.4f) * 0.18f - 0.5f, 0.0f});
            // Pitch and roll run at rates different from the bobbing and from each other, so the
            // three movements do not fall into step.
            body->setLocalEulerAngles({std::sin(seconds * 0.9f) * 1.5f, 0.0f, std::sin(seconds * 1.1f) * 3.0f});
        }
    });
    return boat;
}

Mesh towerModel() {
    Mesh mesh;
    // A sphere flattened to 0.62 and sunk by 4.4: its top is at 9 * 0.62 - 4.4 = 1.18, so only a
    // low dome shows above the sea.
    mesh.append(MeshKit::sphere(9.0f, 1, P::sand), at({0.0f, -4.4f, 0.0f}, {}, {1.0f, 0.62f, 1.0f}));
    mesh.append(MeshKit::sphere(4.0f, 1, P::green), at({3.5f, -0.4f, 2.0f}, {}, {1.0f, 0.6f, 1.0f}));
    mesh.append(MeshKit::cylinder(2.0f, 9.0f, 8, P::white), at({-1.0f, 4.0f, -1.0f}));
    // Slightly wider than the shaft, 2.05 against 2, so the red band's surface lies outside the
    // white one and the two do not flicker through each other.
    mesh.append(MeshKit::cylinder(2.05f, 1.6f, 8, P::red), at({-1.0f, 5.0f, -1.0f}));
    mesh.append(MeshKit::cylinder(2.6f, 0.6f, 8, P::darkGrey), at({-1.0f, 8.8f, -1.0f}));
    // The gallery below is 0.6 high around 8.8 and so ends at 9.1, where the roof starts.
    mesh.append(MeshKit::cone(2.6f, 2.8f, 8, P::red), at({-1.0f, 9.1f, -1.0f}));
    return mesh;
}

// Builds a cloud from a main puff and two smaller ones. Their offsets are shares of the size, so
// the shape stays the same at any scale: at size 12 the side puffs sit 13.2 to either side.
void addCloud(const Looks& looks, const glm::vec3& where, float size) {
    Mesh mesh;
    mesh.append(MeshKit::sphere(size, 1, P::white), at({0.0f, 0.0f, 0.0f}, {}, {1.4f, 0.7f, 1.0f}));
    mesh.append(MeshKit::sphere(size * 0.7f, 1, P::white), at({size * 1.1f, -size * 0.15f, 0.3f * size}, {}, {1.2f, 0.7f, 1.0f}));
    mesh.append(MeshKit::sphere(size * 0.6f, 1, P::white), at({-size * 1.1f, -size * 0.2f, -0.2f * size}, {}, {1.2f, 0.7f, 1.0f}));
    GameObject* cloud = model("Cloud", nullptr, MeshKit::share(std::move(mesh)), looks.cloud);
    cloud->transform().setPosition(where);
}

// Adds a smoke plume that holds about steadyParticles alive at once. The position is local to the
// parent, so the plume travels with it.
void addSmoke(eng::Transform* parent, const glm::vec3& where, int steadyParticles) {
    GameObject* plume = GameObject::create("Smoke", parent);
    plume->transform().setLocalPosition(where);
    // Sets world angles, so the plume starts out tilted almost straight up whichever way its
    // parent is heading.
    plume->transform().setEulerAngles({-80.0f, 0.0f, 0.0f});
    auto* smoke = plume->addComponent<eng::ParticleSystem>();
    smoke->looping = true;
    smoke->duration = 2.0f;
    smoke->startLifetime = {2.2f, 3.0f};
    smoke->startSpeed = {2.0f, 3.5f};
    smoke->startSize = {0.8f, 1.3f};
    smoke->endSize = 2.4f;
    smoke->startColor = {P::orange, P::yellow};
    smoke->endColor = P::withAlpha(P::grey, 0.0f);
    // Negative gravity makes the smoke drift upwards as it ages.
    smoke->gravityModifier = -0.05f;
    smoke->shapeAngle = 18.0f;
    smoke->shapeRadius = 0.6f;
    // Leaves room above the steady count, 256 for a plume of 120, so the cap does not cut off
    // emission.
    smoke->maxParticles = steadyParticles * 2 + 16;
    // Particles alive equal rate times mean lifetime, and 2.6 is the middle of 2.2 to 3.0. A plume
    // of 120 needs about 46 a second; change the lifetimes and this divisor must follow.
    smoke->emissionRate = static_cast<float>(steadyParticles) / 2.6f;
}

// Spray thrown up where bullets hit the sea: small, many, short-lived.
void addSplashes(const glm::vec3& where, int steadyParticles) {
    GameObject* spray = GameObject::create("Splashes");
    spray->transform().setPosition(where);
    spray->transform().setEulerAngles({-90.0f, 0.0f, 0.0f});
    auto* splashes = spray->addComponent<eng::ParticleSystem>();
    splashes->looping = true;
    splashes->duration = 1.0f;
    splashes->startLifetime = {0.7f, 1.1f};
    splashes->startSpeed = {5.0f, 9.0f};
    splashes->startSize = {0.25f, 0.45f};
    splashes->endSize = 0.5f;
    splashes->startColor = {P::white, P::seaCrest};
    splashes->endColor = P::withAlpha(P::white, 0.0f);
    splashes->gravityModifier = 1.0f;
    splashes->shapeAngle = 22.0f;
    splashes->shapeRadius = 2.5f;
    splashes->maxParticles = steadyParticles * 2 + 16;
    // The same sum as for the smoke: 0.9 is the middle of the 0.7 to 1.1 second lifetimes.
    splashes->emissionRate = static_cast<float>(steadyParticles) / 0.9f;
}

// Adds one tracer, which carries exactly one trail, as buildDemoScene's count expects. The bullet
// mesh is passed in so that all tracers share it.
void addTracer(const Looks& looks, const std::shared_ptr<Mesh>& bullet, int index) {
    GameObject* tracer = model("Tracer", nullptr, bullet, looks.lit);
    auto* flight = tracer->addComponent<DemoTracer>();
    flight->muzzle = {-40.0f, 3.0f, 9.0f};
    // Seven headings, 9 degrees apart, from 300 to 354; the eighth tracer starts over at 300, with
    // a different seed.
    flight->headingDegrees = 300.0f + static_cast<float>(index % 7) * 9.0f;
    flight->seed = static_cast<float>(index);
    auto* trail = tracer->addComponent<eng::TrailRenderer>();
    trail->time = 0.45f;
    trail->startWidth = 0.3f;
    trail->endWidth = 0.0f;
    trail->startColor = P::withAlpha(P::yellow, 1.0f);
    trail->endColor = P::withAlpha(P::orange, 0.0f);
    trail->minVertexDistance = 0.5f;
}

// Throws a burst of sparks that repeats with each one-second loop.
void addSparks(const glm::vec3& where) {
    GameObject* burst = GameObject::create("Sparks");
    burst->transform().setPosition(where);
    burst->transform().setEulerAngles({-90.0f, 0.0f, 0.0f});
    auto* sparks = burst->addComponent<eng::ParticleSystem>();
    sparks->looping = true;
    sparks->duration = 1.0f;
    sparks->burstCount = 60;
    sparks->startLifetime = {0.8f, 1.3f};
    sparks->startSpeed = {6.0f, 11.0f};
    sparks->startSize = {0.35f, 0.6f};
    sparks->endSize = 0.3f;
    sparks->startColor = {P::yellow, P::pink};
    sparks->endColor = P::withAlpha(P::orange, 0.0f);
    sparks->gravityModifier = 0.8f;
    sparks->shapeAngle = 55.0f;
    // Sparks live up to 1.3 seconds and a new burst comes every second, so two bursts of 60 can
    // overlap. A lower cap would thin out the second.
    sparks->maxParticles = 120;
}

// The route painted on the sea, as the progress map draws it.
void addRoute() {
    GameObject* route = GameObject::create("Route");
    auto* line = route->addComponent<eng::LineRenderer>();
    line->alignment = eng::LineAlignment::Flat;
    line->setWidth(0.9f);
    line->startColor = P::withAlpha(P::yellow, 0.95f);
    line->endColor = P::withAlpha(P::white, 0.6f);
    // Both ends are included, giving 41 points with t from 0 to 1.
    for (int i = 0; i <= 40; ++i) {
        const float t = static_cast<float>(i) / 40.0f;
        // Runs from x = -12 out to -102 while swaying sideways, and stays at 0.6 so that it lies
        // above the sea's height of 0.
        line->positions.emplace_back(-12.0f - 90.0f * t, 0.6f, -10.0f + std::sin(t * 7.0f) * 9.0f + 14.0f * t);
    }
}

// Over the scene: a title, a gauge whose fill swings, and a button that stops and starts the propellers.
void addCanvas() {
    using ui::anchor::bottom;
    using ui::anchor::top;
    eng::GameObject::create("EventSystem")->addComponent<eng::EventSystem>();
    GameObject* root = GameObject::create("Demo UI");
    root->addComponent<eng::RectTransform>();
    root->addComponent<eng::Canvas>();
    // Positions and sizes below are in units of this reference screen, not in pixels of the real
    // one.
    root->addComponent<eng::CanvasScaler>()->referenceResolution = {1080.0f, 2340.0f};
    const SpriteKit& kit = SpriteKit::get();

    ui::label("Title", root, {top, {0.0f, -190.0f}, {1000.0f, 170.0f}}, "DECK GUN", 128, P::yellow);
    ui::label("Subtitle", root, {top, {0.0f, -320.0f}, {1000.0f, 90.0f}}, "renderer demo", 58, P::white);

    // One place for both frame and fill, so the bar always lies exactly over its frame.
    const ui::Place bar{top, {0.0f, -440.0f}, {720.0f, 74.0f}};
    ui::picture("Gauge Frame", root, bar, kit.barFrame);
    eng::UIImage* fill = ui::picture("Gauge Fill", root, bar, kit.barFill, P::lime);
    // DemoGauge writes nothing but the fill amount; the type and method set here decide that it
    // shows as a bar cut horizontally.
    fill->type = eng::UIImage::Type::Filled;
    fill->fillMethod = eng::UIImage::FillMethod::Horizontal;
    root->addComponent<DemoGauge>()->fill = fill;

    ui::button("Propellers", root, {bottom, {0.0f, 300.0f}, {600.0f, 190.0f}}, kit.buttonGreen, "Propellers", 76, [] {
        // Searches at each press and so keeps no pointers to the planes. The boat's animator has
        // its flag flipped too, without effect, since its clip never reads it.
        for (eng::Animator* animator : eng::Engine::current().findObjectsOfType<eng::Animator>()) {
            animator->setBool("spinning", !animator->getBool("spinning"));
        }
    });
}

}  // namespace

// Builds everything in one go. Trails below zero count as none, but smoke and sparks appear even
// when no particles are asked for.
void buildDemoScene(const DemoOptions& options) {
    // As the game does: 720 pixels wide, the screen's shape.
    const int height = static_cast<int>(std::floor(static_cast<float>(eng::Screen::height()) /
                                                   static_cast<float>(eng::Screen::width()) * 720.0f));
    // Width and height are both read before the resolution is replaced, so the ratio is the
    // original one: a 1440 by 2880 screen gives 720 by 1440.
    eng::Screen::setResolution(720, height);
    eng::Sky::setMaterial(daySky());
    // const fixes which materials these are, not their settings, so they can still be tuned below.
    const Looks looks;
    looks.water->water.deepColor = P::seaDeep;
    looks.water->water.crestColor = P::seaCrest;
    looks.toon->toon.rimStrength = 0.28f;
    // Clouds stay white on their shaded side: only a soft band tells their shape.
    looks.cloud->toon.shadowBrightness = 0.9f;
    looks.cloud->toon.rimStrength = 0.2f;

    GameObject* camera = GameObject::create("Main Camera");
    camera->setTag("MainCamera");
    camera->transform().setPosition({0.0f, 9.0f, 0.0f});
    camera->transform().setEulerAngles({4.0f, -90.0f, 0.0f});
    auto* view = camera->addComponent<eng::Camera>();
    view->fieldOfView = 60.0f;
    view->farClipPlane = 1200.0f;
    view->cullingMask = eng::Layers::kAll & ~eng::Layers::mask({"UI"});

    // High behind the camera's left shoulder: what the camera sees is lit.
    GameObject* sun = GameObject::create("Sun");
    // The inner vector points towards the sun; light travels the other way, hence the minus.
    sun->transform().setRotation(eng::Rotation::lookRotation(-glm::normalize(glm::vec3(0.45f, 0.65f, -0.6f))));
    sun->addComponent<eng::DirectionalLight>();

    GameObject* sea = model("Sea", nullptr, MeshKit::share(MeshKit::seaPlane(1000.0f, 100, P::white)), looks.water);
    sea->setLayer(eng::Layers::nameToLayer("Water"));
    sea->transform().setPosition({-60.0f, 0.0f, 0.0f});

    GameObject* tower = model("Tower", nullptr, MeshKit::share(towerModel()), looks.toon);
    tower->transform().setPosition({-125.0f, 0.0f, -16.0f});

    GameObject* boat = addBoat(looks);
    // Two trails per plane, up to six planes; any more trails are tracers thrown from the boat.
    const int planes = std::min(6, std::max(0, options.trails) / 2);
    // With 15 trails there are 6 planes using 12, and 3 tracers; with 5 there are 2 planes and 1
    // tracer.
    for (int i = 0; i < planes; ++i) addPlane(looks, i, planes);
    const auto bullet = MeshKit::share(MeshKit::box({0.22f, 0.22f, 0.8f}, P::yellow));
    for (int i = 0; i < options.trails - 2 * planes; ++i) addTracer(looks, bullet, i);

    addCloud(looks, {-250.0f, 58.0f, -45.0f}, 12.0f);
    addCloud(looks, {-320.0f, 80.0f, 55.0f}, 16.0f);
    addCloud(looks, {-190.0f, 40.0f, 22.0f}, 8.0f);

    // The particle budget: two smoke plumes and the sparks first, then splashes share the rest.
    const int plume = std::clamp(options.particles / 4, 10, 120);
    // Has to match the burst count in addSparks, which sets its own 60.
    const int sparks = 60;
    // For 1000 particles each plume is capped at 120, leaving 1000 - 240 - 60 = 700 for the
    // splashes. Small budgets end at 0 here, never below.
    const int rest = std::max(0, options.particles - 2 * plume - sparks);
    // Hung on the rocking body, not the boat's root, so the smoke stays at the funnel's mouth.
    addSmoke(boat->transform().find("Body"), {0.0f, 6.5f, -3.2f}, plume);
    // The roof's tip is at 9.1 + 2.8 = 11.9, so the smoke starts just above it.
    addSmoke(&tower->transform(), {-1.0f, 12.0f, -1.0f}, plume);
    addSparks({-30.0f, 1.5f, -3.0f});
    // Rounds up, so no spray holds more than 300: 700 gives 3 sprays of 233, and the odd particle
    // left over is dropped. With nothing left there are no sprays, and the division in the loop is
    // never reached.
    const int sprays = (rest + 299) / 300;
    for (int i = 0; i < sprays; ++i) {
        // Centres the row on z = 0: three sprays get -1, 0 and 1, which puts them at -3.5, 0 and
        // 3.5.
        const float spread = static_cast<float>(i) - static_cast<float>(sprays - 1) * 0.5f;
        addSplashes({-60.0f - 6.0f * static_cast<float>(i % 3), 0.2f, spread * 3.5f}, rest / sprays);
    }
    addRoute();
    addCanvas();
}

// The builder keeps its own copy of the options, because it can run long after the caller's are
// gone.
void registerDemoScene(eng::Engine& engine, const DemoOptions& options) {
    engine.scenes().registerScene(kDemoSceneName, [options] { buildDemoScene(options); });
}

}  // namespace content
