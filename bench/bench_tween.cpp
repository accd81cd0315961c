// Tween figures: 10,000 running tweens advanced for one frame (a level-like mix, and each kind
// alone), a whole headless frame around them, and a steady churn of tweens ending and starting;
// heap allocations per frame for each.
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kTweens = 10000;

enum Kind { Move, Scale, LocalRotate, EnemyPath, Recoil, Fill, MoveY, Punch, Rotate, Shake, kKinds };
const char* const kKindNames[] = {"move",   "scale", "local rotate", "path with look-ahead", "recoil (local x)",
                                  "float",  "move y", "punch scale", "rotate",               "shake rotation"};

// Every tween loops forever (Yoyo), so none ends while it is measured.
void startTween(Kind kind, float& value) {
    static const std::vector<glm::vec3> waypoints{{30, 10, 0}, {30, 20, 40}, {-10, 15, 60}};
    eng::GameObject* o = eng::GameObject::create("tweened");
    eng::Transform& t = o->transform();
    float* v = &value;
    eng::Tween tween;
    switch (kind) {
        case Move: tween = eng::Tweens::move(t, {10, 0, 5}, 1.3f); break;
        case Scale: tween = eng::Tweens::scale(t, 2.0f, 0.7f); break;
        case LocalRotate: tween = eng::Tweens::localRotate(t, glm::vec3(0, 120, 0), 1.1f); break;
        case EnemyPath:
            tween = eng::Tweens::path(t, waypoints, 4.0f).setEase(eng::Ease::Linear).setLookAhead(0.1f);
            break;
        case Recoil: tween = eng::Tweens::localMoveX(t, 0.3f, 0.2f); break;
        case Fill: tween = eng::Tweens::to(o, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.9f); break;
        case MoveY: tween = eng::Tweens::moveY(t, -10.0f, 2.0f); break;
        case Punch: tween = eng::Tweens::punchScale(t, glm::vec3(0.2f), 0.5f, 2, 1.0f); break;
        case Rotate: tween = eng::Tweens::rotate(t, glm::vec3(10, 200, 0), 1.0f); break;
        case Shake: tween = eng::Tweens::shakeRotation(t, 1.0f, 15.0f); break;
        case kKinds: break;
    }
    tween.setLoops(-1, eng::LoopType::Yoyo);
}

// A level's mix: one tween in ten flies an enemy path; the rest are the moves, scales, turns,
// recoils, fills and punches of markers, icons, cameras and guns.
void startLevelMix(std::vector<float>& values) {
    const Kind mix[] = {Move, Scale, LocalRotate, EnemyPath, Recoil, Fill, MoveY, Punch, Rotate, Scale};
    values.assign(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) startTween(mix[i % 10], values[static_cast<size_t>(i)]);
}

void reportAllocations(benchmark::State& state, std::uint64_t before, long long frames) {
    state.counters["allocs/frame"] =
        static_cast<double>(bench::allocationCount() - before) / static_cast<double>(frames);
}

void measureAdvance(benchmark::State& state) {
    eng::TweenManager& tweens = eng::TweenManager::installed();
    for (int i = 0; i < 10; ++i) tweens.advance(kFrame, kFrame);  // every tween has begun
    const auto before = bench::allocationCount();
    long long frames = 0;
    for (auto _ : state) {
        tweens.advance(kFrame, kFrame);
        ++frames;
    }
    reportAllocations(state, before, frames);
    state.counters["tweens"] = static_cast<double>(tweens.liveCount());
}

// The tween step alone, 10,000 running tweens of the level mix advanced by one frame.
void BM_Advance10000TweensLevelMix(benchmark::State& state) {
    eng::Log::setEcho(false);
    eng::Engine engine;
    std::vector<float> values;
    startLevelMix(values);
    measureAdvance(state);
}
BENCHMARK(BM_Advance10000TweensLevelMix)->Unit(benchmark::kMicrosecond);

// 10,000 running tweens all of one kind: what each kind costs.
void BM_Advance10000TweensOfOneKind(benchmark::State& state) {
    eng::Log::setEcho(false);
    eng::Engine engine;
    const auto kind = static_cast<Kind>(state.range(0));
    std::vector<float> values(kTweens, 0.0f);
    for (float& v : values) startTween(kind, v);
    state.SetLabel(kKindNames[kind]);
    measureAdvance(state);
}
BENCHMARK(BM_Advance10000TweensOfOneKind)->DenseRange(0, kKinds - 1)->Unit(benchmark::kMicrosecond);

// A whole headless frame of the engine with the level mix running.
void BM_FrameWith10000Tweens(benchmark::State& state) {
    eng::Log::setEcho(false);
    eng::Engine engine;
    std::vector<float> values;
    startLevelMix(values);
    for (int i = 0; i < 10; ++i) engine.step();

    const auto before = bench::allocationCount();
    long long frames = 0;
    for (auto _ : state) {
        engine.step();
        ++frames;
    }
    reportAllocations(state, before, frames);
}
BENCHMARK(BM_FrameWith10000Tweens)->Unit(benchmark::kMicrosecond);

// Tweens ending and starting every frame, as hit markers do: 200 short scale tweens with a
// completion callback begin each frame beside the 10,000 running ones, and as many end.
void BM_ChurnOf200TweensPerFrame(benchmark::State& state) {
    eng::Log::setEcho(false);
    eng::Engine engine;
    std::vector<float> values;
    startLevelMix(values);
    std::vector<eng::Transform*> markers;
    for (int i = 0; i < 200; ++i) markers.push_back(&eng::GameObject::create("marker")->transform());
    int completed = 0;
    auto frame = [&] {
        for (eng::Transform* m : markers) {
            eng::Tweens::scale(*m, 0.7f, kFrame * 0.5f).onComplete([&completed] { ++completed; });
        }
        engine.step();
    };
    for (int i = 0; i < 10; ++i) frame();  // the free list and the order list have grown to size

    const auto before = bench::allocationCount();
    long long frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    reportAllocations(state, before, frames);
    benchmark::DoNotOptimize(completed);
}
BENCHMARK(BM_ChurnOf200TweensPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
