// platform/core/FramePacer: keeps a window's frames to a target rate by sleeping out each frame's rest.
// Owns the deadline of the frame in hand; the renderer asks it once per frame, after the swap.
// A frame that ran late starts the next one at once. Up to one period of its lateness is made up by
// the frames after it sleeping that much less, so a lone slow frame costs the second no frame; a
// longer stall restarts the deadline from now and is not caught up by rushing.
#pragma once

#include <chrono>
#include <optional>

namespace eng {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // When to wake for a frame ending at `now` at `framesPerSecond`; none when the frame is late.
    std::optional<Clock::time_point> wakeAt(Clock::time_point now, int framesPerSecond);

private:
    Clock::time_point deadline_{};
};

}  // namespace eng
