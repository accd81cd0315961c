#include "platform/core/FrameTimes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"

namespace {

// An update that takes its time, as a busy battle's do.
class Slow : public eng::Component {
protected:
    void update() override { std::this_thread::sleep_for(std::chrono::milliseconds(3)); }
};

// A renderer that says what it spent, the way the window's does.
class TimedRender : public eng::RenderSystem {
public:
    void render() override {
        eng::FrameTimes& times = eng::Engine::current().frameTimes();
        times.sceneMs = 5.0;
        times.waitMs = 1.0;
    }
};

class FrameTimesTest : public test::EngineFixture {};

// Each frame is reported once, after its render, with the game's steps timed and the renderer's parts
// as it set them; the next frame starts from nothing.
TEST_F(FrameTimesTest, EachFrameIsReportedOnceWithTheGameAndTheRenderersParts) {
    std::vector<eng::FrameTimes> seen;
    engine->setFrameWatcher([&](const eng::FrameTimes& frame) { seen.push_back(frame); });
    eng::GameObject::create("Busy")->addComponent<Slow>();
    engine->setRenderer(std::make_unique<TimedRender>());
    step(3);
    ASSERT_EQ(seen.size(), 3u);
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].frame, static_cast<long long>(i + 1));
        EXPECT_EQ(seen[i].sceneMs, 5.0);
        EXPECT_EQ(seen[i].waitMs, 1.0);
        EXPECT_EQ(seen[i].busyMs(), seen[i].gameMs + 5.0);
        EXPECT_EQ(seen[i].totalMs(), seen[i].gameMs + 6.0);
    }
    EXPECT_GE(seen[1].gameMs, 3.0) << "the update's sleep is the game's time";
    EXPECT_LT(seen[1].gameMs, 1000.0);

    engine->setRenderer(nullptr);
    step();
    EXPECT_EQ(seen.back().sceneMs, 0.0) << "headless, nothing of a render is left over";
}

}  // namespace
