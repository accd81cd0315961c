// Renderer figures: the demo scene drawn at 720x1560 on whatever GL the machine has (Mesa's software
// renderer under Xvfb in CI), and the same frames headless, where only particles, trails and
// animators advance. Without any GL the drawn benchmarks are skipped.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "content/demo/DemoScene.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"

namespace {

const content::DemoOptions kBusy{.trails = 200, .particles = 2000};

int liveParticles() {
    int count = 0;
    for (const eng::ParticleSystem* system : eng::RenderRegistry::instance().particles.items()) {
        count += system->particleCount();
    }
    return count;
}

// Boots the busy demo; with `msaa` >= 0 also a renderer with that many samples, in a small window.
struct DemoRun {
    std::unique_ptr<eng::Engine> engine;
    bool drawn = false;
    eng::FrameTimes sum;  // of the frames measured, as the frame log has them

    explicit DemoRun(int msaa) {
        eng::Log::setEcho(false);
        eng::Screen::setSize(1080, 2340);
        engine = std::make_unique<eng::Engine>();
        if (msaa >= 0) {
            auto renderer = eng::Renderer::create(eng::Window::open({.width = 360, .height = 780}), {.msaaSamples = msaa});
            if (!renderer) return;
            renderer->setTimedPasses(true);
            engine->setRenderer(std::move(renderer));
            drawn = true;
        }
        content::registerDemoScene(*engine, kBusy);
        engine->scenes().loadSceneNow(content::kDemoSceneName);
        for (int i = 0; i < 240; ++i) engine->step();  // four seconds: plumes full, trails grown
        engine->setFrameWatcher([this](const eng::FrameTimes& frame) {
            sum.gameMs += frame.gameMs;
            sum.sceneMs += frame.sceneMs;
            sum.uiMs += frame.uiMs;
            sum.presentMs += frame.presentMs;
        });
    }
};

void measure(benchmark::State& state, DemoRun& run) {
    const auto before = bench::allocationCount();
    long long frames = 0;
    for (auto _ : state) {
        run.engine->step();
        ++frames;
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["allocs/frame"] =
        static_cast<double>(bench::allocationCount() - before) / static_cast<double>(frames > 0 ? frames : 1);
    state.counters["particles"] = liveParticles();
    state.counters["trails"] = static_cast<double>(eng::RenderRegistry::instance().trails.items().size());
    const double n = static_cast<double>(frames > 0 ? frames : 1);
    state.counters["game_ms"] = run.sum.gameMs / n;
    state.counters["scene_ms"] = run.sum.sceneMs / n;
    state.counters["ui_ms"] = run.sum.uiMs / n;
    state.counters["present_ms"] = run.sum.presentMs / n;
}

// One whole frame: game step, the scene at 720x1560 (with 4x multisampling, and without), the UI,
// the swap; with the frame's split as the frame log gives it.
void BM_DemoFrameDrawn(benchmark::State& state) {
    DemoRun run(static_cast<int>(state.range(0)));
    if (!run.drawn) {
        state.SkipWithError("no OpenGL 3.3 here: nothing to draw with");
        return;
    }
    measure(state, run);
}
BENCHMARK(BM_DemoFrameDrawn)->Arg(4)->Arg(0)->ArgName("msaa")->Unit(benchmark::kMillisecond)->UseRealTime();

// The same frames headless: the effects' game state alone.
void BM_DemoFrameHeadless(benchmark::State& state) {
    DemoRun run(-1);
    measure(state, run);
}
BENCHMARK(BM_DemoFrameHeadless)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
