#include "platform/core/Screen.h"

#include <gtest/gtest.h>

namespace {

// Phones are their own view; anything wider keeps the game in the widest phone's shape, full height.
TEST(Screen, TheViewIsTheScreenUpToTheWidestPhoneShape) {
    struct Case {
        int width, height, viewWidth;
    };
    const Case cases[] = {
        {1080, 2340, 1080},  // a tall phone
        {1080, 1920, 1080},  // 16:9, the widest phone
        {400, 800, 400},
        {1000, 1000, 562},  // square
        {1920, 1080, 607},  // landscape desktop
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        eng::Screen::setSize(c.width, c.height);
        EXPECT_EQ(eng::Screen::width(), c.viewWidth);
        EXPECT_EQ(eng::Screen::height(), c.height);
        EXPECT_EQ(eng::Screen::displayWidth(), c.width);
        EXPECT_EQ(eng::Screen::renderWidth(), c.viewWidth) << "the scene is drawn for the view";
    }
    eng::Screen::setSize(1080, 2340);
}

}  // namespace
