/*
 * Checks how a fixed-shape screen is fitted into a window of another shape, and how window
 * positions are turned back into pixels of that screen. The fit yields one scale and an offset,
 * and the conversion uses both.
 */
#include "platform/render/Letterbox.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char* name;
    glm::vec2 window;
    glm::vec2 offset;  // of the shown screen, from the window's bottom-left
    float scale;
};

// The 1080 x 2340 phone screen in windows of several shapes.
TEST(Letterbox, FitsTheScreenCentredWithBarsOnTheLongSides) {
    const glm::vec2 screen{1080, 2340};
    // The smaller of the two ratios is the scale. For 1000 x 1170 they are 0.93 and 0.5, so the
    // picture is 540 wide and each bar is (1000 - 540) / 2 = 230.
    const FitCase cases[] = {
        {"same shape, half size", {540, 1170}, {0, 0}, 0.5f},
        {"wide window: bars left and right", {1000, 1170}, {230, 0}, 0.5f},
        {"tall window: bars top and bottom", {540, 1370}, {0, 100}, 0.5f},
        {"square window", {936, 936}, {252, 0}, 0.4f},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const eng::Letterbox box = eng::Letterbox::fit(c.window, screen);
        EXPECT_NEAR(box.scale, c.scale, 1e-5f);
        EXPECT_NEAR(box.offset.x, c.offset.x, 1e-3f);
        EXPECT_NEAR(box.offset.y, c.offset.y, 1e-3f);
    }
}

// Window systems count from the top-left; the game's pointer from the screen's bottom-left.
TEST(Letterbox, TurnsWindowPositionsIntoVirtualScreenPixels) {
    const eng::Letterbox box = eng::Letterbox::fit({1000, 1170}, {1080, 2340});
    struct Case {
        const char* name;
        glm::vec2 window;
        glm::vec2 screen;
    };
    const Case cases[] = {
        {"top-left of the picture", {230, 0}, {0, 2340}},
        {"bottom-right of the picture", {770, 1170}, {1080, 0}},
        {"middle", {500, 585}, {540, 1170}},
        {"on the left bar: outside, not clamped", {130, 585}, {-200, 1170}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window's height is needed to flip y. The middle gives (500 - 230) / 0.5 = 540 and
        // (1170 - 585) / 0.5 = 1170; on the bar, (130 - 230) / 0.5 = -200.
        const glm::vec2 p = box.toScreen(c.window, 1170.0f);
        EXPECT_NEAR(p.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(p.y, c.screen.y, 1e-3f);
    }
}

}  // namespace
