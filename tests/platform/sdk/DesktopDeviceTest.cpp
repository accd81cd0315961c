/*
 * Checks which links the desktop device accepts, and what it reports for clock, screen and
 * platform. The link rule is a static function tested by table, while the other tests build a
 * device on the engine fixture because they depend on engine time or the shared screen.
 */
#include "platform/sdk/DesktopDevice.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/Screen.h"

namespace {

struct UrlCase {
    const char* url;
    bool acceptable;
};

// The rows with a space and a line feed carry permitted schemes, so the scheme alone does not
// decide.
const UrlCase kUrls[] = {
    {"market://details?id=com.nuvoro.deckgun", true},
    {"https://example.org/deckgun", true},
    {"http://example.org", true},
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"market://details?id=x; rm -rf ~", false},
    {"https://example.org/\n--help", false},
    {"", false},
};

TEST(DesktopDevice, OnlyWebAndStoreLinksWithoutSpacesOrControlsAreHandedOn) {
    for (const UrlCase& c : kUrls) EXPECT_EQ(eng::DesktopDevice::acceptable(c.url), c.acceptable) << c.url;
}

class DesktopDeviceTest : public test::EngineFixture {};

TEST_F(DesktopDeviceTest, HeadlessItDeclinesEveryLink) {
    eng::DesktopDevice device(false, "com.nuvoro.deckgun");
    // This link passes acceptable(), so the refusal here comes from the device being headless.
    EXPECT_FALSE(device.openUrl("market://details?id=com.nuvoro.deckgun"));
    EXPECT_FALSE(device.openUrl("file:///etc/passwd"));
}

TEST_F(DesktopDeviceTest, ItsClockRunsWithTheEngineNotTheMachine) {
    eng::DesktopDevice device(true, "id");
    double start = device.unixTimeSeconds();
    EXPECT_GT(start, 1.6e9);
    // 600 steps make 10 seconds, so one step is 1/60 s.
    step(600);
    EXPECT_NEAR(device.unixTimeSeconds() - start, 10.0, 1e-6);
}

TEST_F(DesktopDeviceTest, TheScreenIsTheVirtualScreen) {
    eng::Screen::setSize(1125, 2436);
    eng::Screen::setDpi(326.0f);
    eng::DesktopDevice device(false, "id");
    EXPECT_EQ(device.screenWidth(), 1125);
    EXPECT_EQ(device.screenHeight(), 2436);
    EXPECT_EQ(device.dpi(), 326.0f);
    EXPECT_EQ(device.platform(), "desktop");
    // Screen is set through static calls, so the test does not leave its own 1125 by 2436 behind.
    eng::Screen::setSize(1080, 2340);
    eng::Screen::setDpi(420.0f);
}

}  // namespace
