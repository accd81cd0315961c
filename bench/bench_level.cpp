// The start of a level, headless: building the whole game scene with the level set up, and the
// reload that NextLevel does between levels; and what one save of the progress costs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "content/GameTuning.h"
#include "content/scenes/Scenes.h"
#include "game/flow/GameManager.h"
#include "game/flow/LoadManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/sdk/RemoteSettings.h"
#include "platform/storage/DataFolder.h"

#include "AllocationCounter.h"

namespace {

struct Run {
    Run() {
        eng::Log::setEcho(false);
        folder = std::filesystem::temp_directory_path() / ("deckgun-bench-level-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        eng::DataFolder::setCurrent(eng::DataFolder(folder));
        eng::RemoteSettings::setCurrent(eng::RemoteSettings());
        engine = std::make_unique<eng::Engine>();
        content::registerScenes(*engine);
    }
    ~Run() {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder;
    std::unique_ptr<eng::Engine> engine;
};

// The game scene built and its first frame run: the catalogue, the save, the map and the level set-up.
void BM_BuildGameSceneAndSetUpLevel(benchmark::State& state) {
    Run run;
    for (auto _ : state) {
        run.engine->scenes().loadSceneNow(content::tuning::kGameScene);
        run.engine->step();
        benchmark::DoNotOptimize(GameManager::instance.get());
    }
}
BENCHMARK(BM_BuildGameSceneAndSetUpLevel)->Unit(benchmark::kMillisecond);

// NextLevel from start to the next level set up: the frames the background load takes, the rebuild
// and the progress read again.
void BM_NextLevelReload(benchmark::State& state) {
    Run run;
    run.engine->scenes().loadSceneNow(content::tuning::kGameScene);
    run.engine->step();
    const auto before = bench::allocationCount();
    for (auto _ : state) {
        const int loads = run.engine->scenes().loadsCompleted();
        LoadManager::instance->startRoutine(LoadManager::instance->NextLevel());
        while (run.engine->scenes().loadsCompleted() == loads) run.engine->step();
        run.engine->step();
        benchmark::DoNotOptimize(GameManager::instance->currentLevel.get());
    }
    state.counters["allocations_per_reload"] =
        static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["objects"] = static_cast<double>(run.engine->objectCount());
}
BENCHMARK(BM_NextLevelReload)->Unit(benchmark::kMillisecond);

// One SaveGame of a player well into the game, the whole built-in catalogue in it: the save's text
// built, committed with the other preferences and flushed to disk in the data folder.
void BM_SaveGame(benchmark::State& state) {
    Run run;
    run.engine->scenes().loadSceneNow(content::tuning::kGameScene);
    run.engine->step();
    LoadManager& progress = *LoadManager::instance;
    for (size_t i = 0; i < progress.levels.size() / 2; ++i) progress.levels[i]->completed = true;
    const std::uint64_t before = bench::allocationCount();
    for (auto _ : state) {
        progress.currentMoney += 1;
        progress.SaveGame();
    }
    state.counters["levels"] = static_cast<double>(progress.levels.size());
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(bench::allocationCount() - before),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
