#include "platform/render/RenderScaler.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

namespace {

// Small windows keep the cases short; the shares are the game's own kind of numbers.
const eng::RenderScaleTuning kTuning{
    .lowest = 0.5f, .step = 0.1f, .windowFrames = 10, .lateShare = 0.95f, .lateFrames = 3, .roomShare = 0.75f, .roomWindows = 3};
constexpr double kPeriodMs = 16.0;

// A frame whose work is `busyMs`, `sceneShare` of it the scene pass.
eng::FrameTimes frame(double busyMs, double sceneShare = 0.8) {
    eng::FrameTimes f;
    f.sceneMs = busyMs * sceneShare;
    f.gameMs = busyMs - f.sceneMs;
    return f;
}

struct ScaleCase {
    const char* name;
    float start;
    std::vector<double> busyMs;  // one frame each, in order
    float after;
};

TEST(RenderScaler, LowersWhenAFewFramesOfAWindowRunLateAndRaisesOnlyWithRoomToSpare) {
    auto repeat = [](std::initializer_list<std::pair<int, double>> runs) {
        std::vector<double> frames;
        for (const auto& [count, ms] : runs) frames.insert(frames.end(), static_cast<size_t>(count), ms);
        return frames;
    };
    const ScaleCase cases[] = {
        // 20 ms, 16 of them the scene's: 4 + 16 x 0.64 = 14.2 ms fits in 95% of 16 at 0.8; 0.9 would not.
        {"the third late frame lowers at once, straight to where it would be on time", 1.0f,
         repeat({{3, 20.0}}), 0.8f},
        {"three late frames in a full window lower it a step", 1.0f, repeat({{7, 10.0}, {3, 17.0}}), 0.9f},
        {"each late stretch lowers again", 1.0f, repeat({{30, 20.0}}), 0.5f},
        {"never below the lowest", 0.6f, repeat({{50, 40.0}}), 0.5f},
        {"two late frames (a scene load) move nothing", 1.0f, repeat({{2, 60.0}, {8, 10.0}}), 1.0f},
        {"room for three windows raises one step", 0.7f, repeat({{30, 6.0}}), 0.8f},
        {"two windows of room are not enough", 0.7f, repeat({{20, 6.0}}), 0.7f},
        {"a late frame starts the count of room again", 0.7f, repeat({{20, 6.0}, {1, 20.0}, {19, 6.0}}), 0.7f},
        // 10 ms at 0.7 would be about 12.7 ms at 0.8: over three quarters of the period.
        {"work that would not fit at the larger size stays", 0.7f, repeat({{60, 10.0}}), 0.7f},
        {"never above the whole size", 1.0f, repeat({{60, 2.0}}), 1.0f},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        eng::RenderScaler scaler(kTuning, c.start);
        for (double ms : c.busyMs) scaler.watch(frame(ms), kPeriodMs);
        EXPECT_NEAR(scaler.scale(), c.after, 1e-4f);
    }
}

// Late at the whole size, roomy at the lowest: it goes to where the frames fit, and stays.
TEST(RenderScaler, SettlesWhereTheFramesFit) {
    eng::RenderScaler scaler(kTuning, 1.0f);
    float lowest = 1.0f;
    int moves = 0;
    float last = scaler.scale();
    for (int i = 0; i < 2000; ++i) {
        // 6 ms of game and UI, and a scene pass of 16 ms at the whole size that shrinks with its pixels.
        const double s = scaler.scale();
        eng::FrameTimes f;
        f.gameMs = 6.0;
        f.sceneMs = 16.0 * s * s;
        scaler.watch(f, kPeriodMs);
        lowest = std::min(lowest, scaler.scale());
        if (scaler.scale() != last) ++moves;
        last = scaler.scale();
    }
    EXPECT_NEAR(scaler.scale(), 0.7f, 1e-4f) << "6 + 16 x 0.49 = 13.8 ms fits; 6 + 16 x 0.64 = 16.2 ms does not";
    EXPECT_NEAR(lowest, 0.7f, 1e-4f) << "it never went lower than it had to";
    EXPECT_EQ(moves, 1) << "straight there";
}

}  // namespace
