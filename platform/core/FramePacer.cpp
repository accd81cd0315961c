/*
 * Moves a stored deadline on by one period per call and returns it, or nothing once it has passed.
 */
#include "platform/core/FramePacer.h"

namespace eng {

std::optional<FramePacer::Clock::time_point> FramePacer::wakeAt(Clock::time_point now, int framesPerSecond) {
    if (framesPerSecond <= 0) return std::nullopt;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    deadline_ += period;
    if (deadline_ <= now) {
        // At 100 frames a second, being 4 ms late keeps the deadline; 10 ms or more resets it.
        if (now - deadline_ >= period) deadline_ = now;
        return std::nullopt;
    }
    return deadline_;
}

}  // namespace eng
