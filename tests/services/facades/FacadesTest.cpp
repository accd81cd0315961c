#include <gtest/gtest.h>

#include <vector>

#include "game/progress/Settings.h"
#include "services/facades/Gravelin.h"
#include "services/facades/Haptics.h"
#include "services/facades/KVAdvertisementManager.h"
#include "services/facades/ServiceGuard.h"
#include "services/facades/SocialSDK.h"
#include "tests/services/ServicesRig.h"

namespace {

using test::ServicesRig;

TEST(Facades, AnalyticsAndAppEventsGoThroughWithTheirNamesLevelsAndParameters) {
    ServicesRig r;
    Gravelin::LevelStarted(3);
    Gravelin::LevelCompleted(3);
    Gravelin::LevelFailed(4);
    Gravelin::Event("Enemy_Died", 4);
    SocialSDK::LogAppEvent("StartLevel", {{"fb_level", 3}});
    SocialSDK::LogAppEvent("ShopSelect", {{"Type", "GUN"}, {"Id", 2}});
    SocialSDK::LogAppEvent("Claimx3");

    ASSERT_EQ(r.sdk.analytics.records.size(), 4u);
    // These two arrays run parallel to the four analytics calls above: index 2 pairs LevelFailed
    // with level 4.
    const char* names[] = {"LevelStarted", "LevelCompleted", "LevelFailed", "Enemy_Died"};
    const int levels[] = {3, 3, 4, 4};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(r.sdk.analytics.records[i].name, names[i]);
        EXPECT_EQ(r.sdk.analytics.records[i].level, levels[i]);
        EXPECT_TRUE(r.sdk.analytics.records[i].parameters.empty());
    }
    ASSERT_EQ(r.sdk.social.records.size(), 3u);
    EXPECT_EQ(r.sdk.social.records[0].name, "StartLevel");
    // The outer parentheses keep the macro from taking commas inside the braces as separators
    // between its own arguments.
    EXPECT_EQ(r.sdk.social.records[0].parameters, (eng::EventParameters{{"fb_level", 3}}));
    EXPECT_EQ(r.sdk.social.records[1].parameters, (eng::EventParameters{{"Type", "GUN"}, {"Id", 2}}));
    EXPECT_TRUE(r.sdk.social.records[2].parameters.empty());
    // None of the calls gives a value to sum, so it must arrive as absent and not as zero.
    for (const auto& value : r.sdk.social.valuesToSum) EXPECT_FALSE(value.has_value());
}

TEST(Facades, FailuresReachTheCallerWhoseGuardDecidesWhatIsSkipped) {
    ServicesRig r;
    r.sdk.analytics.throwOn("levelStarted");
    EXPECT_THROW(Gravelin::LevelStarted(1), std::runtime_error);

    // The level start's analytics and app event share one guard: the app event is skipped too.
    bool returned = ServiceGuard::Run("GameManager.StartGame", [] {
        Gravelin::LevelStarted(1);
        SocialSDK::LogAppEvent("StartLevel", {{"fb_level", 1}});
    });
    // Run reports the failure through its result and a log line led by the guard's name; the
    // exception itself does not escape.
    EXPECT_FALSE(returned);
    EXPECT_TRUE(r.sdk.social.records.empty());
    EXPECT_TRUE(r.capture.containsError("GameManager.StartGame: recording analytics: levelStarted told to throw"));
}

TEST(Facades, TheRewardedResultReachesTheCallbackWithItsNumber) {
    ServicesRig r;
    std::vector<KVRewardedAdResult> results;
    KVAdvertisementManager::Instance().rewardedAdResultCallback = [&](KVRewardedAdResult result) {
        results.push_back(result);
    };
    for (eng::RewardedResult result : {eng::RewardedResult::Failed, eng::RewardedResult::Skipped,
                                       eng::RewardedResult::Finished}) {
        // Each delivery answers the show just before it, so request and result go in pairs.
        KVAdvertisementManager::Instance().showRewardedVideo();
        r.sdk.ads.deliver(result);
    }
    // The callback refers to the local vector but is held by a shared instance that outlives this
    // case, so it is cleared before the vector goes away.
    KVAdvertisementManager::Instance().rewardedAdResultCallback = nullptr;
    EXPECT_EQ(results, (std::vector<KVRewardedAdResult>{KVRewardedAdResult::Failed, KVRewardedAdResult::Skipped,
                                                        KVRewardedAdResult::Finished}));
    // The number is pinned as well, so renumbering the enum breaks this check even while the names
    // still match.
    EXPECT_EQ(static_cast<int>(KVRewardedAdResult::Finished), 2);
}

struct HapticCase {
    const char* name;
    // When false, no Settings object is made, so the row's haptic value is not applied and playing
    // is the expected default.
    bool withSettings;
    bool haptic;
    bool plays;
};

const HapticCase kHapticCases[] = {
    {"the switch on", true, true, true},
    {"the switch off", true, false, false},
    {"no settings panel in the scene", false, true, true},
};

TEST(Haptics, EveryKindPlaysOnlyWhileTheSwitchIsOn) {
    const HapticTypes kinds[] = {HapticTypes::Selection, HapticTypes::Success, HapticTypes::Warning,
                                 HapticTypes::Failure, HapticTypes::LightImpact, HapticTypes::MediumImpact,
                                 HapticTypes::HeavyImpact};
    for (const HapticCase& c : kHapticCases) {
        ServicesRig r;
        if (c.withSettings) {
            Settings* settings = eng::GameObject::create("Settings")->addComponent<Settings>();
            settings->settings.haptic = c.haptic;
        }
        for (HapticTypes kind : kinds) Haptics::Play(kind);
        std::vector<eng::HapticKind> expected;
        if (c.plays) {
            // The cast works only while HapticTypes and eng::HapticKind share their numbers for
            // these seven kinds; renumbering one means renumbering the other.
            for (HapticTypes kind : kinds) expected.push_back(static_cast<eng::HapticKind>(kind));
        }
        EXPECT_EQ(r.sdk.haptics.played, expected) << c.name;
    }
}

TEST(Haptics, KindNonePlaysNothing) {
    ServicesRig r;
    // No Settings object exists here, a state in which the other kinds do play, so the silence
    // comes from the kind alone.
    Haptics::Play(HapticTypes::None);
    EXPECT_TRUE(r.sdk.haptics.played.empty());
}

}  // namespace
