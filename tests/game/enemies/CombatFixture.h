// tests/game/enemies/CombatFixture: a headless engine with just enough of a level for the battle:
// the level's controllers as stand-ins, the pool of bullets and effects, recording services, and
// small enemy templates whose routines say what they did.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "content/GameTuning.h"
#include "content/battle/BattleLayers.h"
#include "game/enemies/EnemyPlane.h"
#include "game/enemies/HitPart.h"
#include "game/flow/GameManager.h"
#include "game/flow/LoadManager.h"
#include "game/weapon/Bullet.h"
#include "platform/core/Layers.h"
#include "platform/core/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/sdk/RecordingSdk.h"

namespace test {

// An enemy kind that only reports: which of its operations ran, and when its routines got where.
class TestPlane : public EnemyPlane {
public:
    // Counted before the wait for the game, so it tells that the routine began, while arrived
    // tells that it got through the whole entry approach.
    int behaviours = 0;
    int attacks = 0;
    int sideStarts = 0;
    int sideUpdates = 0;
    bool arrived = false;
    // Names of the objects that touched a hit part, in order of contact, with repeats kept.
    std::vector<std::string> contacts;

    // These two open protected operations of the base class to the tests, which can then trigger
    // them without waiting for a routine to do so.
    void depart() { scaleOut(); }
    void fireVolley() { volley(); }

protected:
    eng::Routine planeBehaviour() override {
        ++behaviours;
        co_await waitForGame();
        co_await entryApproach();
        arrived = true;
    }
    // One run counts one attack and ends a frame later. The co_await is also what makes this a
    // coroutine; without it the body would have to return a Routine itself.
    eng::Routine enemyAttack() override {
        ++attacks;
        co_await eng::nextFrame();
    }
    void SideStart() override { ++sideStarts; }
    void SideUpdate() override { ++sideUpdates; }
    void HitPartCollision(eng::GameObject& other, const eng::Collision&) override { contacts.push_back(other.name()); }
};

// A second kind, for tallies that must tell kinds apart.
class OtherPlane : public EnemyPlane {};

// What a test may vary about a plane. The defaults give one part with 100 health, two pieces of
// debris, and no animator, propellers or guns, so a test names only what it is about.
struct PlaneShape {
    std::vector<float> parts{100.0f};  // one hit part per entry, with this health
    int debris = 2;                    // wreck pieces with rigid bodies
    int money = 10;
    glm::vec3 startPoint{0.0f};
    bool isBoss = false;
    bool animator = false;
    int propellers = 0;
    int guns = 0;
};

// Makes a template for the given kind: a root with the plane component, its hit parts, an inactive
// wreck and whatever extras the shape asks for. The references a plane needs are filled in by hand
// here, so a new field of that sort has to be wired here too.
template <class Kind = TestPlane>
eng::Template planeTemplate(std::string name, PlaneShape shape = {}) {
    // Name and shape are captured by value because the template runs this later, once for each
    // copy, when the arguments are gone.
    return eng::Template(name, [name, shape]() {
        eng::GameObject* root = eng::GameObject::create(name);
        auto* plane = root->addComponent<Kind>();
        plane->money = shape.money;
        plane->startPoint = shape.startPoint;
        plane->isBoss = shape.isBoss;
        for (size_t i = 0; i < shape.parts.size(); ++i) {
            eng::GameObject* piece = eng::GameObject::create("Part" + std::to_string(i), &root->transform());
            // Unit boxes one apart along x, so they sit face to face: parts 0, 1 and 2 are centred
            // at 0, 1 and 2. The list keeps the order of shape.parts, so a test can pick a part by
            // its index.
            piece->transform().setLocalPosition({static_cast<float>(i), 0.0f, 0.0f});
            piece->addComponent<eng::BoxCollider>(glm::vec3(1.0f));
            auto* part = piece->addComponent<HitPart>();
            part->PartHealth = shape.parts[i];
            plane->hitParts.push_back(part);
        }
        eng::GameObject* wreck = eng::GameObject::create("Wreck", &root->transform());
        for (int i = 0; i < shape.debris; ++i) {
            eng::GameObject* piece = eng::GameObject::create("Debris", &wreck->transform());
            // Pieces alternate sides: 0 goes to -1.5 and 1 to 1.5. A third would land on the first
            // one's spot, which matters to a test that asks for more than two.
            piece->transform().setLocalPosition({i % 2 ? 1.5f : -1.5f, 0.0f, 0.0f});
            piece->addComponent<eng::RigidBody>();
            piece->addComponent<eng::BoxCollider>(glm::vec3(1.0f));
            eng::GameObject::create("Mesh", &piece->transform());
        }
        eng::GameObject::create("Loose", &wreck->transform());  // no body: not debris
        // Switched off only after its children are built, so the debris bodies and colliders stay
        // out of play while the plane is whole.
        wreck->setActive(false);
        plane->exploded = wreck;
        if (shape.animator) plane->animator = root->addComponent<eng::Animator>();
        for (int i = 0; i < shape.propellers; ++i) {
            plane->propellers.push_back(eng::GameObject::create("Propeller", &root->transform()));
        }
        for (int i = 0; i < shape.guns; ++i) {
            eng::GameObject* point = eng::GameObject::create("GunPoint", &root->transform());
            // Gun 0 sits at x -1 and gun 1 at x 1, a pair even about the middle; a third would be
            // at 3. All are 2 ahead of the root.
            point->transform().setLocalPosition({static_cast<float>(2 * i - 1), 0.0f, 2.0f});
            plane->guns.push_back({point, {}});
        }
        return root;
    });
}

inline eng::Template bulletTemplate(std::string name = "Bullet", float damage = 3.0f, float speed = 10.0f,
                                    float range = 500.0f, bool isEnemy = false) {
    return eng::Template(name, [=]() {
        eng::GameObject* root = eng::GameObject::create(name);
        // The tag stays "Bullet" whatever name the template is given, so code that goes by tag
        // treats renamed bullets alike.
        root->setTag("Bullet");
        auto* body = root->addComponent<eng::RigidBody>();
        body->setUseGravity(false);
        // Kinematic and without gravity, so the physics step does not make it fall or push it off
        // its course.
        body->setIsKinematic(true);
        root->addComponent<eng::SphereCollider>(0.2f);
        auto* trail = root->addComponent<eng::TrailRenderer>();
        auto* bullet = root->addComponent<Bullet>();
        bullet->rigidbody = body;
        bullet->trail = trail;
        bullet->bulletDamage = damage;
        bullet->bulletSpeed = speed;
        bullet->explosionRange = range;
        bullet->isEnemy = isEnemy;
        return root;
    });
}

inline eng::Template effectTemplate(std::string name) {
    return eng::Template(name, [name]() {
        eng::GameObject* root = eng::GameObject::create(name);
        auto* particles = root->addComponent<eng::ParticleSystem>();
        // Short on purpose: 0.2 s of emission and particles that live 0.2 s, so an effect is over
        // within about 0.4 s. It is then disabled, not destroyed, which leaves the copy to the
        // pool for reuse.
        particles->duration = 0.2f;
        particles->startLifetime = {0.2f, 0.2f};
        particles->burstCount = 4;
        particles->stopAction = eng::StopAction::Disable;
        return root;
    });
}

// Base for the battle tests. SetUp starts the engine first, because everything after it creates
// objects or layers there; the singletons and pool must stand before a test spawns a plane.
class CombatFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sdk = std::make_unique<eng::RecordingSdk>();
        content::battle::setUpLayers();
        // The level's controllers never wake here: only the fields a test sets take part.
        eng::GameObject* controllers = eng::GameObject::create("Controllers");
        // Must come before the components are added: under an inactive object they do not wake.
        // That is why the two instance pointers are set by hand below.
        controllers->setActive(false);
        load = controllers->addComponent<LoadManager>();
        LoadManager::instance = load;
        game = content::tuning::addGameManager(*controllers);
        GameManager::instance = game;
        bombingPoint = eng::GameObject::create("BombingPoint");
        game->bombingPoint = bombingPoint;
        eng::GameObject* pools = eng::GameObject::create("Pools");
        pool = pools->addComponent<eng::ObjectPool>(std::vector<eng::ObjectPool::Entry>{
            {bulletTemplate(), 5}, {effectTemplate("Bullet_Explosion"), 3}, {effectTemplate("Big_Explosion"), 2}});
    }
    void TearDown() override {
        // The engine goes first, so objects being torn down can still reach the recording
        // services. Left to the destructors, the order would be the reverse, as this class's
        // members go before those of its base.
        engine.reset();
        sdk.reset();
    }

    // A copy of the template placed at `at`, told where to enter; Init as the spawning cycle would.
    template <class Kind = TestPlane>
    Kind* spawn(const eng::Template& source, glm::vec3 at, glm::vec3 entry, bool init = true) {
        eng::GameObject* copy = source.instantiate(at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        Kind* plane = copy->getComponent<Kind>();
        // The entry point is set before Init, which may rely on it. Pass init = false to change
        // more fields first, and then call Init yourself.
        plane->entryPoint = entry;
        if (init) plane->Init();
        return plane;
    }

    bool inPlanes(const EnemyPlane* plane) const {
        return std::any_of(game->planes.begin(), game->planes.end(),
                           [plane](const eng::Ref<EnemyPlane>& p) { return p.get() == plane; });
    }

    int events(std::string_view name) const {
        return static_cast<int>(std::count_if(sdk->analytics.records.begin(), sdk->analytics.records.end(),
                                              [name](const eng::AnalyticsRecord& r) { return r.name == name; }));
    }
    int haptics(eng::HapticKind kind) const {
        return static_cast<int>(std::count(sdk->haptics.played.begin(), sdk->haptics.played.end(), kind));
    }
    // Copies of a pooled template that are out of the pool now.
    int activeCopies(std::string_view name) const {
        // The name alone is not enough, as a test may place an object of the same name itself. For
        // "Bullet" only active objects directly under "Bullet Pool" count.
        int count = 0;
        for (const auto& o : engine->objects()) {
            if (o->name() == name && o->activeSelf() && o->transform().parent() &&
                o->transform().parent()->gameObject().name() == std::string(name) + " Pool") {
                ++count;
            }
        }
        return count;
    }

    // Turns seconds into whole frames at 60 a second, rounded to the nearest: 3.0 gives 180 and
    // 0.1 gives 6.
    void stepSeconds(float seconds) { step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    std::unique_ptr<eng::RecordingSdk> sdk;
    LoadManager* load = nullptr;
    GameManager* game = nullptr;
    eng::GameObject* bombingPoint = nullptr;
    eng::ObjectPool* pool = nullptr;
};

}  // namespace test
