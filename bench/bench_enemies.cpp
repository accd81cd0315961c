// The enemies that come by sea and from the drop, headless: one frame of a battle with 10 boats on
// their agents, 5 towers firing their spells and 6 parachuters falling and firing; and the bake of
// the boats' water that each level's scene does when it is set up.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "content/GameTuning.h"
#include "content/battle/BattleLayers.h"
#include "content/battle/BattleTemplates.h"
#include "content/enemies/ParachuteTemplates.h"
#include "content/levels/EnemyTable.h"
#include "content/scenes/SeaNavigation.h"
#include "game/enemies/EnemyBoat.h"
#include "game/enemies/EnemyTower.h"
#include "game/enemies/ParachutePlane.h"
#include "game/enemies/Parachuter.h"
#include "game/flow/GameManager.h"
#include "game/flow/LoadManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/pool/ObjectPool.h"
#include "platform/sdk/RecordingSdk.h"
#include "platform/sdk/RemoteSettings.h"
#include "platform/storage/DataFolder.h"
#include "wiring/LevelWiring.h"

namespace {

constexpr float kDegrees = 0.017453292f;

const eng::Template& named(const char* name) {
    const content::EnemyTable& table = content::enemyTable();
    for (size_t i = 0; i < table.names.size(); ++i) {
        if (table.names[i] == name) return table.planes[i];
    }
    return table.planes.front();
}

// A level's stage without its screens: the ship heading for -x, the pool, the boats' water, and the
// level's controllers as stand-ins that are never woken.
struct Stage {
    Stage() {
        eng::Log::setEcho(false);
        folder = std::filesystem::temp_directory_path() / ("deckgun-bench-enemies-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        eng::DataFolder::setCurrent(eng::DataFolder(folder));
        eng::RemoteSettings::setCurrent(eng::RemoteSettings());
        eng::Layers::reset();
        content::battle::setUpLayers();
        eng::Screen::setSize(1080, 2340);
        eng::Random::seed(5);
        sdk = std::make_unique<eng::RecordingSdk>();
        engine = std::make_unique<eng::Engine>();
        // The level's reports reach the analytics stand-in as they do in the game.
        LevelWiring::install();

        eng::GameObject* holder = eng::GameObject::create("Controllers");
        holder->setActive(false);
        LoadManager::instance = holder->addComponent<LoadManager>();
        game = content::tuning::addGameManager(*holder);
        GameManager::instance = game;

        ship = eng::GameObject::create("PlayerShip");
        ship->transform().setEulerAngles({0.0f, 270.0f, 0.0f});
        ship->setTag("Ship");
        ship->setLayer(eng::Layers::nameToLayer(content::battle::kShipLayer));
        ship->addComponent<eng::BoxCollider>(glm::vec3(8.0f, 6.0f, 26.0f));
        game->shipObject = ship;
        eng::GameObject* point = eng::GameObject::create("BombingPoint");
        point->transform().setPosition({0.0f, 3.0f, 0.0f});
        game->bombingPoint = point;
        eng::GameObject::create("Pool")->addComponent<eng::ObjectPool>(content::battle::poolEntries());

        eng::GameObject* sea = eng::GameObject::create("SeaNavigation");
        surface = sea->addComponent<eng::NavSurface>();
        engine->step();
    }
    ~Stage() {
        engine.reset();
        sdk.reset();
        eng::RemoteSettings::resetCurrent();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    bool bakeSea() {
        const eng::Transform& at = ship->transform();
        return surface->bake(content::SeaNavigation::seaAhead(at.position(), at.forward()));
    }

    template <class Kind>
    Kind* bringIn(const eng::Template& source, float degrees, float out, float entryOut, float height) {
        const glm::vec3 dir(std::cos(degrees * kDegrees), 0.0f, std::sin(degrees * kDegrees));
        eng::GameObject* copy = source.instantiate(dir * out + glm::vec3(0.0f, height, 0.0f), glm::quat(1, 0, 0, 0));
        auto* plane = copy->getComponent<Kind>();
        plane->entryPoint = dir * entryOut + glm::vec3(0.0f, height, 0.0f);
        plane->Init();
        return plane;
    }

    std::filesystem::path folder;
    std::unique_ptr<eng::RecordingSdk> sdk;
    std::unique_ptr<eng::Engine> engine;
    GameManager* game = nullptr;
    eng::GameObject* ship = nullptr;
    eng::NavSurface* surface = nullptr;
};

// Every boat steered by its agent across a long stretch of water, every tower on its spot between
// spells, every parachuter out of the plane and falling: then the frames are timed.
void BM_FrameOfBoatsTowersAndParachuters(benchmark::State& state) {
    Stage stage;
    if (!stage.bakeSea()) {
        state.SkipWithError("the sea did not bake");
        return;
    }
    std::vector<EnemyBoat*> boats;
    for (int i = 0; i < 10; ++i) {
        const float out = 420.0f + 25.0f * static_cast<float>(i);
        // No route to sail: straight onto the agent, with most of the sea still to cross.
        boats.push_back(stage.bringIn<EnemyBoat>(named(content::enemy::kBoat), 140.0f + 8.0f * i, out, out, 30.0f));
    }
    for (int i = 0; i < 5; ++i) stage.bringIn<EnemyTower>(named(content::enemy::kTower), 150.0f + 15.0f * i, 250.0f, 120.0f, 30.0f);
    // A plane high up, so that the men it drops are still falling while the frames are timed.
    eng::GameObject* high = content::transportPlaneTemplate().instantiate();
    high->getComponent<ParachutePlane>()->altidude = 500.0f;
    Parachuter::parachutePlane = eng::Ref<ParachutePlane>(high->getComponent<ParachutePlane>());
    std::vector<Parachuter*> men;
    for (int i = 0; i < 6; ++i) men.push_back(stage.bringIn<Parachuter>(named(content::enemy::kParachute), 160.0f + 8.0f * i, 250.0f, 125.0f, 30.0f));
    stage.game->gameStarted = true;

    auto ready = [&] {
        for (const EnemyBoat* boat : boats) {
            if (!boat->agent->hasPath()) return false;
        }
        for (const Parachuter* man : men) {
            if (!man->deployed) return false;
        }
        return true;
    };
    for (int frame = 0; frame < 60 * 30 && !ready(); ++frame) stage.engine->step();
    if (!ready()) {
        state.SkipWithError("the battle did not get going");
        return;
    }
    for (int frame = 0; frame < 60; ++frame) stage.engine->step();

    const std::uint64_t before = bench::allocationCount();
    const size_t reportsBefore = stage.sdk->analytics.records.size();
    long long frames = 0;
    for (auto _ : state) {
        stage.engine->step();
        ++frames;
    }
    state.counters["allocations/frame"] =
        static_cast<double>(bench::allocationCount() - before) / static_cast<double>(std::max(1LL, frames));
    // Each round that strikes the ship is reported; the analytics stand-in keeps a record of each.
    state.counters["analytics records/frame"] =
        static_cast<double>(stage.sdk->analytics.records.size() - reportsBefore) / static_cast<double>(std::max(1LL, frames));
    int moving = 0;
    for (const EnemyBoat* boat : boats) moving += boat->agent->velocity() != glm::vec3(0.0f) ? 1 : 0;
    int falling = 0;
    for (const Parachuter* man : men) falling += man->isDead ? 0 : 1;
    state.counters["boats steered"] = moving;
    state.counters["parachuters falling"] = falling;
    state.counters["live enemies"] = static_cast<double>(stage.game->planes.size());
}
// Ten seconds of play, timed frame by frame.
BENCHMARK(BM_FrameOfBoatsTowersAndParachuters)->Iterations(600)->Unit(benchmark::kMillisecond);

// The bake of the boats' water ahead of the ship, as the game scene does once its level is placed.
void BM_BakeTheSeaForALevel(benchmark::State& state) {
    Stage stage;
    for (auto _ : state) {
        if (!stage.bakeSea()) {
            state.SkipWithError("the sea did not bake");
            return;
        }
    }
}
BENCHMARK(BM_BakeTheSeaForALevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
