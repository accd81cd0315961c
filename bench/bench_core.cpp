// Engine core figures: a busy headless frame, a scene load, and heap allocations per frame.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace {

class Ticker : public eng::Component {
public:
    int updates = 0;
    int resumes = 0;

protected:
    void start() override { startRoutine(tick()); }
    void update() override { ++updates; }

private:
    eng::Routine tick() {
        for (;;) {
            ++resumes;
            co_await eng::nextFrame();
        }
    }
};

// One headless frame with 5,000 objects, each running an update and a routine that waits a frame.
void BM_FrameWith5000Objects(benchmark::State& state) {
    eng::Log::setEcho(false);
    eng::Engine engine;
    for (int i = 0; i < 5000; ++i) eng::GameObject::create("o")->addComponent<Ticker>();
    for (int i = 0; i < 10; ++i) engine.step();  // past the starts: steady state

    const auto before = bench::allocationCount();
    long long frames = 0;
    for (auto _ : state) {
        engine.step();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(bench::allocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameWith5000Objects)->Unit(benchmark::kMillisecond);

// Loading a scene of 2,000 objects (half of them with a component), replacing the previous load.
void BM_LoadSceneOf2000Objects(benchmark::State& state) {
    eng::Log::setEcho(false);
    eng::Engine engine;
    engine.scenes().registerScene("Big", [] {
        for (int i = 0; i < 1000; ++i) {
            eng::GameObject* root = eng::GameObject::create("root");
            root->addComponent<Ticker>();
            eng::GameObject::create("child", &root->transform());
        }
    });
    for (auto _ : state) engine.scenes().loadSceneNow("Big");
}
BENCHMARK(BM_LoadSceneOf2000Objects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
