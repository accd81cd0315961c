// Physics and navigation figures: a battle's physics step, the aiming rays, and boats' paths at sea.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/nav/NavSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace {

constexpr int kBulletLayer = 8;
constexpr int kEnemyLayer = 9;

// A small, fixed sequence of numbers in [0, 1): the same battle every run.
class Sequence {
public:
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }

private:
    unsigned state_ = 12345u;
};

// A pooled bullet: back to the pool on its first contact.
class Shot : public eng::Component {
protected:
    void onCollisionEnter(const eng::Collision&) override { gameObject().setActive(false); }
};

// 50 enemies moved by their transforms every step, 500 bullets flying from the ship at 300 a second.
struct Battle {
    Battle() {
        eng::Log::setEcho(false);
        eng::Layers::reset();
        for (int i = 0; i < 32; ++i) eng::Layers::setCollides(kBulletLayer, i, i == kEnemyLayer);
        Sequence random;
        for (int i = 0; i < 50; ++i) {
            eng::GameObject* enemy = eng::GameObject::create("enemy");
            enemy->setLayer(kEnemyLayer);
            enemy->addComponent<eng::BoxCollider>(glm::vec3(6, 2, 8));
            enemies.push_back(enemy);
            phases.push_back(random.next() * 6.2832f);
        }
        for (int i = 0; i < 500; ++i) {
            eng::GameObject* bullet = eng::GameObject::create("Bullet");
            bullet->setLayer(kBulletLayer);
            bullet->addComponent<eng::SphereCollider>(0.05f);
            auto* body = bullet->addComponent<eng::RigidBody>();
            body->setUseGravity(false);
            body->setCollisionDetectionMode(eng::CollisionDetectionMode::ContinuousDynamic);
            bullet->addComponent<Shot>();
            bullets.push_back(body);
            aims.push_back(glm::normalize(glm::vec3(-1.0f, 0.1f + 0.2f * random.next(), random.next() - 0.5f)));
            fire(i, random.next() * 300.0f);
        }
    }

    // The enemies circle at 150 to 250 units; the bullets fly out toward them and go back after 350.
    void advance() {
        time += 0.02f;
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            const float a = phases[i] + 0.2f * time;
            const float r = 150.0f + 2.0f * static_cast<float>(i);
            const glm::vec3 at(-r * std::cos(a * 0.3f), 30.0f + 10.0f * std::sin(a), r * std::sin(a * 0.3f));
            enemies[i]->transform().setPosition(at);
        }
        for (std::size_t i = 0; i < bullets.size(); ++i) {
            eng::GameObject& bullet = bullets[i]->gameObject();
            if (!bullet.activeSelf() || glm::length(bullet.transform().position()) > 350.0f) fire(i, 0.0f);
        }
    }

    void fire(std::size_t i, float flown) {
        eng::GameObject& bullet = bullets[i]->gameObject();
        bullet.setActive(false);
        bullet.transform().setPosition(aims[i] * flown);
        bullets[i]->setVelocity(aims[i] * 300.0f);
        bullet.setActive(true);
    }

    eng::Engine engine;
    std::vector<eng::GameObject*> enemies;
    std::vector<float> phases;
    std::vector<eng::RigidBody*> bullets;
    std::vector<glm::vec3> aims;
    float time = 0.0f;
};

// One physics step of a busy battle: 500 bullets in flight (continuous), 50 moving enemy colliders.
void BM_PhysicsStep500Bullets50Enemies(benchmark::State& state) {
    Battle battle;
    eng::PhysicsWorld& world = eng::Physics::world();
    for (int i = 0; i < 200; ++i) {
        battle.advance();
        world.fixedStep(0.02f);
    }
    const auto before = bench::allocationCount();
    long long steps = 0;
    for (auto _ : state) {
        battle.advance();
        world.fixedStep(0.02f);
        ++steps;
    }
    state.counters["allocs/step"] = static_cast<double>(bench::allocationCount() - before) / static_cast<double>(steps);
    state.counters["objects"] = world.stats().bulletObjects;
}
BENCHMARK(BM_PhysicsStep500Bullets50Enemies)->Unit(benchmark::kMillisecond);

