/*
 * Checks the logger's gate and line format through a captured log: text comes out only while a hub
 * exists and its debug flag is on. Switching the flag off silences the next call, errors included.
 */
#include "services/Logger.h"

#include <gtest/gtest.h>

#include "tests/services/ServicesRig.h"

namespace {

using test::ServicesRig;

TEST(Logger, WritesItsPrefixOnceAndOnlyWhileDebugIsOn) {
    ServicesRig r;
    r.makeHub(false);
    Nuvoro::Logger::Log("ADS", "Interstitial SHOWN");
    Nuvoro::Logger::Log("SCALE FACTOR: 2.625");
    Nuvoro::Logger::Error("ADS", "showBanner: failed");
    r.hub->debug = false;
    Nuvoro::Logger::Log("ADS", "hidden");
    Nuvoro::Logger::Error("ADS", "hidden error");

    ASSERT_EQ(r.capture.lines().size(), 3u);
    EXPECT_EQ(r.capture.lines()[0].text, "[NVR-ADS] Interstitial SHOWN");
    EXPECT_EQ(r.capture.lines()[1].text, "[NVR] SCALE FACTOR: 2.625");
    // An error drops its tag: "ADS" gives "[NVR]" here, where Log gives "[NVR-ADS]".
    EXPECT_EQ(r.capture.lines()[2].text, "[NVR] showBanner: failed");
    EXPECT_EQ(r.capture.lines()[2].level, eng::LogLevel::Error);
}

TEST(Logger, WithoutAHubWritesNothing) {
    ServicesRig r;
    Nuvoro::Logger::Log("ADS", "text");
    Nuvoro::Logger::Error("ADS", "text");
    EXPECT_TRUE(r.capture.lines().empty());
}

}  // namespace
