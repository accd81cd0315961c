// platform/core/Clock: real and scaled frame time, the game-time scale and the fixed-step accumulator.
// Owns the numbers; Engine advances it once per frame and drains fixed steps from it.
// With fixed frames (headless, or a window playing a recording) a frame is exactly 1/60 s of real
// time; otherwise it is measured, capped at 1/3 s.
// Pausing and slow motion are the game's choice of scale, not the clock's.
#pragma once

#include <chrono>

namespace eng {

class Clock {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kMaxFrame = 1.0f / 3.0f;
    static constexpr float kHeadlessFrame = 1.0f / 60.0f;

    explicit Clock(bool fixedFrames) : fixedFrames_(fixedFrames), last_(std::chrono::steady_clock::now()) {}

    void advance();
    bool takeFixedStep();

    float deltaTime() const { return inFixedStep_ ? kFixedStep : delta_; }
    float unscaledDeltaTime() const { return unscaledDelta_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0.0f ? 0.0f : s; }
    long long frameCount() const { return frame_; }
    int targetFrameRate = -1;
    bool fixedFrames() const { return fixedFrames_; }

    void setInFixedStep(bool in) { inFixedStep_ = in; }

private:
    bool fixedFrames_;
    std::chrono::steady_clock::time_point last_;
    float delta_ = 0.0f;
    float unscaledDelta_ = 0.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double accumulator_ = 0.0;
    float timeScale_ = 1.0f;
    long long frame_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace eng
