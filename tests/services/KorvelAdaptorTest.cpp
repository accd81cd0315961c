/*
 * Drives the ad adaptor against a recording ad service and a clock the tests move by hand,
 * checking when ads may appear, which screen gets a rewarded result and how failures are
 * contained. A test builds a fresh Case, sets the device and remote settings it needs, and boots,
 * since start-up already reads them. It then calls the adaptor and plays the service's part by
 * delivering a rewarded result or raising a mediation event. The outcome is read from the recorded
 * service calls, the analytics records, the overlay and the captured log. Table-driven tests use a
 * new Case for each row, so pause timers and logs do not carry over.
 */
#include "services/KorvelAdaptor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/services/ServicesRig.h"
#include "platform/sdk/Sdk.h"
#include "services/CallbackTarget.h"

namespace {

using Nuvoro::KorvelAdaptor;
using Nuvoro::RewardedType;
using Placement = KorvelAdaptor::Placement;

// A screen that asks for rewarded videos, as the claim panel or the shop does.
class RewardScreen : public eng::Component, public Nuvoro::CallbackTarget {
public:
    // Keeps every answer in order instead of only the last one, so a callback that runs twice
    // shows up as a second element.
    std::vector<bool> results;

protected:
    void awake() override {
        // The name bound here must match the string passed to ShowRewarded, since the adaptor is
        // given the callback by name.
        BindCallback("RewardedCallback", [this](bool watched) { results.push_back(watched); });
    }
};

// One case's world: the rig, and the hub booted at a level once the test has set the device.
struct Case : test::ServicesRig {
    // The level count is set before the hub is made, and the step gives the new components a frame
    // to start up. Device and remote settings have to be in place before this call.
    void boot(int levelCount = 5) {
        setLevelCount(levelCount);
        makeHub();
        step();
    }
    // The cast goes by numeric value, so both result enums must give Finished, Skipped and Failed
    // the same numbers.
    bool deliver(KVRewardedAdResult result) { return sdk.ads.deliver(static_cast<eng::RewardedResult>(result)); }
    RewardScreen* makeScreen() { return eng::GameObject::create("Screen")->addComponent<RewardScreen>(); }
    int shownInterstitials() const { return sdk.ads.count("showInterstitial"); }
    int analyticsCount(const std::string& name) const {
        int n = 0;
        for (const auto& r : sdk.analytics.records) n += r.name == name;
        return n;
    }
};

// One request for an interstitial: the remote settings as JSON, the player's level, the placement
// and the seconds passed since start-up, then whether the ad appears and the log line that
// explains the decision.
struct PacingCase {
    const char* name;
    const char* remote;
    int levelCount;
    Placement placement;
    double secondsAfterStart;
    bool shown;
    const char* line;
};

// With empty remote settings the first level is 2 and the allowed location is 0, which is
// BeforeLC; AfterLC is location 1. Start-up sets the timer 30 s into the past, so the elapsed time
// begins at 30. A 30 s pause is therefore already over, while a 60 s pause reads 59 after 29 s and
// is still refused, then reads 60 after 30 s and lets the ad through. Reaching the pause exactly
// is enough.
const PacingCase kPacingCases[] = {
    {"below the first interstitial level", "{}", 1, Placement::BeforeLC, 0, false,
     "[NVR-ADS] First interstitial level is 2"},
    {"the first interstitial level at victory", "{}", 2, Placement::BeforeLC, 0, true, "[NVR-ADS] Interstitial Loaded"},
    {"after the end-of-level screens, refused by location", "{}", 2, Placement::AfterLC, 0, false,
     "[NVR-ADS] Interstitial can be shown in location 0, send location is AfterLC"},
    {"no placement is never refused by location", "{}", 2, Placement::None, 0, true, "[NVR-ADS] Interstitial Loaded"},
    {"remote location after the screens", R"({"adLocation":1})", 3, Placement::AfterLC, 0, true,
     "[NVR-ADS] Interstitial Loaded"},
    {"remote location refuses victory", R"({"adLocation":1})", 3, Placement::BeforeLC, 0, false,
     "[NVR-ADS] Interstitial can be shown in location 1, send location is BeforeLC"},
    {"remote first level", R"({"adLevel":4})", 3, Placement::BeforeLC, 0, false,
     "[NVR-ADS] First interstitial level is 4"},
    {"30 s pause: not held back right after start-up", R"({"adTimeout":30})", 5, Placement::BeforeLC, 0, true,
     "[NVR-ADS] Interstitial Loaded"},
    {"60 s pause: held back right after start-up", R"({"adTimeout":60})", 5, Placement::BeforeLC, 0, false,
     "[NVR-ADS] Interstitial time has not expired. It is 30"},
    {"60 s pause: held back 29 s after start-up", R"({"adTimeout":60})", 5, Placement::BeforeLC, 29, false,
     "[NVR-ADS] Interstitial time has not expired. It is 59"},
    {"60 s pause: over 30 s after start-up", R"({"adTimeout":60})", 5, Placement::BeforeLC, 30, true,
     "[NVR-ADS] Interstitial Loaded"},
};

TEST(KorvelAdaptor, InterstitialsFollowTheirPacing) {
    for (const PacingCase& c : kPacingCases) {
        Case r;
        r.remote(c.remote);
        r.boot(c.levelCount);
        // Moves the clock without running frames, so only the pause calculation is affected.
        r.sdk.device.advance(c.secondsAfterStart);
        r.adaptor->ShowInterstitial(c.placement);
        EXPECT_EQ(r.shownInterstitials(), c.shown ? 1 : 0) << c.name;
        EXPECT_EQ(r.analyticsCount("Show_Inter"), c.shown ? 1 : 0) << c.name;
        EXPECT_EQ(r.overlayShown(), c.shown) << c.name;
        EXPECT_TRUE(r.capture.contains(c.line)) << c.name;
        // Expected in the refused rows too: the cross-promotion is hidden on every request, before
        // it is known whether an ad will follow.
        EXPECT_EQ(r.sdk.ads.count("hideCrossPromo"), 1) << c.name << ": the cross-promotion goes first";
    }
}

TEST(KorvelAdaptor, AShownInterstitialIsReportedWithTheLevel) {
    Case r;
    r.boot(7);
    r.adaptor->ShowInterstitial(Placement::BeforeLC);
    ASSERT_EQ(r.sdk.analytics.records.size(), 1u);
    EXPECT_EQ(r.sdk.analytics.records[0].name, "Show_Inter");
    EXPECT_EQ(r.sdk.analytics.records[0].level, 7);
    EXPECT_TRUE(r.capture.contains("[NVR-ADS] Interstitial Timeout RESET!!!"));
}

// The two rows differ only in the setting. The second request comes 20 + 15 = 35 s after the ad
// started but 15 s after it was dismissed, so a 30 s pause is over by the first count and still
// running by the second.
struct RealTimeoutCase {
    const char* name;
    bool realTimeout;
    bool secondShown;
};

// A 20 s interstitial, then a request 15 s after it was dismissed, with a 30 s pause.
const RealTimeoutCase kRealTimeoutCases[] = {
    {"the pause counts from the start of the ad", false, true},
    {"the pause counts from the dismissal", true, false},
};

TEST(KorvelAdaptor, ThePauseStartsWhereTheRealTimeoutSettingSays) {
    for (const RealTimeoutCase& c : kRealTimeoutCases) {
        Case r;
        r.remote(c.realTimeout ? R"({"adUseRealTimeout":true})" : R"({"adUseRealTimeout":false})");
        r.boot();
        r.adaptor->ShowInterstitial(Placement::BeforeLC);
        ASSERT_EQ(r.shownInterstitials(), 1) << c.name;
        // The service in the test does not play an ad, so the shown and dismissed events are
        // raised by hand around the 20 s it would have lasted.
        eng::Sdk::mediation().raiseInterstitialShown("inter");
        r.sdk.device.advance(20);
        eng::Sdk::mediation().raiseInterstitialDismissed("inter");
        r.sdk.device.advance(15);
        r.adaptor->ShowInterstitial(Placement::BeforeLC);
        EXPECT_EQ(r.shownInterstitials(), c.secondShown ? 2 : 1) << c.name;
        EXPECT_EQ(r.capture.contains("Interstitial time has not expired. It is 15"), !c.secondShown) << c.name;
    }
}

// The pause must count from the result, not from the request. The interstitial is asked for 20 +
// 10 = 30 s after the video was requested, which would be enough, but only 10 s after its result,
// which is not. A failed video restarts the pause just as a finished one does.
TEST(KorvelAdaptor, ARewardedVideoRestartsThePause) {
    for (KVRewardedAdResult result : {KVRewardedAdResult::Finished, KVRewardedAdResult::Failed}) {
        Case r;
        r.boot();
        RewardScreen* screen = r.makeScreen();
        r.adaptor->ShowRewarded(RewardedType::Coin, screen, "RewardedCallback");
        r.sdk.device.advance(20);
        r.deliver(result);
        r.sdk.device.advance(10);
        r.adaptor->ShowInterstitial(Placement::BeforeLC);
        EXPECT_EQ(r.shownInterstitials(), 0) << static_cast<int>(result);
        EXPECT_TRUE(r.capture.contains("Interstitial time has not expired. It is 10")) << static_cast<int>(result);
    }
}

TEST(KorvelAdaptor, AnInterstitialThatIsNotReadyIsSkippedSilentlyAndKeepsThePause) {
    Case r;
    r.boot();
    r.sdk.ads.interstitialReady = false;
    r.adaptor->ShowInterstitial(Placement::BeforeLC);
    EXPECT_EQ(r.shownInterstitials(), 0);
    EXPECT_FALSE(r.overlayShown());
    EXPECT_FALSE(r.capture.contains("Interstitial Loaded"));
    EXPECT_FALSE(r.capture.contains("RESET"));

    // No time passes between the two requests. The second can succeed only because the first left
    // the timer alone; had it been reset, the elapsed time would be 0 and the ad would be held
    // back.
    r.sdk.ads.interstitialReady = true;
    r.adaptor->ShowInterstitial(Placement::BeforeLC);
    EXPECT_EQ(r.shownInterstitials(), 1);
}

TEST(KorvelAdaptor, InTheEditorAdsAreSimulated) {
    Case r;
    r.sdk.device.editor = true;
    r.boot();
    r.adaptor->ShowInterstitial(Placement::BeforeLC);
    EXPECT_TRUE(r.capture.contains("[NVR-ADS] Interstitial Loaded"));
    // The simulated path does not even ask the service whether an ad is ready.
    EXPECT_EQ(r.sdk.ads.count("isInterstitialReady"), 0);

    RewardScreen* screen = r.makeScreen();
    r.adaptor->ShowRewarded(RewardedType::Claim3x, screen, "RewardedCallback");
    // The answer is there without a step or a delivery, so in the editor the callback runs inside
    // ShowRewarded itself.
    EXPECT_EQ(screen->results, std::vector<bool>{true});
    EXPECT_TRUE(r.capture.contains("[NVR-ADS] Claim3xRewarded is simulated."));
    EXPECT_EQ(r.sdk.ads.count("showRewardedVideo"), 0);
}

// Pairs the service's result with what the screen is told and with the overlay's final state.
// Skipped and failed both give the screen false, but only a failure leaves the overlay up with its
// title.
struct RewardedCase {
    const char* name;
    KVRewardedAdResult result;
    bool watched;
    bool failureOverlay;
};

const RewardedCase kRewardedCases[] = {
    {"watched", KVRewardedAdResult::Finished, true, false},
    {"skipped", KVRewardedAdResult::Skipped, false, false},
    {"failed", KVRewardedAdResult::Failed, false, true},
};

TEST(KorvelAdaptor, TheRewardedResultGoesBackToTheScreenThatAsked) {
    for (const RewardedCase& c : kRewardedCases) {
        Case r;
        r.boot();
        RewardScreen* screen = r.makeScreen();
        r.adaptor->ShowRewarded(RewardedType::Claim3x, screen, "RewardedCallback");
        EXPECT_TRUE(r.overlayShown()) << c.name << ": the overlay covers the start of the video";
        // An assert, because the checks below mean nothing if no video was waiting to receive the
        // result.
        ASSERT_TRUE(r.deliver(c.result)) << c.name;
        EXPECT_EQ(screen->results, std::vector<bool>{c.watched}) << c.name;
        EXPECT_EQ(r.overlayShown(), c.failureOverlay) << c.name;
        EXPECT_EQ(r.title(), c.failureOverlay ? "AD FAILED TO LOAD" : "") << c.name;
        EXPECT_TRUE(r.capture.contains("[NVR-ADS] Rewarded callback is called.")) << c.name;
    }
}

// Ties each purpose to its analytics event and its log line. A new rewarded purpose needs a row
// here, as the loop covers only what the table lists.
struct RewardedEventCase {
    RewardedType type;
    const char* event;
    const char* line;
};

const RewardedEventCase kRewardedEvents[] = {
    {RewardedType::Claim3x, "Show_Rw3x", "[NVR-ADS] Claim3xRewarded is loaded."},
    {RewardedType::SecondChance, "Second_Rw", "[NVR-ADS] SecondChanceRewarded is loaded."},
    {RewardedType::GetIt, "SpecialBox_Rw", "[NVR-ADS] GetItRewarded is loaded."},
    {RewardedType::Coin, "Gun_Rw", "[NVR-ADS] CoinRewarded is loaded."},
    {RewardedType::Chest, "Key_Rw", "[NVR-ADS] ChestRewarded is loaded."},
    {RewardedType::Bonus, "Bonus_Rw", "[NVR-ADS] BonusRewarded is loaded."},
};

TEST(KorvelAdaptor, EachRewardedPurposeIsReportedUnderItsOwnEvent) {
    Case r;
    r.boot(6);
    RewardScreen* screen = r.makeScreen();
    for (const RewardedEventCase& c : kRewardedEvents) {
        // Cleared on each round so that index 0 below is the event of this purpose. The report is
        // expected before any result is delivered, so it counts videos started, not videos
        // watched.
        r.sdk.analytics.records.clear();
        r.adaptor->ShowRewarded(c.type, screen, "RewardedCallback");
        ASSERT_EQ(r.sdk.analytics.records.size(), 1u) << c.event;
        EXPECT_EQ(r.sdk.analytics.records[0].name, c.event);
        EXPECT_EQ(r.sdk.analytics.records[0].level, 6) << c.event;
        EXPECT_TRUE(r.capture.contains(c.line)) << c.event;
        EXPECT_EQ(r.adaptor->type, c.type);
        // Answers the request so that the next round does not begin with a video still waiting.
        r.deliver(KVRewardedAdResult::Finished);
    }
}

TEST(KorvelAdaptor, NoVideoOnOfferFailsAtOnceWithTheFailureTitle) {
    Case r;
    r.boot();
    r.sdk.ads.rewardedAvailable = false;
    RewardScreen* screen = r.makeScreen();
    r.adaptor->ShowRewarded(RewardedType::SecondChance, screen, "RewardedCallback");
    // The screen is answered within the call, before any frame runs. A caller must therefore be
    // ready for its callback before it asks for a video.
    EXPECT_EQ(screen->results, std::vector<bool>{false});
    EXPECT_TRUE(r.overlayShown());
    EXPECT_EQ(r.sdk.ads.count("showRewardedVideo"), 0);
    EXPECT_EQ(r.title(), "AD FAILED TO LOAD");
}

TEST(KorvelAdaptor, AVideoThatThrowsOnShowIsDeliveredAsFailed) {
    Case r;
    r.boot();
    r.sdk.ads.throwOn("showRewardedVideo");
    RewardScreen* screen = r.makeScreen();
    r.adaptor->ShowRewarded(RewardedType::GetIt, screen, "RewardedCallback");
    EXPECT_EQ(screen->results, std::vector<bool>{false});
    EXPECT_TRUE(r.overlayShown());
    EXPECT_TRUE(r.capture.containsError("[NVR] showRewardedVideo: recording ads: showRewardedVideo told to throw"));
    // The exception comes before the report, so a video that did not start leaves no event behind.
    EXPECT_EQ(r.analyticsCount("SpecialBox_Rw"), 0);
}

// Combines when the video answers with which service throws, to show that an error after the start
// neither loses the real result nor adds a false one.
struct OneResultCase {
    const char* name;
    std::optional<eng::RewardedResult> answerAtOnce;  // none: the video answers a frame later
    const char* throwing;                             // "analytics" or "ads"
    // The full list the screen should receive. A lone true or false here also rules out an extra
    // failure answer after the real one.
    std::vector<bool> results;
};

// In the last row the service gives Finished and then throws from the same call. The exception
// must not be taken for a failed show, or the screen would get true followed by false.
const OneResultCase kOneResultCases[] = {
    {"the report fails while the video plays", std::nullopt, "analytics", {true}},
    {"the video answers at once, then the report fails", eng::RewardedResult::Finished, "analytics", {true}},
    {"a skipped video answers at once, then the report fails", eng::RewardedResult::Skipped, "analytics", {false}},
    {"the service answers, then throws", eng::RewardedResult::Finished, "ads", {true}},
};

TEST(KorvelAdaptor, AStartedVideoGivesItsScreenOneResultWhateverFailsAfterIt) {
    for (const OneResultCase& c : kOneResultCases) {
        SCOPED_TRACE(c.name);
        Case r;
        r.boot();
        r.sdk.ads.answerAtOnce = c.answerAtOnce;
        // Wrapped in std::string so that the text is compared and not the pointers.
        if (std::string(c.throwing) == "analytics") {
            r.sdk.analytics.throwOn("event");
        } else {
            r.sdk.ads.throwOn("showRewardedVideo");
        }
        RewardScreen* screen = r.makeScreen();
        r.adaptor->ShowRewarded(RewardedType::Claim3x, screen, "RewardedCallback");
        r.step();
        // Supplies the answer in the row where the video did not answer at once. In the other rows
        // the screen already has its result, and this late delivery must not add another.
        r.deliver(KVRewardedAdResult::Finished);
        r.step();
        EXPECT_EQ(screen->results, c.results);
        EXPECT_NE(r.title(), "AD FAILED TO LOAD");
        const auto errors = std::count_if(r.capture.lines().begin(), r.capture.lines().end(),
                                          [](const eng::LogLine& line) { return line.level == eng::LogLevel::Error; });
        EXPECT_EQ(errors, 1) << "the failure is logged once";
    }
}

TEST(KorvelAdaptor, ACallbackWhoseScreenIsGoneIsDropped) {
    Case r;
    r.boot();
    RewardScreen* screen = r.makeScreen();
    // The reference tests false once the object is gone, which the raw pointer cannot show. The
    // assert below makes sure the screen has really been removed before the result arrives.
    eng::Ref<RewardScreen> kept(screen);
    r.adaptor->ShowRewarded(RewardedType::Chest, screen, "RewardedCallback");
    eng::destroy(&screen->gameObject());
    r.step();
    ASSERT_FALSE(kept);
    r.deliver(KVRewardedAdResult::Finished);
    EXPECT_FALSE(r.capture.contains("Rewarded callback is called."));
    // The overlay is cleared although nobody is left to receive the answer; otherwise it would
    // stay over the game.
    EXPECT_FALSE(r.overlayShown());
}

// Only one target is stored. The first screen gets no answer at all once a second request is made,
// not even false, so a screen must not count on its callback if others may ask meanwhile.
TEST(KorvelAdaptor, ANewRequestReplacesTheStoredTarget) {
    Case r;
    r.boot();
    RewardScreen* first = r.makeScreen();
    RewardScreen* second = r.makeScreen();
    r.adaptor->ShowRewarded(RewardedType::Coin, first, "RewardedCallback");
    r.adaptor->ShowRewarded(RewardedType::Bonus, second, "RewardedCallback");
    r.deliver(KVRewardedAdResult::Finished);
    EXPECT_TRUE(first->results.empty());
    EXPECT_EQ(second->results, std::vector<bool>{true});
}

TEST(KorvelAdaptor, EveryServiceFailureIsLoggedAndTheAdaptorGoesOn) {
    Case r;
    // Set before boot so that the service's init fails as well; the calls that follow show that
    // the adaptor stays usable after a failed start.
    r.sdk.ads.throwOnEverything();
    r.boot();
    EXPECT_TRUE(r.capture.containsError("[NVR] init: recording ads: init told to throw"));
    EXPECT_FALSE(r.capture.contains("Ad Network is initialized."));

    r.adaptor->ShowInterstitial(Placement::BeforeLC);
    EXPECT_TRUE(r.capture.containsError("[NVR] hideCrossPromo"));
    // A readiness check that throws counts as not ready, so no show is reported to analytics.
    EXPECT_TRUE(r.capture.containsError("[NVR] isInterstitialReady"));
    EXPECT_EQ(r.analyticsCount("Show_Inter"), 0);

    RewardScreen* screen = r.makeScreen();
    r.adaptor->ShowRewarded(RewardedType::Claim3x, screen, "RewardedCallback");
    EXPECT_EQ(screen->results, std::vector<bool>{false}) << "the screen never waits for ever";

    r.adaptor->LoadBanner();
    r.adaptor->ShowBanner();
    r.adaptor->HideBanner();
    EXPECT_TRUE(r.capture.containsError("[NVR] loadBanner"));
    EXPECT_TRUE(r.capture.containsError("[NVR] showBanner"));
    EXPECT_TRUE(r.capture.containsError("[NVR] hideBanner"));
}

TEST(KorvelAdaptor, AFailedInterstitialShowSendsNoAnalytics) {
    Case r;
    r.boot();
    r.sdk.ads.throwOn("showInterstitial");
    r.adaptor->ShowInterstitial(Placement::BeforeLC);
    EXPECT_TRUE(r.capture.containsError("[NVR] showInterstitial"));
    EXPECT_EQ(r.analyticsCount("Show_Inter"), 0);
}

TEST(KorvelAdaptor, WithDebugOffNothingIsLogged) {
    Case r;
    r.setLevelCount(5);
    // The hub is built by hand here because debug must be off before the adaptor is added. With
    // boot, the start-up lines would already be in the log.
    r.makeHub(false);
    r.hub->debug = false;
    eng::GameObject* ads = eng::GameObject::create("Ads", &r.hub->transform());
    r.adaptor = ads->addComponent<KorvelAdaptor>();
    // Just over five seconds at 60 frames each, so the delayed banner load falls within the silent
    // period too.
    r.step(5 * 60 + 2);
    // AfterLC is refused by location and BeforeLC is let through, so both outcomes are covered.
    // The failed video and the throwing service then add the error paths.
    r.adaptor->ShowInterstitial(Placement::AfterLC);
    r.adaptor->ShowInterstitial(Placement::BeforeLC);
    r.adaptor->ShowRewarded(RewardedType::Coin, r.makeScreen(), "RewardedCallback");
    r.deliver(KVRewardedAdResult::Failed);
    r.sdk.ads.throwOnEverything();
    r.adaptor->ShowInterstitial(Placement::BeforeLC);
    for (const eng::LogLine& line : r.capture.lines()) {
        // The open bracket and letters without the closing bracket match both prefixes in use,
        // [NVR] and [NVR-ADS].
        EXPECT_EQ(line.text.find("[NVR"), std::string::npos) << line.text;
    }
}

TEST(KorvelAdaptor, StartUpReadsTheScreenAndStartsTheService) {
    Case r;
    r.sdk.device.width = 1080;
    r.sdk.device.height = 2340;
    r.boot();
    // The ratio is height over width, so a portrait screen gives more than 1: 2340 / 1080 is about
    // 2.1667.
    EXPECT_FLOAT_EQ(r.adaptor->ratio, 2340.0f / 1080.0f);
    EXPECT_TRUE(r.capture.contains("[NVR-ADS] Ad Network is initialized."));
    EXPECT_TRUE(r.capture.contains("[NVR-ADS] RATIO: 2.1666667"));
    EXPECT_EQ(r.sdk.ads.calls().front(), "init");
    // The timer holds whole seconds and starts 30 s in the past, so a player does not have to wait
    // out the default pause after launching.
    EXPECT_EQ(r.adaptor->timer, static_cast<std::int64_t>(r.sdk.device.now) - 30);
    EXPECT_EQ(r.adaptor->titles[0], "");
}

struct ScaleCase {
    const char* name;
    float dpi;
    int width, height;
    const char* line;
};

// The line reads scale, dpi, height and width in that order. The scale is normally dpi / 160: 420
// gives 2.625 and 326 gives 2.0375. At 326 dpi, heights of 2436 and 2688 are special and give
// 2.8625 instead.
const ScaleCase kScaleCases[] = {
    {"the default phone", 420.0f, 1080, 2340, "[NVR] SCALE FACTOR: 2.625 = 420 = 2340 / 1080"},
    {"a 326 dpi phone 2436 high", 326.0f, 1125, 2436, "[NVR] SCALE FACTOR: 2.8625 = 326 = 2436 / 1125"},
    {"a 326 dpi phone 2688 high", 326.0f, 1242, 2688, "[NVR] SCALE FACTOR: 2.8625 = 326 = 2688 / 1242"},
    {"a 326 dpi phone of another height", 326.0f, 828, 1792, "[NVR] SCALE FACTOR: 2.0375 = 326 = 1792 / 828"},
};

TEST(KorvelAdaptor, TheScaleFactorLineCarriesItsPrefixOnce) {
    for (const ScaleCase& c : kScaleCases) {
        Case r;
        r.sdk.device.dotsPerInch = c.dpi;
        r.sdk.device.width = c.width;
        r.sdk.device.height = c.height;
        r.boot();
        EXPECT_TRUE(r.capture.contains(c.line)) << c.name;
        EXPECT_FALSE(r.capture.contains("[NVR] [NVR]")) << c.name;
    }
}

// Adds the platform name to the screen data, because the strip height depends on it as well as on
// scale and screen height.
struct StripCase {
    const char* name;
    const char* platform;
    float dpi;
    int width, height;
    float scaleFactor;
    float stripHeight;
};

// The strip is 25 high unless a rule makes it 44. At scale 3 that takes an iPhone whose height is
// not 2208: 2688 gives 44, but the same screen on desktop stays at 25. The last row gets 44 from
// its dpi and height alone, without being an iPhone.
const StripCase kStripCases[] = {
    {"the default phone", "desktop", 420.0f, 1080, 2340, 2.625f, 25.0f},
    {"an iPhone at scale 3", "iPhone", 480.0f, 1242, 2688, 3.0f, 44.0f},
    {"an iPhone at scale 3, 2208 high", "iPhone", 480.0f, 1242, 2208, 3.0f, 25.0f},
    {"scale 3 on another platform", "desktop", 480.0f, 1242, 2688, 3.0f, 25.0f},
    {"an iPhone at 326 dpi, 2436 high", "iPhone", 326.0f, 1125, 2436, 2.8625f, 44.0f},
    {"326 dpi and 1792 high on any platform", "desktop", 326.0f, 828, 1792, 2.0375f, 44.0f},
};

TEST(KorvelAdaptor, TheBannerStripIsLaidOutForTheScreen) {
    for (const StripCase& c : kStripCases) {
        Case r;
        r.sdk.device.platformName = c.platform;
        r.sdk.device.dotsPerInch = c.dpi;
        r.sdk.device.width = c.width;
        r.sdk.device.height = c.height;
        r.boot();
        EXPECT_FLOAT_EQ(r.adaptor->csBanner->scaleFactor, c.scaleFactor) << c.name;
        // The layer is twice the strip height and is placed one strip height up, so a strip of 44
        // gives a size of 1080 by 88 at (7, 44). The width stays 1080 on wider screens as well.
        EXPECT_EQ(r.adaptor->rtBannerLayer->sizeDelta(), glm::vec2(1080.0f, 2.0f * c.stripHeight)) << c.name;
        EXPECT_EQ(r.adaptor->rtBannerLayer->anchoredPosition(), glm::vec2(7.0f, c.stripHeight)) << c.name;
        EXPECT_EQ(r.adaptor->csBanner->gameObject().getComponent<eng::Canvas>()->sortingOrder, 99) << c.name;
        EXPECT_FALSE(r.stripShown()) << c.name;
    }
}

struct BannerCase {
    const char* name;
    int width, height;
    bool editor;
    bool banner;
};

// The ratio must be above 1.5, not equal to it: 2340 / 1080 is about 2.17 and passes, 2048 / 1536
// is about 1.33 and 1500 / 1000 is exactly 1.5, so both are refused. The editor row has a tall
// screen, which shows that the editor alone is enough to refuse.
const BannerCase kBannerCases[] = {
    {"a tall phone", 1080, 2340, false, true},
    {"a 4:3 screen", 1536, 2048, false, false},
    {"a screen of ratio exactly 1.5", 1000, 1500, false, false},
    {"the editor", 1080, 2340, true, false},
};

TEST(KorvelAdaptor, TheBannerIsOnlyForTallScreensOutsideTheEditor) {
    for (const BannerCase& c : kBannerCases) {
        Case r;
        r.sdk.device.width = c.width;
        r.sdk.device.height = c.height;
        r.sdk.device.editor = c.editor;
        r.boot();
        r.step(4 * 60);
        EXPECT_EQ(r.sdk.ads.count("loadBanner"), 0) << c.name << ": not before 5 s";
        // Brings the total to 302 frames after boot, two more than five seconds at 60 a second, so
        // the check does not depend on the exact frame of the load.
        r.step(60 + 2);
        EXPECT_EQ(r.sdk.ads.count("loadBanner"), c.banner ? 1 : 0) << c.name;
        EXPECT_EQ(r.capture.contains("[NVR-ADS] Banner is loading..."), c.banner) << c.name;
        // Called in the refused rows too. There the adaptor has to ignore the request, leaving the
        // strip hidden and the service uncalled.
        r.adaptor->ShowBanner();
        EXPECT_EQ(r.stripShown(), c.banner) << c.name;
        r.adaptor->HideBanner();
        EXPECT_EQ(r.sdk.ads.count("showBanner"), c.banner ? 1 : 0) << c.name;
        EXPECT_EQ(r.sdk.ads.count("hideBanner"), c.banner ? 1 : 0) << c.name;
        EXPECT_EQ(r.capture.contains("[NVR-ADS] Banner is hide now"), c.banner) << c.name;
    }
}

struct MediationCase {
    const char* name;
    // A plain function pointer, which the table's lambdas convert to because they capture nothing.
    // The mediation object is looked up when the event is raised, not when the table is built.
    void (*raise)();
    const char* line;  // null: the handler logs nothing
};

const MediationCase kMediationCases[] = {
    {"interstitial shown", [] { eng::Sdk::mediation().raiseInterstitialShown("i"); }, "[NVR-ADS] Interstitial SHOWN"},
    {"interstitial failed", [] { eng::Sdk::mediation().raiseInterstitialFailed("i", "no fill"); }, nullptr},
    {"interstitial expired", [] { eng::Sdk::mediation().raiseInterstitialExpired("i"); }, nullptr},
    {"interstitial dismissed", [] { eng::Sdk::mediation().raiseInterstitialDismissed("i"); },
     "[NVR-ADS] Interstitial DISMISSED"},
    {"rewarded shown", [] { eng::Sdk::mediation().raiseRewardedVideoShown("r"); }, "[NVR-ADS] Rewarded SHOWN"},
    {"rewarded closed", [] { eng::Sdk::mediation().raiseRewardedVideoClosed("r"); }, "[NVR-ADS] Rewarded CLOSED"},
};

TEST(KorvelAdaptor, EveryMediationEventHidesTheOverlay) {
    for (const MediationCase& c : kMediationCases) {
        Case r;
        r.boot();
        // The overlay is raised first and asserted, since the check after the event would
        // otherwise pass with an overlay that was never up.
        r.hub->ShowUI();
        ASSERT_TRUE(r.overlayShown());
        c.raise();
        EXPECT_FALSE(r.overlayShown()) << c.name;
        if (c.line) {
            EXPECT_TRUE(r.capture.contains(c.line)) << c.name;
        }
    }
}

TEST(KorvelAdaptor, ALoadedBannerShowsItsStrip) {
    Case r;
    r.boot();
    ASSERT_FALSE(r.stripShown());
    eng::Sdk::mediation().raiseAdLoaded("banner", 50.0f);
    EXPECT_TRUE(r.stripShown());
}

// Disabling the adaptor has to remove its subscription and enabling it has to subscribe again. The
// event raised in between leaves no line, so the line found at the end can only come from the
// second one.
TEST(KorvelAdaptor, MediationEventsAreHeardOnlyWhileEnabled) {
    Case r;
    r.boot();
    EXPECT_EQ(eng::Sdk::mediation().subscriberCount(), 1u);
    r.adaptor->setEnabled(false);
    EXPECT_EQ(eng::Sdk::mediation().subscriberCount(), 0u);
    eng::Sdk::mediation().raiseInterstitialShown("i");
    EXPECT_FALSE(r.capture.contains("Interstitial SHOWN"));
    r.adaptor->setEnabled(true);
    eng::Sdk::mediation().raiseInterstitialShown("i");
    EXPECT_TRUE(r.capture.contains("Interstitial SHOWN"));
}

TEST(KorvelAdaptor, TheDismissalRestartsThePauseOnlyWithRealTimeout) {
    for (bool realTimeout : {false, true}) {
        Case r;
        r.remote(realTimeout ? R"({"adUseRealTimeout":true})" : "{}");
        r.boot();
        std::int64_t before = r.adaptor->timer;
        r.sdk.device.advance(100);
        eng::Sdk::mediation().raiseInterstitialDismissed("i");
        // The timer starts at the boot time minus 30, and the dismissal comes 100 s later. Setting
        // it to the current time therefore moves it by 30 + 100 = 130; without the setting it
        // keeps its start value.
        EXPECT_EQ(r.adaptor->timer, realTimeout ? before + 130 : before) << realTimeout;
    }
}

}  // namespace
