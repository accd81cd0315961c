// The battle, headless, on the real game scene: one frame of a busy level, and a whole survive level
// played through input by a player who leads each enemy with the crosshair and holds the fire.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "AllocationCounter.h"
#include "content/GameTuning.h"
#include "content/battle/BattleTemplates.h"
#include "content/scenes/Scenes.h"
#include "game/enemies/EnemyPlane.h"
#include "game/enemies/HitPart.h"
#include "game/flow/GameManager.h"
#include "game/flow/LoadManager.h"
#include "game/weapon/Bullet.h"
#include "game/weapon/Gun.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Rotation.h"
#include "platform/core/Time.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Camera.h"
#include "platform/sdk/RecordingSdk.h"
#include "platform/sdk/RemoteSettings.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/InputPlayer.h"
#include "ui/UIManager.h"

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
int runs = 0;

// A headless engine on the game scene with the first level set up, in a data folder of its own.
struct Battle {
    Battle() {
        eng::Log::setEcho(false);
        // A fresh folder every time: each run starts from a new player's first level.
        folder = std::filesystem::temp_directory_path() /
                 ("deckgun-bench-battle-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
        std::filesystem::create_directories(folder);
        eng::DataFolder::setCurrent(eng::DataFolder(folder));
        eng::RemoteSettings::setCurrent(eng::RemoteSettings());
        eng::Random::seed(3);
        sdk = std::make_unique<eng::RecordingSdk>();
        engine = std::make_unique<eng::Engine>();
        auto source = std::make_unique<eng::ScriptedInput>();
        input = source.get();
        engine->input().setSource(std::move(source));
        content::registerScenes(*engine);
        engine->scenes().loadSceneNow(content::tuning::kGameScene);
        engine->step();
        game = GameManager::instance.get();
        camera = eng::Camera::main();
    }
    ~Battle() {
        engine.reset();
        sdk.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    void press() { input->pointerDown(pointer.x, pointer.y); }
    void drag(glm::vec2 by) {
        pointer += by;
        input->pointerMove(pointer.x, pointer.y);
    }

    std::filesystem::path folder;
    std::unique_ptr<eng::RecordingSdk> sdk;
    std::unique_ptr<eng::Engine> engine;
    eng::ScriptedInput* input = nullptr;
    GameManager* game = nullptr;
    eng::Camera* camera = nullptr;
    glm::vec2 pointer{540.0f, 1170.0f};
};

// The player: the crosshair onto the nearest enemy ahead, leading it by its speed, the finger held.
class Player {
public:
    explicit Player(Battle& battle) : battle_(battle), person_(*battle.game) {}

    // This frame's drag, given before the frame is stepped.
    void play() { battle_.drag(person_.drag(*battle_.camera)); }

private:
    Battle& battle_;
    test::InputPlayer person_;
};

// One frame of a busy level: 20 enemies ahead that cannot be shot down, 300 enemy rounds climbing away
// in flight, and the player's gun firing at them with its hit markers, muzzle flash, belts and bursts.
void BM_BusyLevelFrame(benchmark::State& state) {
    Battle battle;
    GameManager& game = *battle.game;
    // The level's own mission would end the level; the enemies here stay for as long as it is measured.
    game.StartGame();
    game.stopAllRoutines();
    for (const auto& plane : game.planes) {
        if (plane) eng::destroy(&plane->gameObject());
    }
    game.planes.clear();
    const glm::vec3 centre = game.bombingPoint->transform().position();
    eng::Random random(11);
    for (int i = 0; i < 20; ++i) {
        const float bearing = random.range(150.0f, 210.0f) * kDegreesToRadians;
        const float distance = random.range(80.0f, 250.0f);
        const glm::vec3 at = centre + glm::vec3(std::cos(bearing), 0.0f, std::sin(bearing)) * distance +
                             glm::vec3(0.0f, random.range(15.0f, 50.0f), 0.0f);
        eng::GameObject* enemy = content::battle::testEnemy().instantiate(at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        for (const auto& part : enemy->getComponent<EnemyPlane>()->hitParts) part->PartHealth = 1e9f;
    }
    const Bullet& rounds = *content::battle::enemyBullet().prototypeComponent<Bullet>();
    eng::GameObject* settingsHolder = eng::GameObject::create("BenchRounds");
    settingsHolder->setActive(false);
    Bullet* settings = settingsHolder->addComponent<Bullet>();
    settings->trail = rounds.trail;
    settings->isEnemy = true;
    settings->bulletDamage = rounds.bulletDamage;
    settings->bulletSpeed = 2.0f;
    settings->explosionRange = 1e9f;
    for (int i = 0; i < 300; ++i) {
        const glm::vec3 from = centre + glm::vec3(random.range(-400.0f, 400.0f), 120.0f, random.range(-400.0f, 400.0f));
        Bullet::fire(*settings, from, eng::Rotation::lookRotation({0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}));
    }
    Player player(battle);
    battle.press();
    for (int i = 0; i < 600; ++i) {  // the aim on its target and the gun firing: steady play
        player.play();
        battle.engine->step();
    }

    const auto before = bench::allocationCount();
    long long frames = 0;
    for (auto _ : state) {
        player.play();
        battle.engine->step();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(bench::allocationCount() - before) / static_cast<double>(frames);
    state.counters["enemies"] = static_cast<double>(game.planes.size());
    state.counters["rounds"] = static_cast<double>(battle.engine->findObjectsOfType<Bullet>().size());
    state.counters["firing"] = game.shot ? 1.0 : 0.0;
}
BENCHMARK(BM_BusyLevelFrame)->Unit(benchmark::kMillisecond);

// The first level of the catalogue, a survive level, from the set-up to its victory screen, played
// through input; the rate is seconds of game time simulated per second of wall time.
void BM_SurviveLevelToVictory(benchmark::State& state) {
    double simulated = 0.0;
    bool won = true;
    for (auto _ : state) {
        Battle battle;
        Player player(battle);
        battle.press();
        const double start = eng::Time::time();
        for (int frame = 0; frame < 300 * 60 && !UIManager::instance->victory->activeSelf(); ++frame) {
            player.play();
            battle.engine->step();
        }
        won = won && UIManager::instance->victory->activeSelf();
        simulated += eng::Time::time() - start;
    }
    state.counters["game_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["game_s_per_level"] = simulated / static_cast<double>(state.iterations());
    if (!won) state.SkipWithError("a level was not won");
}
BENCHMARK(BM_SurviveLevelToVictory)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
