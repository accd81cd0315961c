// platform/render/RenderScaler: picks how large the 3-D scene is drawn, as a share of its full size,
// from how long the window's frames take.
// Owns the share and the frames it has watched since it last moved; the renderer feeds it one
// frame's times after each frame and draws the next scene at the share it answers.
// Frames are judged a window at a time: it lowers when a few of one ran late (as far as the window's
// work says it must, a step at the least) and raises one step
// once several windows in a row would still have fitted at the larger size (the gap between the
// two is the hysteresis that keeps it from see-sawing). Headless nothing is drawn, so nothing scales.
#pragma once

#include "platform/core/FrameTimes.h"

namespace eng {

struct RenderScaleTuning {
    float lowest;         // the softest the scene is drawn, as a share of its full size
    float step;           // how far one move goes
    int windowFrames;     // frames judged together
    float lateShare;      // a frame whose work exceeds this share of the frame's period is late
    int lateFrames;       // late frames in a window that lower the share
    float roomShare;      // raise when a window's work, grown to the larger size, fits in this share
    int roomWindows;      // windows in a row with that room before raising
};

class RenderScaler {
public:
    RenderScaler(const RenderScaleTuning& tuning, float start);

    // One frame's times at a frame period of `periodMs`; answers the share to draw the next frame at.
    float watch(const FrameTimes& frame, double periodMs);
    float scale() const { return scale_; }

private:
    void judgeWindow(double periodMs);

    RenderScaleTuning tuning_;
    float scale_;
    int frames_ = 0;
    int late_ = 0;
    double busyMs_ = 0.0;
    double scaledMs_ = 0.0;  // the part of the work that grows with the scene's pixels
    int roomyWindows_ = 0;
};

}  // namespace eng
