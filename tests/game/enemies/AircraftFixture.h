// A small sky for one test of the flying kinds, run headless: the bombing point on a ship with its
// "Ship" collider, the pool of rounds and explosions, the battle's layers, and a level controller and
// progress holder that are never woken (the test sets their fields). Kinds are built by the test,
// each with one part, a wreck and, where asked, a gun at its centre and bombs under it.
// Every round fired is recorded with the time, the place and the firer's state at that moment.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "content/GameTuning.h"
#include "content/battle/BattleLayers.h"
#include "content/battle/BattleTemplates.h"
#include "content/enemies/KindRows.h"
#include "game/enemies/Bomb.h"
#include "game/enemies/EnemyPlane.h"
#include "game/enemies/HitPart.h"
#include "game/flow/GameManager.h"
#include "game/flow/LoadManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/pool/ObjectPool.h"
#include "platform/sdk/RecordingSdk.h"
#include "platform/sdk/RemoteSettings.h"
#include "platform/storage/DataFolder.h"
#include "tests/platform/storage/TempFolder.h"

namespace aircraft {

// One round leaving a gun: when, where, and what the test asked to note about the firer then.
struct Shot {
    double time = 0.0;
    glm::vec3 position{0.0f};
    bool firerMoving = false;
};

// Sits on every pooled round and notes each activation, which is a shot.
class ShotProbe : public eng::Component {
public:
    std::function<void(const ShotProbe&)> fired;

protected:
    void onEnable() override {
        if (fired) fired(*this);
    }
};

class AircraftFixture : public ::testing::Test {
protected:
    static constexpr int kPooledRounds = 400;
    static inline const glm::vec3 kBombingPoint{0.0f, 3.0f, 0.0f};
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        eng::DataFolder::setCurrent(folder.dataFolder());
        eng::RemoteSettings::setCurrent(eng::RemoteSettings());
        eng::Layers::reset();
        content::battle::setUpLayers();
        eng::Screen::setSize(1080, 2340);
        eng::Random::seed(3);
        sdk = std::make_unique<eng::RecordingSdk>();
        engine = std::make_unique<eng::Engine>();
        eng::Time::setTimeScale(1.0f);

        eng::GameObject* holder = eng::GameObject::create("Controllers");
        holder->setActive(false);
        progress = holder->addComponent<LoadManager>();
        LoadManager::instance = progress;
        game = content::tuning::addGameManager(*holder);
        GameManager::instance = game;

        // The ship: a hull box whose deck is level with the bombing point.
        ship = eng::GameObject::create("PlayerShip");
        ship->setTag("Ship");
        ship->setLayer(eng::Layers::nameToLayer(content::battle::kShipLayer));
        ship->addComponent<eng::BoxCollider>(glm::vec3(8.0f, 6.0f, 26.0f), glm::vec3(0.0f, 0.0f, 0.0f));
        game->shipObject = ship;
        eng::GameObject* point = eng::GameObject::create("BombingPoint");
        point->transform().setPosition(kBombingPoint);
        game->bombingPoint = point;

        eng::GameObject* poolObject = eng::GameObject::create("Pool");
        pool = poolObject->addComponent<eng::ObjectPool>(std::vector<eng::ObjectPool::Entry>{
            {content::battle::bullet(), kPooledRounds},
            {content::battle::bulletExplosion(), 20},
            {content::battle::bigExplosion(), 8},
        });
        step();
        probeRounds(*poolObject);
    }

