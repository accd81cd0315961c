// One process playing level after level, as a player does in one sitting: the bot plays 200 levels
// headless through the game's own next-level path. Each level must cost what the first ones did, and
// the process must not grow: every level's scene dies with the next load.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Autoplay.h"
#include "content/scenes/Scenes.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/sdk/Sdk.h"
#include "platform/storage/DataFolder.h"

namespace {

constexpr int kLevels = 200;
// Levels of a window measured at the start and at the end of the run.
constexpr int kWindow = 50;
// Memory is compared from here, once every enemy kind, screen and pool has been met.
constexpr int kSettledLevel = 20;
constexpr long long kStalledFrames = 60LL * 60 * 15;

// Resident memory now, in bytes.
double residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

struct LevelCost {
    double seconds = 0.0;
    long long frames = 0;
    double resident = 0.0;
};

void BM_TwoHundredLevelsInOneProcess(benchmark::State& state) {
    for (auto _ : state) {
        eng::Log::setEcho(false);
        const auto folder =
            std::filesystem::temp_directory_path() / ("deckgun-bench-longrun-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        eng::DataFolder::setCurrent(eng::DataFolder(folder));
        eng::Screen::setSize(1080, 2340);
        eng::Random::seed(2);
        eng::Sdk::useDesktop(eng::SdkOptions{}, eng::DataFolder(folder));

        std::vector<LevelCost> costs;
        {
            eng::Engine engine;
            content::registerScenes(engine);
            engine.scenes().loadSceneNow(content::firstScene());
            app::Autoplay bot(engine, true);
            using Clock = std::chrono::steady_clock;
            Clock::time_point levelStart = Clock::now();
            long long levelFrames = 0, framesSinceLevel = 0;
            while (static_cast<int>(bot.results().size()) < kLevels && framesSinceLevel < kStalledFrames) {
                engine.step();
                bot.think();
                ++levelFrames;
                ++framesSinceLevel;
                if (bot.results().size() > costs.size()) {
                    const Clock::time_point now = Clock::now();
                    costs.push_back({std::chrono::duration<double>(now - levelStart).count(), levelFrames, residentBytes()});
                    levelStart = now;
                    levelFrames = 0;
                    framesSinceLevel = 0;
                }
            }
        }
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        if (static_cast<int>(costs.size()) < kLevels) {
            state.SkipWithError(("the bot stalled after level " + std::to_string(costs.size())).c_str());
            return;
        }

        auto window = [&](int from) {
            double seconds = 0.0;
            long long frames = 0;
            for (int i = from; i < from + kWindow; ++i) {
                seconds += costs[static_cast<size_t>(i)].seconds;
                frames += costs[static_cast<size_t>(i)].frames;
            }
            return std::pair{seconds * 1e3 / kWindow, seconds * 1e6 / static_cast<double>(frames)};
        };
        const auto [firstMs, firstUs] = window(0);
        const auto [lastMs, lastUs] = window(kLevels - kWindow);
        state.counters["first50_ms_per_level"] = firstMs;
        state.counters["last50_ms_per_level"] = lastMs;
        state.counters["first50_us_per_frame"] = firstUs;
        state.counters["last50_us_per_frame"] = lastUs;
        const double growth = costs.back().resident - costs[kSettledLevel - 1].resident;
        state.counters["rss_growth_MB"] = growth / (1024.0 * 1024.0);
        state.counters["rss_end_MB"] = costs.back().resident / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_TwoHundredLevelsInOneProcess)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
