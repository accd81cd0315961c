#include "platform/canvas/StatsOverlay.h"

#include <gtest/gtest.h>

#include "platform/core/Screen.h"

namespace {

eng::FrameTimes frame(double game, double scene, double ui, double present, double wait) {
    return {.frame = 0, .gameMs = game, .sceneMs = scene, .uiMs = ui, .presentMs = present, .waitMs = wait};
}

// Half a second of 20 ms frames reads 50 fps with the average of each part; the next half second's
// figures replace them, not add to them.
TEST(StatsOverlay, ShowsTheAveragesOfHalfASecondOfFrames) {
    eng::StatsOverlay overlay;
    for (int i = 0; i < 24; ++i) overlay.watch(frame(1.0, 12.0, 2.0, 3.0, 2.0), 0.8f);
    EXPECT_EQ(overlay.text(), "") << "480 ms watched: not yet half a second";
    overlay.watch(frame(1.0, 12.0, 2.0, 3.0, 2.0), 0.8f);
    EXPECT_EQ(overlay.text(), "50 fps  20.0 ms  scale 0.80\ngame 1.0  scene 12.0  ui 2.0\npresent 3.0  wait 2.0");

    for (int i = 0; i < 50; ++i) overlay.watch(frame(0.5, 4.0, 1.5, 1.0, 3.0), 1.0f);
    EXPECT_EQ(overlay.text(), "100 fps  10.0 ms  scale 1.00\ngame 0.5  scene 4.0  ui 1.5\npresent 1.0  wait 3.0");
}

// Its glyphs stand over the view's top-left corner, on a dark ground, whatever the view's size.
TEST(StatsOverlay, DrawsItsTextInTheTopLeftCorner) {
    eng::Screen::setSize(1080, 2340);
    eng::StatsOverlay overlay;
    eng::UiBatch batch;
    overlay.appendQuads(batch);
    EXPECT_TRUE(batch.quads().empty()) << "nothing to show before the first figures";

    for (int i = 0; i < 30; ++i) overlay.watch(frame(1.0, 12.0, 2.0, 3.0, 2.0), 1.0f);
    overlay.appendQuads(batch);
    ASSERT_GT(batch.quads().size(), 40u) << "a ground and a glyph for each character but spaces";
    const eng::UiQuad& ground = batch.quads().front();
    EXPECT_EQ(ground.image, nullptr);
    EXPECT_LT(ground.corners[0].x, 60.0f);
    EXPECT_GT(ground.corners[2].y, 2340.0f - 60.0f);
    for (size_t i = 1; i < batch.quads().size(); ++i) {
        const eng::UiQuad& glyph = batch.quads()[i];
        EXPECT_NE(glyph.image, nullptr);
        EXPECT_GE(glyph.corners[0].x, ground.corners[0].x);
        EXPECT_GE(glyph.corners[0].y, ground.corners[0].y);
        EXPECT_LE(glyph.corners[2].x, ground.corners[2].x);
        EXPECT_LE(glyph.corners[2].y, ground.corners[2].y);
    }
    EXPECT_LT(ground.corners[2].x, 1080.0f * 0.75f) << "it keeps to a corner";
}

}  // namespace
