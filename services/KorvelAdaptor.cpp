/*
 * Decides when an advertisement may be shown and carries a rewarded outcome back to the screen
 * that asked. Interstitials pass a row of pacing tests built round one timestamp, timer; rewarded
 * requests skip those tests, but their results restart the same timer. A rewarded result, whether
 * from the service, the editor's simulation or a failed start, goes through one method, which
 * clears the overlay and calls the stored target. awake has to come before the banner and
 * interstitial calls, because it reads the remote settings and the screen ratio they test.
 * Operations asked of the service run under guarded, so a throw becomes a log line.
 */
#include "services/KorvelAdaptor.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <string>

#include "platform/canvas/Canvas.h"
#include "platform/sdk/Sdk.h"
#include "services/CallbackTarget.h"
#include "services/Logger.h"
#include "services/NVRManager.h"
#include "services/facades/Gravelin.h"
#include "services/facades/RemoteConfig.h"

namespace Nuvoro {
namespace {

// Floats as the game prints them: the fewest digits that read back the same ("2.8625", "420").
std::string number(float value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string("?");
}

// One pointer for the whole program, not one per adaptor; a later UseLevelNumber replaces it.
KorvelAdaptor::LevelNumber levelNumber = nullptr;

int levelCount() { return levelNumber ? levelNumber() : 0; }

KVAdvertisementManager& service() { return KVAdvertisementManager::Instance(); }

void showOverlay(const std::string& title) {
    if (NVRManager::instance) NVRManager::instance->ShowUI(title);
}

void hideOverlay() {
    if (NVRManager::instance) NVRManager::instance->HideUI();
}

}  // namespace

void KorvelAdaptor::UseLevelNumber(LevelNumber current) { levelNumber = current; }

const char* KorvelAdaptor::PlacementName(Placement placement) {
    switch (placement) {
        case Placement::None: return "None";
        case Placement::BeforeLC: return "BeforeLC";
        case Placement::AfterLC: return "AfterLC";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "None";
}

const char* KorvelAdaptor::RewardedTypeName(RewardedType rewardedType) {
    switch (rewardedType) {
        case RewardedType::None: return "None";
        case RewardedType::Claim3x: return "Claim3x";
        case RewardedType::SecondChance: return "SecondChance";
        case RewardedType::GetIt: return "GetIt";
        case RewardedType::Coin: return "Coin";
        case RewardedType::Chest: return "Chest";
        case RewardedType::Bonus: return "Bonus";
    }
    return "None";
}

// Null means that no event is to be sent; ShowRewarded tests for it before reporting.
const char* KorvelAdaptor::RewardedEventName(RewardedType rewardedType) {
    switch (rewardedType) {
        case RewardedType::Claim3x: return "Show_Rw3x";
        case RewardedType::SecondChance: return "Second_Rw";
        case RewardedType::GetIt: return "SpecialBox_Rw";
        case RewardedType::Coin: return "Gun_Rw";
        case RewardedType::Chest: return "Key_Rw";
        case RewardedType::Bonus: return "Bonus_Rw";
        case RewardedType::None: break;
    }
    return nullptr;
}

// Runs the call at once, so lambdas may capture locals by reference. True means only that the call
// returned without throwing; an answer such as "ready" has to come out through a captured
// variable, which keeps its initial false after a throw.
template <class Call>
bool KorvelAdaptor::guarded(std::string_view operation, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        Logger::Error(KEY, std::string(operation) + ": " + e.what());
    } catch (...) {
        Logger::Error(KEY, std::string(operation) + ": unknown failure");
    }
    return false;
}

void KorvelAdaptor::awake() {
    callbackClass = nullptr;
    // With the default adTimeout of 30 the elapsed time is already 30, which is not below the
    // limit; with a remote value of 60 the first interstitial still waits 30 s more.
    callbackMethod.clear();
    // The first eligible interstitial need not wait out a whole pause after start-up.
    timer = GetTimestamp() - 30;
    titles = {"", "AD FAILED TO LOAD"};
    // The settings are read once here, so a remote value that changes later in the run has no
    // effect on the pacing.
    abInterstitialLoc = RemoteConfig::GetInt("adLocation", 0);
    abAdTimeout = RemoteConfig::GetInt("adTimeout", 30);
    abInterstitialLevel = RemoteConfig::GetInt("adLevel", 2);
    abAdRealTimeout = RemoteConfig::GetBool("adUseRealTimeout", false);
    guarded("init", [&] {
        service().init(AndroidRewardedId, AndroidBannerId, AndroidInterstitialId);
        Logger::Log(KEY, "Ad Network is initialized.");
    });
    const eng::DeviceService& device = eng::Sdk::device();
    // The casts keep the fraction: 1920 by 1080 gives about 1.78, where integer division would
    // give 1.
    ratio = static_cast<float>(device.screenHeight()) / static_cast<float>(device.screenWidth());
    Logger::Log(KEY, "RATIO: " + number(ratio));
}

void KorvelAdaptor::onEnable() {
    // Each handler tests this reference before using it, so an event that finds it empty is
    // dropped.
    eng::Ref<KorvelAdaptor> self(this);
    eng::MediationHandlers handlers;
    handlers.adLoaded = [self](const std::string& id, float height) { if (self) self->OnAdLoaded(id, height); };
    handlers.interstitialShown = [self](const std::string& id) { if (self) self->OnInterstitialShown(id); };
    handlers.interstitialFailed = [self](const std::string& id, const std::string& error) {
        if (self) self->OnInterstitialFailed(id, error);
    };
    handlers.interstitialExpired = [self](const std::string& id) { if (self) self->OnInterstitialExpired(id); };
    handlers.interstitialDismissed = [self](const std::string& id) { if (self) self->OnInterstitialDismissed(id); };
    handlers.rewardedVideoShown = [self](const std::string& id) { if (self) self->OnRewardedVideoShown(id); };
    handlers.rewardedVideoClosed = [self](const std::string& id) { if (self) self->OnRewardedVideoClosed(id); };
    subscription_ = eng::Sdk::mediation().subscribe(std::move(handlers));
}

void KorvelAdaptor::onDisable() {
    eng::Sdk::mediation().unsubscribe(subscription_);
    subscription_ = 0;
}

void KorvelAdaptor::start() {
    eng::Ref<KorvelAdaptor> self(this);
    // onDisable does not clear this callback, so rewarded results still arrive while the mediation
    // events are unsubscribed.
    service().rewardedAdResultCallback = [self](KVRewardedAdResult result) {
        if (self) self->RewardedAdResultCallback(result);
    };
    SetBannerLayer();
}

std::int64_t KorvelAdaptor::GetTimestamp() const {
    // Whole seconds make the pause slightly inexact: from 100.9 to 130.0 counts as 30 although
    // 29.1 s have passed.
    return static_cast<std::int64_t>(std::floor(eng::Sdk::device().unixTimeSeconds()));
}

void KorvelAdaptor::SetBannerLayer() {
    const eng::DeviceService& device = eng::Sdk::device();
    float dpi = device.dpi();
    int height = device.screenHeight();
    int width = device.screenWidth();
    // 420 dpi gives 2.625. At 326 dpi the division gives 2.0375, which the next line replaces for
    // two screen heights.
    float scaleFactor = dpi / 160.0f;
    if (dpi == 326.0f && (height == 2436 || height == 2688)) scaleFactor = 2.8625f;
    // Logger adds "[NVR] " itself.
    Logger::Log("SCALE FACTOR: " + number(scaleFactor) + " = " + number(dpi) + " = " + std::to_string(height) +
                " / " + std::to_string(width));
    // The factor 2.8625 rounds to 3, so those iPhones take the tall strip. A 326 dpi screen 1792
    // high rounds to 2 and needs the second condition.
    bool tallStrip = (device.platform() == "iPhone" && std::lround(scaleFactor) == 3 && height != 2208) ||
                     (dpi == 326.0f && height == 1792);
    float h = tallStrip ? 44.0f : 25.0f;
    if (csBanner) {
        // The factor holds only while the scaler keeps a constant pixel size.
        csBanner->uiScaleMode = eng::CanvasScaler::ScaleMode::ConstantPixelSize;
        csBanner->scaleFactor = scaleFactor;
        if (auto* canvas = csBanner->gameObject().getComponent<eng::Canvas>()) canvas->sortingOrder = 99;
    }
    if (rtBannerLayer) {
        // The height is twice h and the vertical offset is h: 88 and 44 for the tall strip, 50 and
        // 25 otherwise. Width and horizontal position are kept.
        rtBannerLayer->setSizeDelta({rtBannerLayer->sizeDelta().x, 2.0f * h});
        rtBannerLayer->setAnchoredPosition({rtBannerLayer->anchoredPosition().x, h});
    }
    // The strip stays hidden after layout until ShowBanner or a loaded ad turns it on.
    showStrip(false);
}

void KorvelAdaptor::showStrip(bool shown) {
    if (rtBannerLayer) rtBannerLayer->gameObject().setActive(shown);
}

// A 2048 by 1536 screen has a ratio of about 1.33 and gets no banner. Before awake the ratio is 0,
// so banner calls do nothing then either.
bool KorvelAdaptor::bannerAllowed() const { return !eng::Sdk::device().isEditor() && ratio > 1.5f; }

void KorvelAdaptor::LoadBanner() {
    if (!bannerAllowed()) return;
    guarded("loadBanner", [] { service().loadBanner(); });
    Logger::Log(KEY, "Banner is loading...");
}

void KorvelAdaptor::ShowBanner() {
    if (!bannerAllowed()) return;
    showStrip(true);
    guarded("showBanner", [] { service().showBanner(); });
    Logger::Log(KEY, "Banner is visible now");
}

void KorvelAdaptor::HideBanner() {
    if (!bannerAllowed()) return;
    showStrip(false);
    guarded("hideBanner", [] { service().hideBanner(); });
    Logger::Log(KEY, "Banner is hide now");
}

void KorvelAdaptor::ShowInterstitial(Placement placement) {
    guarded("hideCrossPromo", [] { service().hideCrossPromo(); });
    // With the default limit of 2, level numbers 0 and 1 are refused (1 and 2 are not above 2) and
    // 2 is the first to pass.
    if (levelCount() + 1 <= abInterstitialLevel) {
        Logger::Log(KEY, "First interstitial level is " + std::to_string(abInterstitialLevel));
        return;
    }
    std::int64_t elapsed = GetTimestamp() - timer;
    if (elapsed < abAdTimeout) {
        Logger::Log(KEY, "Interstitial time has not expired. It is " + std::to_string(elapsed));
        return;
    }
    // Placement::None skips the location test. Otherwise the enum's number must equal the setting:
    // adLocation 0 admits BeforeLC and refuses AfterLC.
    if (placement != Placement::None && static_cast<int>(placement) != abInterstitialLoc) {
        Logger::Log(KEY, "Interstitial can be shown in location " + std::to_string(abInterstitialLoc) +
                             ", send location is " + PlacementName(placement));
        return;
    }
    // The editor stops only after the pacing tests, so these can be tried there; the timer is left
    // alone.
    if (eng::Sdk::device().isEditor()) {
        Logger::Log(KEY, "Interstitial Loaded");
        return;
    }
    bool ready = false;
    guarded("isInterstitialReady", [&] { ready = service().isInterstitialReady(); });
    // Not ready: skipped without a word, and the pause runs on as it was.
    if (!ready) return;
    showOverlay(titles[0]);
    // Called before the show, so in the default mode the pause restarts even if the show then
    // throws.
    ResetTimeout(true);
    // One guard: an interstitial that failed to show is not reported as shown.
    guarded("showInterstitial", [&] {
        service().showInterstitial();
        Logger::Log(KEY, "Interstitial Loaded");
        Gravelin::Event("Show_Inter", levelCount());
    });
}

void KorvelAdaptor::ResetTimeout(bool isBeforeAd) {
    // Exactly one of the two calls takes effect. With abAdRealTimeout false the pause counts from
    // just before the show (true); with it set, from the dismissal (false).
    if (isBeforeAd == abAdRealTimeout) return;
    timer = GetTimestamp();
    Logger::Log(KEY, "Interstitial Timeout RESET!!!");
}

void KorvelAdaptor::ShowRewarded(RewardedType rewardedType, eng::Ref<eng::Component> target, std::string method) {
    guarded("hideCrossPromo", [] { service().hideCrossPromo(); });
    // The request is stored before anything can answer it, since the editor and failure paths
    // below call the result method directly. A new request replaces the target and method of an
    // earlier one.
    callbackClass = target;
    callbackMethod = std::move(method);
    type = rewardedType;
    if (eng::Sdk::device().isEditor()) {
        Logger::Log(KEY, std::string(RewardedTypeName(type)) + "Rewarded is simulated.");
        RewardedAdResultCallback(KVRewardedAdResult::Finished);
        return;
    }
    bool available = false;
    guarded("isRewardedVideoAvailable", [&] { available = service().isRewardedVideoAvailable(); });
    if (!available) {
        showOverlay(titles[1]);
        RewardedAdResultCallback(KVRewardedAdResult::Failed);
        return;
    }
    showOverlay(titles[0]);
    // Copied because a result may arrive during the show call, and the screen's callback may then
    // ask for another video and change type.
    const RewardedType shown = type;
    const int resultsBefore = resultsDelivered_;
    const bool started = guarded("showRewardedVideo", [] { service().showRewardedVideo(); });
    // The screen must not wait for ever: a video that could not start counts as failed, unless the
    // service gave it a result before it threw.
    if (!started) {
        // If the count was 4 and is now 5, the screen has already been answered and a second,
        // failed result is held back; if it is still 4, the failure is delivered here.
        if (resultsDelivered_ == resultsBefore) {
            showOverlay(titles[1]);
            RewardedAdResultCallback(KVRewardedAdResult::Failed);
        }
        return;
    }
    // The video has started and its result is on its way: whatever fails from here on is only logged,
    // so the screen hears one result, the video's own.
    timer = GetTimestamp();
    Logger::Log(KEY, std::string(RewardedTypeName(shown)) + "Rewarded is loaded.");
    if (const char* event = RewardedEventName(shown)) {
        guarded(event, [&] { Gravelin::Event(event, levelCount()); });
    }
}

void KorvelAdaptor::RewardedAdResultCallback(KVRewardedAdResult result) {
    // Counted before the early return below, so a result whose callback is dropped still counts as
    // delivered for ShowRewarded.
    ++resultsDelivered_;
    hideOverlay();
    // Every outcome, failures too, restarts the pause between interstitials.
    timer = GetTimestamp();
    // The screen that asked may have gone with its scene: its callback is dropped.
    if (!callbackClass || callbackMethod.empty()) return;
    // Has to follow hideOverlay above, which would otherwise close the failure title at once.
    if (result == KVRewardedAdResult::Failed) showOverlay(titles[1]);
    Logger::Log(KEY, "Rewarded callback is called.");
    auto* target = dynamic_cast<CallbackTarget*>(callbackClass.get());
    // The target hears true only for Finished; every other result reaches it as false. A target
    // that is not a CallbackTarget ends in the same error line as an unknown method.
    if (!target || !target->InvokeCallback(callbackMethod, result == KVRewardedAdResult::Finished)) {
        Logger::Error(KEY, "Rewarded callback " + callbackMethod + " is not a method of its target");
    }
}

void KorvelAdaptor::OnAdLoaded(const std::string&, float) { showStrip(true); }

void KorvelAdaptor::OnInterstitialShown(const std::string&) {
    hideOverlay();
    Logger::Log(KEY, "Interstitial SHOWN");
}

void KorvelAdaptor::OnInterstitialFailed(const std::string&, const std::string&) { hideOverlay(); }

void KorvelAdaptor::OnInterstitialExpired(const std::string&) { hideOverlay(); }

void KorvelAdaptor::OnInterstitialDismissed(const std::string&) {
    // Takes effect only when abAdRealTimeout is set; otherwise the pause has been running since
    // the show.
    ResetTimeout(false);
    hideOverlay();
    Logger::Log(KEY, "Interstitial DISMISSED");
}

void KorvelAdaptor::OnRewardedVideoShown(const std::string&) {
    hideOverlay();
    Logger::Log(KEY, "Rewarded SHOWN");
}

void KorvelAdaptor::OnRewardedVideoClosed(const std::string&) {
    hideOverlay();
    Logger::Log(KEY, "Rewarded CLOSED");
}

}  // namespace Nuvoro
