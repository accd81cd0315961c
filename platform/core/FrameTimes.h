// platform/core/FrameTimes: where one frame's wall time went, in milliseconds.
// Owns the numbers only: the engine times the game's steps, the renderer the passes it runs.
// Filled in during the frame and complete when step() reports it, after the render.
// What to do with them (the stats overlay, the frame log) is whoever watches the engine's.
#pragma once

#include <chrono>

namespace eng {

struct FrameTimes {
    long long frame = 0;
    double gameMs = 0.0;     // input, fixed steps with physics, updates, tweens, calls, routines, destroys
    double sceneMs = 0.0;    // the 3-D pass into the off-screen target
    double uiMs = 0.0;       // collecting and drawing the UI
    double presentMs = 0.0;  // the scene shown in the window, and the swap
    double waitMs = 0.0;     // sleeping out the rest of the frame to keep its rate

    // The frame's work: what the pacer has to fit into a period.
    double busyMs() const { return gameMs + sceneMs + uiMs + presentMs; }
    double totalMs() const { return busyMs() + waitMs; }
};

// Milliseconds from `since` to now; moves `since` to now, so a pass's end is the next one's start.
inline double lapMs(std::chrono::steady_clock::time_point& since) {
    const auto now = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - since).count();
    since = now;
    return ms;
}

}  // namespace eng
