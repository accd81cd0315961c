#include "platform/sdk/Sdk.h"

#include <gtest/gtest.h>

#include "platform/sdk/AdSimulator.h"
#include "platform/sdk/RecordingSdk.h"
#include "platform/sdk/RemoteSettings.h"
#include "tests/platform/storage/TempFolder.h"

namespace {

using eng::test::TempFolder;

class SdkTest : public ::testing::Test {
protected:
    // Without this the services and settings one test installed would still answer in the next.
    void TearDown() override {
        eng::Sdk::reset();
        eng::RemoteSettings::resetCurrent();
    }
};

TEST_F(SdkTest, UntilTheAppChoosesTheDefaultStandInsWriteNothing) {
    TempFolder folder;
    // The current folder points at the temporary one, so a default log that did write its file
    // there would be caught below.
    eng::DataFolder::setCurrent(folder.dataFolder());
    eng::Sdk::reset();
    eng::Sdk::analytics().levelStarted(1, {});
    eng::Sdk::social().logAppEvent("StartLevel", std::nullopt, {{"fb_level", 1}});
    ASSERT_NE(eng::Sdk::analyticsLog(), nullptr);
    // One record came through analytics and one through social: both feed the same log.
    EXPECT_EQ(eng::Sdk::analyticsLog()->records().size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(folder / "analytics.jsonl"));
    EXPECT_EQ(eng::Sdk::device().platform(), "desktop");
    EXPECT_FALSE(eng::Sdk::device().isEditor());
}

TEST_F(SdkTest, TheDesktopStandInsFollowTheOptions) {
    TempFolder folder;
    TempFolder::writeBytes(folder / "remote.json", R"({"adTimeout":45})");
    eng::SdkOptions options;
    options.ads = eng::AdMode::NoFill;
    options.editor = true;
    options.packageIdentifier = "com.example.deckgun";
    options.remoteConfig = folder / "remote.json";
    eng::Sdk::useDesktop(options, folder.dataFolder());

    eng::Sdk::analytics().event("Shop_Opened", 4, {});
    eng::Sdk::social().logAppEvent("Shop", std::nullopt, {});
    std::string text = TempFolder::readBytes(folder / "analytics.jsonl");
    EXPECT_NE(text.find(R"("channel":"analytics","name":"Shop_Opened","level":4)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("channel":"app_event","name":"Shop","level":null)"), std::string::npos) << text;

    EXPECT_TRUE(eng::Sdk::device().isEditor());
    EXPECT_EQ(eng::Sdk::device().packageIdentifier(), "com.example.deckgun");
    EXPECT_FALSE(eng::Sdk::ads().isRewardedVideoAvailable()) << "nofill";
    ASSERT_NE(eng::RemoteSettings::current().find("adTimeout"), nullptr);
    EXPECT_EQ(*eng::RemoteSettings::current().find("adTimeout"), 45);
}

TEST_F(SdkTest, RecordingStandInsServeWhileTheyLiveAndThrowWhenTold) {
    {
        eng::RecordingSdk sdk;
        // The cast turns the recorder's address into that of its AdService base, the type ads()
        // hands out.
        EXPECT_EQ(&eng::Sdk::ads(), static_cast<eng::AdService*>(&sdk.ads));
        EXPECT_EQ(eng::Sdk::analyticsLog(), nullptr);
        sdk.haptics.throwOn("play");
        EXPECT_THROW(eng::Sdk::haptics().play(eng::HapticKind::Success), std::runtime_error);
        sdk.haptics.stopThrowing();
        eng::Sdk::haptics().play(eng::HapticKind::Success);
        // A call is counted before it throws, so count says 2 while played holds only the one that
        // went through.
        EXPECT_EQ(sdk.haptics.count("play"), 2);
        EXPECT_EQ(sdk.haptics.played.size(), 1u) << "the call that threw played nothing";
    }
    // Leaving the block destroyed the recorder, and the services fall back to the default set.
    EXPECT_NE(dynamic_cast<eng::AdSimulator*>(&eng::Sdk::ads()), nullptr) << "back to the simulator";
}

}  // namespace
