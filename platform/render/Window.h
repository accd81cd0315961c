// platform/render/Window: the desktop window with its OpenGL 3.3 core context, and its event pump.
// Owns the SDL window and the GL context (SDL's video part only: audio keeps its own).
// Opened once by the app (hidden for screenshots); its events are read at each frame's start, by Input.
// Drawing is the renderer's; turning window points into the game's pointer is done here, with Letterbox.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace eng {

class Engine;
class InputSource;
class LiveInput;

struct WindowOptions {
    std::string title = "Deck Gun";
    // Window size in points; zero picks the virtual screen's shape at most of the display's height.
    // A size larger than the display is brought within it, keeping its shape.
    int width = 0;
    int height = 0;
    bool hidden = false;
    bool fullScreen = false;
};

class Window {
public:
    // Null, with an error logged, when there is no display, no GL 3.3 core or no window.
    // Without a display SDL's offscreen driver is tried, which is enough for a hidden window.
    static std::unique_ptr<Window> open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    glm::ivec2 size() const;          // points, as pointer events are measured
    glm::ivec2 drawableSize() const;  // pixels
    void makeCurrent() const;
    void swap() const;
    void setSwapInterval(int interval) const;

    // Full screen at the display's own resolution, or back to the window it was; F11 toggles it.
    bool fullScreen() const;
    void setFullScreen(bool on);
    // The size in points the window has, or had before it went full screen: what a next run opens at.
    glm::ivec2 windowedSize() const;

    // The frame statistics over the game (--stats); F3 shows and hides them.
    bool statsShown() const { return statsShown_; }
    void setStatsShown(bool shown) { statsShown_ = shown; }

    // The source Input should poll: SDL's queue turned into pointer and key events in virtual-screen
    // pixels (origin bottom-left); the close button and Escape ask `engine` to quit, F11 toggles full
    // screen, F3 the statistics.
    std::unique_ptr<InputSource> makeInputSource(Engine& engine);
    // Reads everything SDL has queued now into `live`.
    void pumpEvents(LiveInput& live, Engine& engine);

private:
    Window(SDL_Window* window, void* context);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    long long touchFinger_ = -1;  // the finger that is the primary pointer, while one is down
    glm::ivec2 windowedSize_{0};  // kept while full screen
    bool statsShown_ = false;
};

}  // namespace eng
