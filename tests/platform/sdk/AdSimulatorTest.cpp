/*
 * Runs the ad simulator in each of its modes and checks the events it raises, the results it hands
 * to callbacks and what it puts on screen. The plain tests have no engine and use a delay of zero,
 * so an outcome is there as soon as the call returns. The fixture tests have an engine and step
 * its frames, so an ad can count down, be skipped, or be cut off when its simulator is destroyed.
 */
#include "platform/sdk/AdSimulator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/core/Time.h"

namespace {

// Every mediation event the simulator raises, in order.
struct Heard {
    // The handlers capture this, so a Heard must not be copied or moved and must outlive whatever
    // raises events. The tests declare it before the simulator, which is therefore destroyed
    // first.
    explicit Heard(eng::MediationEvents& events) {
        eng::MediationHandlers h;
        // Keeps the id too, so that a banner's load can be told from another ad unit's.
        h.adLoaded = [this](const std::string& id, float) { names.push_back("adLoaded " + id); };
        h.interstitialShown = [this](const std::string&) { names.push_back("interstitialShown"); };
        h.interstitialFailed = [this](const std::string&, const std::string&) {
            names.push_back("interstitialFailed");
        };
        h.interstitialExpired = [this](const std::string&) { names.push_back("interstitialExpired"); };
        h.interstitialDismissed = [this](const std::string&) { names.push_back("interstitialDismissed"); };
        h.rewardedVideoShown = [this](const std::string&) { names.push_back("rewardedVideoShown"); };
        h.rewardedVideoClosed = [this](const std::string&) { names.push_back("rewardedVideoClosed"); };
        events.subscribe(h);
    }
    std::vector<std::string> names;
};

struct ModeCase {
    eng::AdMode mode;
    bool ready;
    std::vector<std::string> interstitial;
    std::optional<eng::RewardedResult> rewarded;  // null: no video on offer
    std::vector<std::string> rewardedEvents;
    bool bannerLoads;
};

// Fail and NoFill differ before the show, not after it: Fail reports an ad ready and then fails to
// show it, while NoFill has nothing ready. Showing an interstitial ends in interstitialFailed
// either way.
const ModeCase kModes[] = {
    {eng::AdMode::Fill, true, {"interstitialShown", "interstitialDismissed"}, eng::RewardedResult::Finished,
     {"rewardedVideoShown", "rewardedVideoClosed"}, true},
    {eng::AdMode::Skip, true, {"interstitialShown", "interstitialDismissed"}, eng::RewardedResult::Skipped,
     {"rewardedVideoShown", "rewardedVideoClosed"}, true},
    {eng::AdMode::Fail, true, {"interstitialFailed"}, eng::RewardedResult::Failed, {}, false},
    {eng::AdMode::NoFill, false, {"interstitialFailed"}, std::nullopt, {}, false},
};

TEST(AdSimulator, HeadlessWithNoDelayEveryResultComesAtOnceAsTheModeSays) {
    for (const ModeCase& c : kModes) {
        const char* name = eng::adModeName(c.mode);
        eng::MediationEvents events;
        Heard heard(events);
        eng::AdSimulator ads(c.mode, 0.0, events);
        ads.init({"rw"}, {"bn"}, {"in"});

        EXPECT_EQ(ads.isInterstitialReady(), c.ready) << name;
        ads.showInterstitial();
        // The list was not cleared after init, so this also checks that init and the ready query
        // raise no event of their own.
        EXPECT_EQ(heard.names, c.interstitial) << name;

        heard.names.clear();
        EXPECT_EQ(ads.isRewardedVideoAvailable(), c.rewarded.has_value()) << name;
        std::vector<eng::RewardedResult> results;
        // Called even when no video is on offer: the callback must still come, with Failed, or a
        // caller waiting for it would hang.
        ads.showRewardedVideo([&](eng::RewardedResult r) { results.push_back(r); });
        // An assertion rather than an expectation, because the next line reads the first element.
        ASSERT_EQ(results.size(), 1u) << name << ": exactly one result";
        EXPECT_EQ(results[0], c.rewarded.value_or(eng::RewardedResult::Failed)) << name;
        EXPECT_EQ(heard.names, c.rewardedEvents) << name;

        heard.names.clear();
        ads.loadBanner();
        EXPECT_EQ(heard.names, c.bannerLoads ? std::vector<std::string>{"adLoaded bn"} : std::vector<std::string>{})
            << name;
    }
}

TEST(AdSimulator, ModesAreReadFromTheirNames) {
    for (eng::AdMode mode : {eng::AdMode::Fill, eng::AdMode::NoFill, eng::AdMode::Fail, eng::AdMode::Skip}) {
        EXPECT_EQ(eng::parseAdMode(eng::adModeName(mode)), mode);
    }
    EXPECT_EQ(eng::parseAdMode("sometimes"), std::nullopt);
}

TEST(AdSimulator, BannerAndCrossPromotionComeAndGo) {
    eng::MediationEvents events;
    eng::AdSimulator ads(eng::AdMode::Fill, 0.0, events);
    ads.showBanner();
    ads.showCrossPromo();
    EXPECT_TRUE(ads.bannerVisible());
    EXPECT_TRUE(ads.crossPromoVisible());
    ads.hideBanner();
    ads.hideCrossPromo();
    EXPECT_FALSE(ads.bannerVisible());
    EXPECT_FALSE(ads.crossPromoVisible());
    EXPECT_EQ(ads.screen(), nullptr) << "no engine, nothing on screen";
}

class AdSimulatorDelayTest : public test::EngineFixture {};

TEST_F(AdSimulatorDelayTest, WithADelayTheResultComesAfterThatMuchRealTime) {
    eng::MediationEvents events;
    Heard heard(events);
    eng::AdSimulator ads(eng::AdMode::Fill, 2.0, events);
    std::vector<eng::RewardedResult> results;
    ads.showRewardedVideo([&](eng::RewardedResult r) { results.push_back(r); });
    EXPECT_EQ(heard.names, std::vector<std::string>{"rewardedVideoShown"});
    EXPECT_FALSE(ads.isRewardedVideoAvailable()) << "one ad at a time";
    EXPECT_FALSE(ads.isInterstitialReady());
    ASSERT_NE(ads.screen(), nullptr);
    EXPECT_EQ(ads.screen()->secondsLeft(), 2);

    eng::Time::setTimeScale(0.0f);  // a paused game does not hold the ad up
    // At 60 frames a second this is one of the two seconds. The 61 frames further down make 121 in
    // all, one past the 120 that two seconds take, so rounding in the clock cannot leave the ad
    // unfinished.
    step(60);
    EXPECT_EQ(ads.screen()->secondsLeft(), 1);
    EXPECT_TRUE(results.empty());
    step(61);
    EXPECT_EQ(results, std::vector<eng::RewardedResult>{eng::RewardedResult::Finished});
    EXPECT_EQ(heard.names, (std::vector<std::string>{"rewardedVideoShown", "rewardedVideoClosed"}));
    EXPECT_TRUE(ads.isRewardedVideoAvailable());
}

// The screen's parts, found by name.
eng::GameObject* part(eng::AdScreen* screen, const char* name) {
    // Looks at direct children only; a part nested deeper is not found.
    for (eng::Transform* child : screen->transform().children()) {
        if (child->gameObject().name() == name) return &child->gameObject();
    }
    return nullptr;
}

eng::Button* control(eng::AdScreen* screen) {
    // The button has to be found while its object is inactive too, since the interstitial test
    // reads it in that state; true asks for that.
    return part(screen, "Advertisement")->getComponentInChildren<eng::Button>(true);
}

TEST_F(AdSimulatorDelayTest, TheViewerMaySkipARewardedVideoWithItsControl) {
    eng::MediationEvents events;
    eng::AdSimulator ads(eng::AdMode::Fill, 5.0, events);
    std::vector<eng::RewardedResult> results;
    ads.showRewardedVideo([&](eng::RewardedResult r) { results.push_back(r); });
    step(30);
    eng::AdScreen* screen = ads.screen();
    EXPECT_TRUE(part(screen, "Advertisement")->activeSelf());
    ASSERT_TRUE(control(screen)->gameObject().activeSelf()) << "skip is offered from the start";
    control(screen)->onClick.invoke();
    EXPECT_EQ(results, std::vector<eng::RewardedResult>{eng::RewardedResult::Skipped});
    // With the 30 frames before the skip this makes 430, well past the 300 of a five-second ad, so
    // a countdown still running would have delivered a second result by now.
    step(400);
    EXPECT_EQ(results.size(), 1u) << "the countdown ended with the skip";
    EXPECT_FALSE(part(screen, "Advertisement")->activeSelf());
}

TEST_F(AdSimulatorDelayTest, AnInterstitialIsDismissedWhenItsTimeIsUpAndCannotBeSkipped) {
    eng::MediationEvents events;
    Heard heard(events);
    eng::AdSimulator ads(eng::AdMode::Fill, 1.0, events);
    ads.showInterstitial();
    EXPECT_FALSE(control(ads.screen())->gameObject().activeSelf()) << "no close before the end";
    // Goes round the hidden button to the screen itself, which must refuse the skip as well: after
    // 30 of the 60 frames no dismissal has been heard.
    ads.screen()->skip();
    step(30);
    EXPECT_EQ(heard.names, std::vector<std::string>{"interstitialShown"});
    step(31);
    EXPECT_EQ(heard.names, (std::vector<std::string>{"interstitialShown", "interstitialDismissed"}));
}

TEST_F(AdSimulatorDelayTest, TheBannerAndTheCrossPromotionShowOnTheScreen) {
    eng::MediationEvents events;
    eng::AdSimulator ads(eng::AdMode::Fill, 0.0, events);
    ads.showBanner();
    ads.showCrossPromo();
    // A delay of zero does not keep the screen away: with an engine running, the banner and the
    // cross promotion create it.
    ASSERT_NE(ads.screen(), nullptr);
    EXPECT_TRUE(part(ads.screen(), "BannerAd")->activeSelf());
    EXPECT_TRUE(part(ads.screen(), "CrossPromo")->activeSelf());
    EXPECT_FALSE(part(ads.screen(), "Advertisement")->activeSelf());
    ads.hideCrossPromo();
    ads.hideBanner();
    EXPECT_FALSE(part(ads.screen(), "BannerAd")->activeSelf());
    EXPECT_FALSE(part(ads.screen(), "CrossPromo")->activeSelf());
}

TEST_F(AdSimulatorDelayTest, AnAdStillPlayingWhenTheSimulatorGoesEndsQuietly) {
    eng::MediationEvents events;
    // Declared outside the block because the callback holds it by reference and must have
    // somewhere valid to write if it were called late.
    std::vector<eng::RewardedResult> results;
    {
        eng::AdSimulator ads(eng::AdMode::Fill, 1.0, events);
        ads.showRewardedVideo([&](eng::RewardedResult r) { results.push_back(r); });
    }
    // Twice the ad's one second, with the engine still running after the simulator is gone. A
    // countdown left behind would finish in this time and call back.
    step(120);
    EXPECT_TRUE(results.empty());
}

}  // namespace
