/*
 * Builds the battle's objects in code: rounds, explosions, wreck smoke, overlay markers and a test
 * enemy, and lists the ones the pool holds. Each template accessor keeps its eng::Template in a
 * function-local static, made at the first call and handed out by reference from then on. The
 * template's lambda creates the object tree and sets its fields, while the materials and meshes
 * sit in statics of their own, so repeated builds share them. A round comes in two halves:
 * bullet() is the object that is pooled, and playerBullet() and enemyBullet() carry the figures of
 * a shot.
 */
#include "content/battle/BattleTemplates.h"

#include <memory>

#include "content/battle/BattleLayers.h"
#include "content/battle/BattleTuning.h"
#include "content/enemies/EnemyRows.h"
#include "content/kit/MeshKit.h"
#include "content/kit/Palette.h"
#include "content/kit/SoundKit.h"
#include "content/kit/SoundTuning.h"
#include "content/kit/SpriteKit.h"
#include "game/enemies/EnemyPlane.h"
#include "game/enemies/HitPart.h"
#include "game/flow/ShakeOnBlast.h"
#include "game/weapon/Bullet.h"
#include "platform/audio/AudioSource.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

namespace content::battle {
namespace {

namespace T = content::tuning::battle;
namespace P = content::Palette;

// One lit material, made at the first call and handed to every caller, so a change made through
// the pointer reaches all who hold it.
std::shared_ptr<eng::Material> flat() {
    static const auto material = eng::Material::make(eng::ShaderKind::Lit);
    return material;
}
std::shared_ptr<eng::Material> glow() {
    static const auto material = eng::Material::make(eng::ShaderKind::Unlit);
    return material;
}

// A layer by name; the default one when the scene has not named it (a template built in a test).
int layer(const char* name) {
    const int index = eng::Layers::nameToLayer(name);
    return index < 0 ? 0 : index;
}

eng::GameObject* withMesh(eng::GameObject* object, std::shared_ptr<eng::Mesh> mesh, std::shared_ptr<eng::Material> material) {
    object->addComponent<eng::MeshRenderer>(std::move(mesh), std::move(material));
    return object;
}

// A settings-only round: never flown itself, only read by the firer.
eng::Template roundSettings(const char* name, bool isEnemy, float speed, float damage, float range,
                            float trailSeconds, float startWidth, float endWidth, const glm::vec4& color) {
    // The lambda captures copies, because it can run after roundSettings has returned. The name is
    // copied as a pointer only, so it must be a string that outlives the template, as the literals
    // passed below do.
    return eng::Template(name, [=]() {
        eng::GameObject* root = eng::GameObject::create(name);
        auto* trail = root->addComponent<eng::TrailRenderer>();
        trail->time = trailSeconds;
        trail->startWidth = startWidth;
        trail->endWidth = endWidth;
        trail->startColor = color;
        // The tail ends in the round's own colour at alpha 0, so the trail fades out without
        // changing hue.
        trail->endColor = P::withAlpha(color, 0.0f);
        auto* round = root->addComponent<Bullet>();
        round->trail = trail;
        round->isEnemy = isEnemy;
        round->bulletSpeed = speed;
        round->bulletDamage = damage;
        round->explosionRange = range;
        return root;
    });
}

// Filled by position in the braces of each addBurst call, so the order of the fields matters. The
// count is both the size of the burst and the cap on live particles; the seconds are both the
// emitter's duration and the longest particle life. A negative gravity makes the particles rise,
// as the big explosion's fire and smoke do.
struct Burst {
    int count;
    float seconds;
    eng::FloatRange speed;
    eng::FloatRange size;
    eng::ColorRange color;
    float gravity;
};

// A one-shot effect that plays on activation and deactivates itself when its particles are gone.
eng::ParticleSystem* addBurst(eng::GameObject* object, const Burst& burst) {
    auto* particles = object->addComponent<eng::ParticleSystem>();
    particles->duration = burst.seconds;
    particles->looping = false;
    particles->playOnEnable = true;
    particles->burstCount = burst.count;
    particles->emissionRate = 0.0f;
    // A burst of 1 second gives lives between 0.6 and 1 second, so the particles thin out instead
    // of vanishing together, and the last is gone as the duration ends.
    particles->startLifetime = {burst.seconds * 0.6f, burst.seconds};
    particles->startSpeed = burst.speed;
    particles->startSize = burst.size;
    particles->startColor = burst.color;
    particles->endColor = P::withAlpha(P::darkGrey, 0.0f);
    particles->endSize = 0.3f;
    particles->gravityModifier = burst.gravity;
    particles->drag = 2.0f;
    particles->shapeAngle = 180.0f;
    // With an emission rate of 0 nothing follows the opening burst, so a cap equal to the count
    // drops no particle.
    particles->maxParticles = burst.count;
    // Works as a pair with playOnEnable: the object is switched off at the end, and switching it
    // on again replays the burst, which is what lets a pool reuse it.
    particles->stopAction = eng::StopAction::Disable;
    return particles;
}

// A sound that plays each time its object wakes: a pooled effect's bang, a marker's tick.
void soundOnWake(eng::GameObject* object, const eng::AudioClip& clip, float volume) {
    auto* source = object->addComponent<eng::AudioSource>();
    source->clip = clip;
    source->playOnAwake = true;
    source->setVolume(volume);
}

// Kept apart from overlayMarker because hitMarker needs the built object itself, to add a sound to
// it.
eng::GameObject* marker(const char* name, const eng::Sprite& sprite, glm::vec2 size, const glm::vec4& color, glm::vec2 at) {
    eng::GameObject* root = eng::GameObject::create(name);
    auto* rect = root->addComponent<eng::RectTransform>();
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    auto* image = root->addComponent<eng::UIImage>();
    image->sprite = sprite;
    image->color = color;
    // The size is therefore a frame to fit into: the sprite keeps its own proportions inside it.
    image->preserveAspect = true;
    return root;
}

eng::Template overlayMarker(const char* name, const eng::Sprite& sprite, glm::vec2 size, const glm::vec4& color,
                            glm::vec2 at = glm::vec2(0.0f)) {
    // Sprite and colour arrive by reference but are captured as copies, so a temporary such as
    // partMarker's half-clear white may be gone by the time an object is built.
    return eng::Template(name, [=]() { return marker(name, sprite, size, color, at); });
}

}  // namespace

// Leaves speed, damage, trail look and layer unset, all of which differ between the player's
// rounds and the enemy's.
const eng::Template& bullet() {
    static const eng::Template source("Bullet", [] {
        eng::GameObject* root = eng::GameObject::create("Bullet");
        root->setTag("Bullet");
        // Every pooled round of every load shows the one mesh.
        static const std::shared_ptr<eng::Mesh> mesh = MeshKit::share(MeshKit::box(T::kBulletSize, P::yellow));
        withMesh(root, mesh, glow());
        auto* body = root->addComponent<eng::RigidBody>();
        body->setMass(T::kBulletMass);
        body->setUseGravity(false);
        // A kinematic body is moved by code and not by forces, so no impact bends the round's
        // flight.
        body->setIsKinematic(true);
        // A fast round covers a long way in one physics step. Continuous detection looks for
        // contacts along that motion, where a test of the end positions alone could skip a thin
        // part.
        body->setCollisionDetectionMode(eng::CollisionDetectionMode::ContinuousSpeculative);
        root->addComponent<eng::SphereCollider>(T::kBulletColliderRadius);
        auto* trail = root->addComponent<eng::TrailRenderer>();
        auto* round = root->addComponent<Bullet>();
        round->rigidbody = body;
        round->trail = trail;
        return root;
    });
    return source;
}

const eng::Template& playerBullet() {
    // The six numbers go by position: speed, damage, explosion range, then the trail's seconds,
    // start width and end width. All are floats, so a swapped pair would compile unnoticed.
    static const eng::Template source =
        roundSettings("PlayerBullet", false, T::kPlayerBulletSpeed, T::kPlayerBulletDamage, T::kPlayerBulletRange,
                      T::kPlayerTrailSeconds, T::kPlayerTrailStartWidth, T::kPlayerTrailEndWidth, P::yellow);
    return source;
}

const eng::Template& enemyBullet() {
    static const eng::Template source =
        roundSettings("EnemyBullet", true, T::kEnemyBulletSpeed, T::kEnemyBulletDamage, T::kEnemyBulletRange,
                      T::kEnemyTrailSeconds, T::kEnemyTrailStartWidth, T::kEnemyTrailEndWidth, P::red);
    return source;
}

const eng::Template& bulletExplosion() {
    static const eng::Template source("Bullet_Explosion", [] {
        eng::GameObject* root = eng::GameObject::create("Bullet_Explosion");
        addBurst(root, {T::kBurstParticles, T::kBurstSeconds, {T::kBurstSpeedMin, T::kBurstSpeedMax},
                        {T::kBurstSizeMin, T::kBurstSizeMax}, {P::yellow, P::orange}, 0.0f});
        return root;
    });
    return source;
}

const eng::Template& bigExplosion() {
    static const eng::Template source("Big_Explosion", [] {
        eng::GameObject* root = eng::GameObject::create("Big_Explosion");
        // The fire gets 0.6 of the effect's time, and addBurst takes 0.6 of that as the shortest
        // life, so flames last 0.36 to 0.6 of kBigExplosionSeconds. The smoke, given the full
        // time, lasts 0.6 to 1 of it and takes over as the fire dies.
        addBurst(root, {T::kBigExplosionFire, T::kBigExplosionSeconds * 0.6f,
                        {T::kBigExplosionSpeedMin, T::kBigExplosionSpeedMax},
                        {T::kBigExplosionSizeMin, T::kBigExplosionSizeMax}, {P::yellow, P::red}, -0.2f});
        // The smoke lasts longest, so the effect ends, and goes back to the pool, with it.
        eng::GameObject* smoke = eng::GameObject::create("Smoke", &root->transform());
        // The smoke must not switch itself off as addBurst arranges: its object would stay
        // inactive under the root and be missing the next time the root is activated.
        addBurst(smoke, {T::kBigExplosionSmoke, T::kBigExplosionSeconds,
                         {T::kBigExplosionSpeedMin * 0.3f, T::kBigExplosionSpeedMax * 0.3f},
                         {T::kBigExplosionSizeMax, T::kBigExplosionSizeMax * 1.6f}, {P::darkGrey, P::grey}, -0.1f})
            ->stopAction = eng::StopAction::None;
        // Set only after addBurst has worked out the flames' lives from the shorter time, so this
        // lengthens the root's run and not the flames. The root carries the Disable action, and
        // ending at 0.6 of the time could cut the smoke off with it.
        root->getComponent<eng::ParticleSystem>()->duration = T::kBigExplosionSeconds;
        soundOnWake(root, SoundKit::get().killBlast, content::tuning::sound::kKillBlastVolume);
        root->addComponent<ShakeOnBlast>();
        return root;
    });
    return source;
}

const eng::Template& fallOffParticle() {
    static const eng::Template source("FallOffParticle", [] {
        eng::GameObject* root = eng::GameObject::create("FallOffParticle");
        // Unlike the bursts, this one loops and sets no stop action, so it smokes on until
        // something else ends it.
        auto* particles = root->addComponent<eng::ParticleSystem>();
        particles->looping = true;
        particles->duration = 1.0f;
        particles->emissionRate = T::kFallOffRate;
        particles->startLifetime = {T::kFallOffLifetime * 0.7f, T::kFallOffLifetime};
        particles->startSpeed = {0.2f, 0.8f};
        particles->startSize = {T::kFallOffSize * 0.7f, T::kFallOffSize};
        particles->startColor = {P::darkGrey, P::grey};
        particles->endColor = P::withAlpha(P::grey, 0.0f);
        particles->endSize = 2.0f;
        particles->shapeAngle = 180.0f;
        return root;
    });
    return source;
}

const eng::Template& hitMarker() {
    static const eng::Template source("HitMarker", [] {
        eng::GameObject* root = marker("HitMarker", SpriteKit::get().hitMarker, T::kHitMarkerSize, P::white, glm::vec2(0.0f));
        soundOnWake(root, SoundKit::get().hitTick, content::tuning::sound::kHitTickVolume);
        return root;
    });
    return source;
}

const eng::Template& killMarker() {
    // The sprite is fetched here, at the first call, and stays in the template; hitMarker fetches
    // its own inside the lambda, when the object is built.
    static const eng::Template source =
        overlayMarker("DeadConfirmed", SpriteKit::get().deadMark, T::kKillMarkerSize, P::red, T::kKillMarkerAt);
    return source;
}

const eng::Template& partMarker() {
    static const eng::Template source =
        overlayMarker("AimTarget", SpriteKit::get().circle, T::kPartMarkerSize, P::withAlpha(P::white, 0.8f));
    return source;
}

const eng::Template& testEnemy() {
    static const eng::Template source("TestEnemy", [] {
        eng::GameObject* root = eng::GameObject::create("TestEnemy");
        auto* plane = root->addComponent<EnemyPlane>();
        // The row is found while compiling, so building a plane costs no search by name.
        static constexpr const EnemyRow& row = enemyRow("TestEnemy");
        plane->money = row.money;
        plane->speed = row.speed;
        plane->fireRate = row.fireRate;
        plane->bulletPrefab = enemyBullet();
        plane->enemyIcon = SpriteKit::get().fighterIcon;

        static const std::shared_ptr<eng::Mesh> bodyMesh = [] {
            eng::Mesh mesh = MeshKit::box({1.2f, 1.2f, 6.0f}, P::blue);
            mesh.append(MeshKit::wing(4.0f, 2.0f, 1.0f, 0.2f, 0.8f, P::sky), MeshKit::at({0.5f, 0.0f, 0.5f}));
            // The second wing is the same shape mirrored by a scale of -1 along x and moved to the
            // other side of the body.
            mesh.append(MeshKit::wing(4.0f, 2.0f, 1.0f, 0.2f, 0.8f, P::sky),
                        MeshKit::at({-0.5f, 0.0f, 0.5f}, glm::vec3(0.0f), {-1.0f, 1.0f, 1.0f}));
            return MeshKit::share(std::move(mesh));
        }();
        static const std::shared_ptr<eng::Mesh> propellerMesh = MeshKit::share(MeshKit::propeller(1.2f, 3, P::darkGrey, P::red));
        static const std::shared_ptr<eng::Mesh> debrisMesh = MeshKit::share(MeshKit::box({4.0f, 1.0f, 3.0f}, P::darkGrey));

        eng::GameObject* body = eng::GameObject::create("Body", &root->transform());
        withMesh(body, bodyMesh, flat());
        // One box covers body and wings: each wing is 4 long and starts 0.5 from the middle, so
        // the tips lie 4.5 to either side, 9 across.
        body->addComponent<eng::BoxCollider>(glm::vec3(9.0f, 1.2f, 6.0f));
        // The collider's object is the one that needs this layer: the sight's mask,
        // game.enemyLayer, holds nothing else.
        body->setLayer(layer(kEnemyLayer));
        auto* part = body->addComponent<HitPart>();
        part->PartHealth = row.health;
        plane->hitParts.push_back(part);

        eng::GameObject* propeller = eng::GameObject::create("Propeller", &root->transform());
        // The body is 6 long, so its nose is at 3 and the propeller turns just in front of it.
        propeller->transform().setLocalPosition({0.0f, 0.0f, 3.1f});
        withMesh(propeller, propellerMesh, flat());
        plane->propellers.push_back(propeller);

        // Has no mesh, as only its place counts: half a metre ahead of the nose and a little below
        // the middle.
        eng::GameObject* gun = eng::GameObject::create("GunPoint", &root->transform());
        gun->transform().setLocalPosition({0.0f, -0.4f, 3.5f});
        plane->guns.push_back({gun, {}});

        // The wreck: the body broken in two, each half falling on its own.
        eng::GameObject* wreck = eng::GameObject::create("Exploded", &root->transform());
        for (float side : {-1.0f, 1.0f}) {
            eng::GameObject* piece = eng::GameObject::create("Debris", &wreck->transform());
            // Each half is 4 wide and centred 2 to its side, so the two span -4 to 0 and 0 to 4.
            // They meet without overlapping; overlapping bodies would be pushed apart by the
            // physics.
            piece->transform().setLocalPosition({side * 2.0f, 0.0f, 0.0f});
            piece->addComponent<eng::RigidBody>();
            piece->addComponent<eng::BoxCollider>(glm::vec3(4.0f, 1.0f, 3.0f));
            piece->setLayer(layer(kDebrisLayer));
            eng::GameObject* look = eng::GameObject::create("Look", &piece->transform());
            withMesh(look, debrisMesh, flat());
        }
        // While inactive the halves neither show nor fall, though they travel with the plane as
        // its children. The plane reaches them through its exploded field.
        wreck->setActive(false);
        plane->exploded = wreck;
        return root;
    });
    return source;
}

// Pairs each pooled template with its count. The two settings rounds are left out because they are
// read and never flown.
std::vector<eng::ObjectPool::Entry> poolEntries() {
    return {{bullet(), T::kPooledBullets},
            {bulletExplosion(), T::kPooledBulletBursts},
            {bigExplosion(), T::kPooledBigExplosions}};
}

}  // namespace content::battle