    void TearDown() override {
        engine.reset();
        sdk.reset();
        eng::RemoteSettings::resetCurrent();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine->step();
            if (eachFrame) eachFrame();
        }
    }
    void stepSeconds(double seconds) {
        const double until = eng::Time::time() + seconds;
        while (eng::Time::time() < until - 1e-6) step();
    }
    // Steps until `done` holds or `seconds` have passed; true if it held.
    bool stepUntil(const std::function<bool()>& done, double seconds) {
        const double until = eng::Time::time() + seconds;
        while (!done()) {
            if (eng::Time::time() >= until) return false;
            step();
        }
        return true;
    }

    // A kind with one part of `health` (its collider a box of `size`) and a one-piece wreck; `dress`
    // adds what the test's kind carries.
    template <class Kind>
    static eng::Template kind(const std::string& name, float speed, std::function<void(Kind&)> dress = {},
                              glm::vec3 size = glm::vec3(6.0f, 1.5f, 6.0f), float health = 100.0f) {
        return eng::Template(name, [name, speed, dress, size, health] {
            eng::GameObject* root = eng::GameObject::create(name);
            auto* plane = root->addComponent<Kind>();
            if constexpr (requires { content::takeKindRow(*plane); }) content::takeKindRow(*plane);
            plane->speed = speed;
            plane->bulletPrefab = content::battle::enemyBullet();
            eng::GameObject* body = eng::GameObject::create("Body", &root->transform());
            body->setLayer(eng::Layers::nameToLayer(content::battle::kEnemyLayer));
            body->addComponent<eng::BoxCollider>(size);
            auto* part = body->addComponent<HitPart>();
            part->PartHealth = health;
            plane->hitParts.emplace_back(part);
            addWreck(*plane);
            if (dress) dress(*plane);
            return root;
        });
    }

    // The hidden wreck every enemy leaves: one piece of debris.
    static void addWreck(EnemyPlane& plane) {
        eng::GameObject* wreck = eng::GameObject::create("Exploded", &plane.transform());
        eng::GameObject* debris = eng::GameObject::create("Debris", &wreck->transform());
        debris->addComponent<eng::BoxCollider>(glm::vec3(1.0f));
        debris->addComponent<eng::RigidBody>();
        wreck->setActive(false);
        plane.exploded = wreck;
    }

    // How many log lines read exactly so.
    int logged(std::string_view text) const {
        int count = 0;
        for (const eng::LogLine& line : log.lines()) count += line.text == text ? 1 : 0;
        return count;
    }

    // A gun at the plane's centre, firing `rate` volleys a second.
    static void armed(EnemyPlane& plane, float rate) {
        plane.fireRate = rate;
        plane.guns.push_back(EnemyPlane::Guns{eng::Ref<eng::GameObject>(&plane.gameObject()), {}});
    }
    // A bomb hung `below` under the plane, kinematic, on the enemy rounds' layer.
    static Bomb* carry(EnemyPlane& plane, float below = 1.5f, float damage = 15.0f) {
        eng::GameObject* object = eng::GameObject::create("Bomb", &plane.transform());
        object->transform().setLocalPosition({0.0f, -below, 0.0f});
        object->setLayer(eng::Layers::nameToLayer(content::battle::kEnemyBulletLayer));
        object->addComponent<eng::BoxCollider>(glm::vec3(0.6f, 0.6f, 1.4f));
        auto* body = object->addComponent<eng::RigidBody>();
        body->setIsKinematic(true);
        auto* bomb = object->addComponent<Bomb>();
        content::takeKindRow(*bomb);
        bomb->rigidbody = body;
        bomb->explosionDamage = damage;
        plane.bomb.emplace_back(bomb);
        return bomb;
    }

    // As a mission cycle brings an enemy in: made at `position`, unrotated, sent toward `entry`.
    template <class Kind>
    Kind* spawn(const eng::Template& source, const glm::vec3& position, const glm::vec3& entry) {
        eng::GameObject* copy = source.instantiate(position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        auto* plane = copy->getComponent<Kind>();
        plane->entryPoint = entry;
        plane->Init();
        return plane;
    }

    void startGame() { game->gameStarted = true; }

    float distanceToBombingPoint(const EnemyPlane& plane) const {
        return glm::distance(plane.transform().position(), kBombingPoint);
    }

    eng::test::TempFolder folder;
    std::unique_ptr<eng::RecordingSdk> sdk;
    std::unique_ptr<eng::Engine> engine;
    eng::LogCapture log;
    LoadManager* progress = nullptr;
    GameManager* game = nullptr;
    eng::GameObject* ship = nullptr;
    eng::ObjectPool* pool = nullptr;

    std::vector<Shot> shots;
    // What a shot notes about its firer; the test sets it once it has a firer.
    std::function<bool()> firerMoving;
    // Called after every frame stepped: a test's watch on its enemy.
    std::function<void()> eachFrame;

private:
    void probeRounds(eng::GameObject& poolObject) {
        eng::Transform* rounds = poolObject.transform().find("Bullet Pool");
        ASSERT_NE(rounds, nullptr);
        for (eng::Transform* round : rounds->children()) {
            round->gameObject().addComponent<ShotProbe>()->fired = [this](const ShotProbe& probe) {
                shots.push_back(Shot{eng::Time::time(), probe.transform().position(), firerMoving && firerMoving()});
            };
        }
    }
};

}  // namespace aircraft
