#include "platform/render/RenderScaler.h"

#include <algorithm>

namespace eng {

RenderScaler::RenderScaler(const RenderScaleTuning& tuning, float start)
    : tuning_(tuning), scale_(std::clamp(start, tuning.lowest, 1.0f)) {}

float RenderScaler::watch(const FrameTimes& frame, double periodMs) {
    if (periodMs <= 0.0) return scale_;
    ++frames_;
    if (frame.busyMs() > periodMs * tuning_.lateShare) ++late_;
    busyMs_ += frame.busyMs();
    // A software renderer finishes the scene's pixels when the picture is shown, so the present
    // counts with the scene: reckoning too much as growing only makes raising more careful.
    scaledMs_ += frame.sceneMs + frame.presentMs;
    // A window with enough late frames is judged at once: the stutter is not sat through to its end.
    if (frames_ >= tuning_.windowFrames || late_ >= tuning_.lateFrames) judgeWindow(periodMs);
    return scale_;
}

void RenderScaler::judgeWindow(double periodMs) {
    const double frames = static_cast<double>(frames_);
    const double busy = busyMs_ / frames;
    const double scaled = scaledMs_ / frames;
    const bool tooLate = late_ >= tuning_.lateFrames;
    const bool noneLate = late_ == 0;
    frames_ = late_ = 0;
    busyMs_ = scaledMs_ = 0.0;

    // The window's work had the scene been drawn at `share`: its pixels go with the square.
    auto workAt = [&](float share) {
        return busy - scaled + scaled * static_cast<double>(share * share) / static_cast<double>(scale_ * scale_);
    };
    if (tooLate) {
        roomyWindows_ = 0;
        // A step down at the least, and on down to where the window would have been on time: a
        // scene far too slow at the whole size is not stuttered through one step at a time.
        float lower = std::max(tuning_.lowest, scale_ - tuning_.step);
        while (lower > tuning_.lowest && workAt(lower) > periodMs * tuning_.lateShare) {
            lower = std::max(tuning_.lowest, lower - tuning_.step);
        }
        scale_ = lower;
        return;
    }
    if (scale_ >= 1.0f) return;
    const float larger = std::min(1.0f, scale_ + tuning_.step);
    if (!noneLate || workAt(larger) > periodMs * tuning_.roomShare) {
        roomyWindows_ = 0;
        return;
    }
    if (++roomyWindows_ < tuning_.roomWindows) return;
    roomyWindows_ = 0;
    scale_ = larger;
}

}  // namespace eng
