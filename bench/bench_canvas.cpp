// Canvas and audio figures: collecting a HUD-sized canvas into the UI batch each frame (steady
// texts, fills moving), laying a changed label out again, a tap's hit test over that HUD, and one
// audio callback mixing every voice; heap allocations per frame for each.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "platform/audio/AudioMixer.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Sprite.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/UiBatch.h"

namespace {

// Times four jobs in isolation: gathering UI quads, measuring a label whose text changes, finding
// the button under a point, and mixing sound. The first three each build a Hud, which brings up an
// engine and fills it with objects, and then work on that scene; the mixing one needs no engine.
// Where allocations are reported, the count is read after the setup and warm-up and again after
// the loop, so one-off work stays out of the per-frame figure. The batch and the mixer are shared
// instances that outlive a single benchmark.
constexpr int kPanels = 40;  // each: a sliced backdrop, a filled bar, a radial timer, an icon, two labels

// The caller takes the starting count just before its loop. The number of frames must not be zero,
// since it is the divisor.
void reportAllocations(benchmark::State& state, std::uint64_t before, long long frames) {
    state.counters["allocs/frame"] =
        static_cast<double>(bench::allocationCount() - before) / static_cast<double>(frames);
}

// The engine is a member, so it exists before the constructor body creates objects. The sprite
// takes the address of the atlas member, so a Hud must stay where it was built. The 40 panels give
// 160 images and 80 labels.
struct Hud {
    Hud() {
        eng::Log::setEcho(false);
        atlas.width = atlas.height = 256;
        atlas.rgba.assign(256 * 256 * 4, 255);
        const eng::Sprite sprite{&atlas, {0, 0}, {128, 64}, {20, 20, 20, 20}};
        eng::GameObject* root = eng::GameObject::create("Canvas");
        root->addComponent<eng::RectTransform>();
        root->addComponent<eng::Canvas>();
        root->addComponent<eng::CanvasScaler>();
        for (int i = 0; i < kPanels; ++i) {
            // Four columns by ten rows, centred on the parent. Integer division picks the row:
            // panel 7 is column 3, row 1, so it sits at (375, -700).
            const glm::vec2 at{static_cast<float>(i % 4) * 250 - 375, static_cast<float>(i / 4) * 200 - 900};
            eng::UIImage* back = image("Panel", &root->transform(), at, {240, 180}, sprite);
            back->type = eng::UIImage::Type::Sliced;
            back->gameObject().addComponent<eng::Button>();
            eng::UIImage* bar = image("Bar", &back->transform(), {0, -60}, {200, 30}, sprite);
            bar->type = eng::UIImage::Type::Filled;
            fills.push_back(bar);
            eng::UIImage* timer = image("Timer", &back->transform(), {80, 40}, {60, 60}, sprite);
            timer->type = eng::UIImage::Type::Filled;
            timer->fillMethod = eng::UIImage::FillMethod::Radial360;
            fills.push_back(timer);
            image("Icon", &back->transform(), {-80, 40}, {60, 60}, sprite)->preserveAspect = true;
            label(&back->transform(), {0, 40}, "Mission " + std::to_string(i + 1));
            label(&back->transform(), {0, 0}, std::to_string(37 * i) + " Kills");
        }
    }

    // Returns the new image so that the caller can set its type or fill on it afterwards.
    eng::UIImage* image(const char* name, eng::Transform* parent, glm::vec2 at, glm::vec2 size, const eng::Sprite& sprite) {
        eng::GameObject* o = eng::GameObject::create(name, parent);
        auto* rt = o->addComponent<eng::RectTransform>();
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(at);
        auto* img = o->addComponent<eng::UIImage>();
        img->sprite = sprite;
        return img;
    }

    eng::Text* label(eng::Transform* parent, glm::vec2 at, const std::string& string) {
        eng::GameObject* o = eng::GameObject::create("Label", parent);
        auto* rt = o->addComponent<eng::RectTransform>();
        rt->setSizeDelta({200, 40});
        rt->setAnchoredPosition(at);
        auto* text = o->addComponent<eng::Text>();
        text->setFontSize(32);
        text->setEffect(eng::Text::Effect::Outline, {0, 0, 0, 1}, {2, 2});
        text->setText(string);
        return text;
    }

