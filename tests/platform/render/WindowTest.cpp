#include "platform/render/Window.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "EngineFixture.h"
#include "platform/core/Screen.h"
#include "platform/render/Renderer.h"

namespace {

// The window as the person at it sees it: SDL events in, pointer and keys out, close to quit.
// Runs in a hidden window one tenth of the phone screen, so window points are easy to check.
class WindowTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Screen::setSize(1080, 2340);
        eng::Screen::setResolution(180, 390);
        if (!open()) GTEST_SKIP() << "no window or OpenGL 3.3 core here";
    }
    bool open() {
        if (!eng::openWindow(*engine, {.width = 108, .height = 234, .hidden = true})) return false;
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        return true;
    }
    void TearDown() override {
        eng::Screen::setResolution(0, 0);
        EngineFixture::TearDown();
    }

    static void pushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    static void pushKey(Uint32 type, SDL_Scancode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        SDL_PushEvent(&e);
    }
};

TEST_F(WindowTest, TheMouseIsThePrimaryPointerInVirtualScreenPixels) {
    pushMouse(SDL_MOUSEBUTTONDOWN, 54, 117);
    step();
    EXPECT_TRUE(engine->input().pointerDown());
    EXPECT_NEAR(engine->input().pointerPosition().x, 540.0f, 0.01f);
    EXPECT_NEAR(engine->input().pointerPosition().y, 1170.0f, 0.01f);

    pushMouse(SDL_MOUSEMOTION, 10, 20);  // near the top-left corner: y counts from the bottom
    step();
    EXPECT_TRUE(engine->input().pointerHeld());
    EXPECT_NEAR(engine->input().pointerPosition().x, 100.0f, 0.01f);
    EXPECT_NEAR(engine->input().pointerPosition().y, 2140.0f, 0.01f);

    pushMouse(SDL_MOUSEBUTTONUP, 10, 20);
    step();
    EXPECT_TRUE(engine->input().pointerUp());
}

TEST_F(WindowTest, ArrowsAndADMoveTheHorizontalAxis) {
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_A);
    step();
    EXPECT_EQ(engine->input().getAxisRaw("Horizontal"), -1.0f);
    pushKey(SDL_KEYUP, SDL_SCANCODE_A);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_RIGHT);
    step();
    EXPECT_EQ(engine->input().getAxisRaw("Horizontal"), 1.0f);
    EXPECT_FALSE(engine->quitRequested());
}

struct QuitCase {
    const char* name;
    Uint32 type;
    SDL_Scancode key;
};
const QuitCase kQuits[] = {
    {"the close button", SDL_QUIT, SDL_SCANCODE_UNKNOWN},
    {"Escape", SDL_KEYDOWN, SDL_SCANCODE_ESCAPE},
};

TEST_F(WindowTest, ClosingTheWindowOrEscapeEndsTheGame) {
    for (const QuitCase& c : kQuits) {
        SCOPED_TRACE(c.name);
        // A fresh engine and window for each: one that has not been asked to quit.
        engine.reset();
        engine = std::make_unique<eng::Engine>();
        ASSERT_TRUE(open());
        if (c.type == SDL_QUIT) {
            SDL_Event e{};
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
        } else {
            pushKey(c.type, c.key);
        }
        engine->run(100);
        EXPECT_TRUE(engine->quitRequested());
        EXPECT_EQ(engine->clock().frameCount(), 1) << "the frame that saw it is the last";
    }
}

}  // namespace

namespace {

// F11 goes full screen and back; the size a next run opens at stays the window's, not the display's.
TEST_F(WindowTest, F11TogglesFullScreenAndKeepsTheWindowedSize) {
    auto& window = dynamic_cast<eng::Renderer&>(*engine->renderer()).window();
    const glm::ivec2 windowed = window.size();
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_F11);
    pushKey(SDL_KEYUP, SDL_SCANCODE_F11);
    engine->step();
    EXPECT_TRUE(window.fullScreen());
    EXPECT_EQ(window.windowedSize(), windowed);
    EXPECT_FALSE(engine->quitRequested());
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_F11);
    engine->step();
    EXPECT_FALSE(window.fullScreen());
}

// F3 shows the frame statistics and hides them again; a drawn frame's split has its scene pass.
TEST_F(WindowTest, F3TogglesTheStatisticsOfFramesTheRendererTimes) {
    auto& window = dynamic_cast<eng::Renderer&>(*engine->renderer()).window();
    EXPECT_FALSE(window.statsShown());
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_F3);
    pushKey(SDL_KEYUP, SDL_SCANCODE_F3);
    engine->step();
    EXPECT_TRUE(window.statsShown());
    EXPECT_GT(engine->frameTimes().sceneMs, 0.0);
    EXPECT_GT(engine->frameTimes().presentMs, 0.0);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_F3);
    engine->step();
    EXPECT_FALSE(window.statsShown());
}

}  // namespace
