#include "platform/core/Clock.h"

#include <algorithm>

namespace eng {

void Clock::advance() {
    float real = kHeadlessFrame;
    if (!fixedFrames_) {
        const auto now = std::chrono::steady_clock::now();
        real = std::chrono::duration<float>(now - last_).count();
        last_ = now;
    }
    unscaledDelta_ = std::min(real, kMaxFrame);
    delta_ = unscaledDelta_ * timeScale_;
    unscaledTime_ += unscaledDelta_;
    time_ += delta_;
    accumulator_ += delta_;
    ++frame_;
}

bool Clock::takeFixedStep() {
    // A small tolerance keeps 1/60 s frames from drifting a step late through rounding.
    if (accumulator_ + 1e-7 < kFixedStep) return false;
    accumulator_ -= kFixedStep;
    return true;
}

}  // namespace eng
