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
    if (frames_ >= tuning_.windowFrames) judgeWindow(periodMs);
    return scale_;
}

void RenderScaler::judgeWindow(double periodMs) {
    const double frames = static_cast<double>(frames_);
    const double busy = busyMs_ / frames;
    const double scaled = scaledMs_ / frames;
    const bool mostlyLate = late_ * 2 > frames_;
    const bool noneLate = late_ == 0;
    frames_ = late_ = 0;
    busyMs_ = scaledMs_ = 0.0;

    if (mostlyLate) {
        roomyWindows_ = 0;
        scale_ = std::max(tuning_.lowest, scale_ - tuning_.step);
        return;
    }
    if (scale_ >= 1.0f) return;
    const float larger = std::min(1.0f, scale_ + tuning_.step);
    const double growth = static_cast<double>(larger * larger) / static_cast<double>(scale_ * scale_);
    const double atLarger = busy - scaled + scaled * growth;
    if (!noneLate || atLarger > periodMs * tuning_.roomShare) {
        roomyWindows_ = 0;
        return;
    }
    if (++roomyWindows_ < tuning_.roomWindows) return;
    roomyWindows_ = 0;
    scale_ = larger;
}

}  // namespace eng