    eng::Engine engine;
    eng::Image atlas;
    // Two images a panel, the bar and the timer, 80 in all. The pointers are not owned here.
    std::vector<eng::UIImage*> fills;
};

void BM_CollectHud(benchmark::State& state) {
    Hud hud;
    eng::UiBatch& batch = eng::UiBatch::instance();
    batch.collect();  // first frame: glyphs drawn, lists sized
    float fill = 0;
    const std::uint64_t before = bench::allocationCount();
    long long frames = 0;
    for (auto _ : state) {
        // The test comes before the addition, so fill climbs to about 1.01 before it drops back to
        // 0. Every fill therefore changes on each frame.
        fill = fill > 1 ? 0 : fill + 0.01f;
        for (eng::UIImage* image : hud.fills) image->fillAmount = fill;
        batch.collect();
        benchmark::DoNotOptimize(batch.quads().data());
        ++frames;
    }
    reportAllocations(state, before, frames);
    state.counters["quads"] = static_cast<double>(batch.quads().size());
}
BENCHMARK(BM_CollectHud)->Unit(benchmark::kMicrosecond);

void BM_RelayoutChangedLabel(benchmark::State& state) {
    Hud hud;
    eng::GameObject* o = eng::GameObject::create("Counter");
    auto* rt = o->addComponent<eng::RectTransform>();
    rt->setSizeDelta({400, 60});
    auto* text = o->addComponent<eng::Text>();
    text->setFontSize(40);
    int n = 0;
    for (auto _ : state) {
        // The text runs from %0 to %99 and round again, so it always differs from the one before
        // and no pass sets the same string twice running.
        text->setText("%" + std::to_string(n++ % 100));
        benchmark::DoNotOptimize(text->preferredSize());
    }
}
BENCHMARK(BM_RelayoutChangedLabel)->Unit(benchmark::kMicrosecond);

void BM_TapHitTest(benchmark::State& state) {
    Hud hud;
    eng::UiBatch::instance().collect();
    const std::uint64_t before = bench::allocationCount();
    long long frames = 0;
    float x = 0;
    for (auto _ : state) {
        // The point moves 7 units a pass, up to 1085 and then back to 0, so the lookups cover hits
        // at different places along one row.
        x = x > 1080 ? 0 : x + 7;
        benchmark::DoNotOptimize(eng::EventSystem::buttonAt({x, 1170}));
        ++frames;
    }
    reportAllocations(state, before, frames);
}
BENCHMARK(BM_TapHitTest)->Unit(benchmark::kMicrosecond);

void BM_MixEveryVoice(benchmark::State& state) {
    eng::AudioMixer& mixer = eng::AudioMixer::instance();
    mixer.reset();
    mixer.setDeviceRunning(true);  // as with a window: plays are heard, not recorded
    const eng::AudioClip clip("tone", 44100, std::vector<float>(44100 * 4, 0.01f));
    int owner = 0;
    for (int i = 0; i < eng::AudioMixer::kVoiceCount; ++i) mixer.play(clip, &owner, "bench", 1, 1, false, true);
    // Room for 1,024 frames of two channels, allocated here so that it is not counted.
    std::vector<float> out(1024 * 2);
    const std::uint64_t before = bench::allocationCount();
    long long calls = 0;
    for (auto _ : state) {
        // The output rate differs from the clip's 44,100. At 48,000 a second, 1,024 frames last
        // about 21.3 ms, the time one such callback has.
        mixer.mix(out.data(), 1024, 2, 48000);
        benchmark::DoNotOptimize(out.data());
        ++calls;
    }
    reportAllocations(state, before, calls);
    mixer.setDeviceRunning(false);
    // Clears the shared mixer while the clip and owner its voices were started with are still
    // alive.
    mixer.reset();
}
BENCHMARK(BM_MixEveryVoice)->Unit(benchmark::kMicrosecond);

}  // namespace

// Defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
