// content/RenderTuning: how the window trades the 3-D scene's sharpness for a steady frame rate.
// Owns the one row the renderer's automatic render scale follows; the UI is never scaled.
// Read by the program when it opens the window (not headless: nothing is drawn there).
// Measuring the frames and moving the scale is the renderer's.
#pragma once

#include "platform/render/RenderScaler.h"

namespace content::tuning {

inline eng::RenderScaleTuning renderScale() {
    return {
        // Half the size each way is a quarter of the pixels: soft, still easy to aim at.
        .lowest = 0.5f,
        .step = 0.1f,
        // Half a second at 60 frames a second: a scene load's one long frame moves nothing.
        .windowFrames = 30,
        .lateShare = 0.95f,
        // Three late frames in half a second stutter; a scene load's one long frame moves nothing.
        .lateFrames = 3,
        // The gap up to lateShare keeps a raise from turning straight into a lowering.
        .roomShare = 0.75f,
        // Two seconds of room before it sharpens again.
        .roomWindows = 4,
    };
}

}  // namespace content::tuning