// The same battle, stepped in turns of 25 steps the way the world steps now and then the way it
// stepped before rounds carried their layers as Bullet's groups and masks (the filter a callback on
// every pair, every box worked out anew, a moving body's stretched over its step). Both on one world
// in one run, turn about, so that the ratio holds however busy the machine is.
void BM_PhysicsStepNowBesideBefore(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kTurn = 25;
    Battle battle;
    eng::PhysicsWorld& world = eng::Physics::world();
    for (int i = 0; i < 200; ++i) {
        battle.advance();
        world.fixedStep(0.02f);
    }
    Clock::duration now{};
    Clock::duration before{};
    long long turns = 0;
    for (auto _ : state) {
        for (const bool asBefore : {false, true}) {
            world.stepAsBefore(asBefore);
            const auto start = Clock::now();
            for (int i = 0; i < kTurn; ++i) {
                battle.advance();
                world.fixedStep(0.02f);
            }
            (asBefore ? before : now) += Clock::now() - start;
        }
        ++turns;
    }
    world.stepAsBefore(false);
    const double steps = static_cast<double>(turns * kTurn);
    const double nowMs = std::chrono::duration<double, std::milli>(now).count() / steps;
    const double beforeMs = std::chrono::duration<double, std::milli>(before).count() / steps;
    state.counters["now ms/step"] = nowMs;
    state.counters["before ms/step"] = beforeMs;
    state.counters["now/before"] = nowMs / beforeMs;
}
BENCHMARK(BM_PhysicsStepNowBesideBefore)->Unit(benchmark::kMillisecond);

// 1,000 ray casts (the aiming's questions for a long frame) among 200 colliders of every shape.
void BM_1000RayCastsAmong200Colliders(benchmark::State& state) {
    eng::Log::setEcho(false);
    eng::Layers::reset();
    eng::Engine engine;
    Sequence random;
    for (int i = 0; i < 200; ++i) {
        eng::GameObject* o = eng::GameObject::create("target");
        o->setLayer(kEnemyLayer);
        const float x = -50.0f - 200.0f * random.next();
        const float y = 50.0f * random.next();
        o->transform().setPosition({x, y, 200.0f * random.next() - 100.0f});
        switch (i % 3) {
            case 0: o->addComponent<eng::BoxCollider>(glm::vec3(4, 2, 6)); break;
            case 1: o->addComponent<eng::SphereCollider>(2.0f); break;
            default: o->addComponent<eng::CapsuleCollider>(1.0f, 6.0f, eng::CapsuleCollider::Axis::Z); break;
        }
    }
    std::vector<glm::vec3> directions;
    for (int i = 0; i < 1000; ++i) {
        directions.push_back(glm::normalize(glm::vec3(-1.0f, 0.25f * random.next(), random.next() - 0.5f)));
    }
    eng::Physics::syncTransforms();
    const std::uint32_t mask = 1u << kEnemyLayer;
    long long hits = 0;
    for (auto _ : state) {
        for (const glm::vec3& d : directions) hits += eng::Physics::rayCast({0, 1, 0}, d, 300.0f, mask).has_value();
    }
    state.counters["hit share"] = static_cast<double>(hits) / (1000.0 * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_1000RayCastsAmong200Colliders)->Unit(benchmark::kMillisecond);

// A sea 2,000 units across with six islands, baked for boats of radius 4 on cells of 4.
eng::NavBakeSettings openSea() {
    eng::NavBakeSettings s;
    s.outline = {{-1000, -1000}, {1000, -1000}, {1000, 1000}, {-1000, 1000}};
    s.height = 0.0f;
    s.obstacles = {
        eng::NavObstacle::box({-400, -300}, {300, 120}, 20),
        eng::NavObstacle::box({300, 200}, {200, 400}, -35),
        eng::NavObstacle::box({0, 600}, {500, 80}),
        eng::NavObstacle::box({-600, 500}, {150, 150}, 45),
        eng::NavObstacle::box({600, -600}, {250, 250}, 10),
        {{{-100, -700}, {100, -650}, {50, -450}, {-50, -500}, {-150, -550}}},
    };
    s.agentRadius = 4.0f;
    s.agentHeight = 3.0f;
    s.cellSize = 4.0f;
    return s;
}

void BM_BakeASea2000Across(benchmark::State& state) {
    eng::Log::setEcho(false);
    eng::Engine engine;
    auto* surface = eng::GameObject::create("sea")->addComponent<eng::NavSurface>();
    const eng::NavBakeSettings settings = openSea();
    for (auto _ : state) benchmark::DoNotOptimize(surface->bake(settings));
}
BENCHMARK(BM_BakeASea2000Across)->Unit(benchmark::kMillisecond);

// One path from corner to corner of that sea, round the islands.
void BM_PathAcrossASea2000Across(benchmark::State& state) {
    eng::Log::setEcho(false);
    eng::Engine engine;
    auto* surface = eng::GameObject::create("sea")->addComponent<eng::NavSurface>();
    surface->bake(openSea());
    std::size_t corners = 0;
    for (auto _ : state) {
        const eng::NavPath path = surface->calculatePath({-950, 0, -950}, {950, 0, 950});
        corners = path.corners.size();
        benchmark::DoNotOptimize(corners);
    }
    state.counters["corners"] = static_cast<double>(corners);
}
BENCHMARK(BM_PathAcrossASea2000Across)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
