/*
 * Answers the game's advertisement calls according to the mode: a request either fails at once or
 * plays on an AdScreen. The show methods raise the shown event and pass play() a handler, which
 * later reports the outcome through the callback or the mediation events. playing_ spans that time
 * and turns away a second full-screen ad.
 */
#include "platform/sdk/AdSimulator.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace eng {

std::optional<AdMode> parseAdMode(std::string_view text) {
    if (text == "fill") return AdMode::Fill;
    if (text == "nofill") return AdMode::NoFill;
    if (text == "fail") return AdMode::Fail;
    if (text == "skip") return AdMode::Skip;
    return std::nullopt;
}

const char* adModeName(AdMode mode) {
    switch (mode) {
        case AdMode::Fill: return "fill";
        case AdMode::NoFill: return "nofill";
        case AdMode::Fail: return "fail";
        case AdMode::Skip: return "skip";
    }
    return "fill";
}

AdSimulator::AdSimulator(AdMode mode, double adSeconds, MediationEvents& events)
    : mode_(mode), adSeconds_(adSeconds), events_(events) {}

void AdSimulator::init(const std::vector<std::string>& rewardedAdUnits, const std::vector<std::string>& bannerAdUnits,
                       const std::vector<std::string>& interstitialAdUnits) {
    // An empty list leaves the default id in place; of several ids only the first is used.
    if (!rewardedAdUnits.empty()) rewardedUnit_ = rewardedAdUnits.front();
    if (!bannerAdUnits.empty()) bannerUnit_ = bannerAdUnits.front();
    if (!interstitialAdUnits.empty()) interstitialUnit_ = interstitialAdUnits.front();
    Log::info(std::string("sdk: advertisement simulator ready (") + adModeName(mode_) + ")");
}

void AdSimulator::loadBanner() {
    // Skip loads a banner just as Fill does, since that mode changes only how a rewarded video
    // ends.
    if (mode_ == AdMode::Fill || mode_ == AdMode::Skip) events_.raiseAdLoaded(bannerUnit_, AdScreen::bannerDp);
}

void AdSimulator::showBanner() {
    // The flag is set even with no engine, so bannerVisible() reports the request when there is no
    // screen to show it.
    bannerVisible_ = true;
    if (AdScreen* screen = liveScreen()) screen->showBanner(true);
}

void AdSimulator::hideBanner() {
    bannerVisible_ = false;
    if (AdScreen* screen = liveScreen()) screen->showBanner(false);
}

void AdSimulator::showCrossPromo() {
    crossPromoVisible_ = true;
    if (AdScreen* screen = liveScreen()) screen->showCrossPromo(true);
}

void AdSimulator::hideCrossPromo() {
    crossPromoVisible_ = false;
    if (AdScreen* screen = liveScreen()) screen->showCrossPromo(false);
}

AdScreen* AdSimulator::liveScreen() {
    if (!Engine::running()) return nullptr;
    if (!screen_) screen_ = AdScreen::create();
    return screen_.get();
}

// Fail mode still answers ready, so the failure comes when the ad is shown.
bool AdSimulator::isInterstitialReady() { return mode_ != AdMode::NoFill && !playing_; }

void AdSimulator::showInterstitial() {
    if (playing_) {
        events_.raiseInterstitialFailed(interstitialUnit_, "another ad is playing");
        return;
    }
    if (mode_ == AdMode::NoFill) {
        events_.raiseInterstitialFailed(interstitialUnit_, "no fill");
        return;
    }
    if (mode_ == AdMode::Fail) {
        events_.raiseInterstitialFailed(interstitialUnit_, "the simulated ad failed to play");
        return;
    }
    // Raised before play(), which may end the ad before it returns; the dismissal would otherwise
    // come first.
    events_.raiseInterstitialShown(interstitialUnit_);
    play(AdScreen::Kind::Interstitial, [this](bool) { events_.raiseInterstitialDismissed(interstitialUnit_); });
}

bool AdSimulator::isRewardedVideoAvailable() { return mode_ != AdMode::NoFill && !playing_; }

void AdSimulator::showRewardedVideo(RewardedDone done) {
    if (playing_ || mode_ == AdMode::NoFill || mode_ == AdMode::Fail) {
        if (done) done(RewardedResult::Failed);
        return;
    }
    events_.raiseRewardedVideoShown(rewardedUnit_);
    play(AdScreen::Kind::Rewarded, [this, done = std::move(done)](bool skipped) {
        // In Skip mode even a video that ran to its end counts as skipped: skipped is false, yet
        // watched is false too, and the result is Skipped.
        bool watched = !skipped && mode_ != AdMode::Skip;
        if (done) done(watched ? RewardedResult::Finished : RewardedResult::Skipped);
        events_.raiseRewardedVideoClosed(rewardedUnit_);
    });
}

void AdSimulator::play(AdScreen::Kind kind, AdScreen::Ended ended) {
    playing_ = true;
    if (adSeconds_ <= 0.0 || !Engine::running()) {
        // Cleared before the handler here and in the callback below, so the handler can ask for
        // the next ad without being refused.
        playing_ = false;
        ended(false);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    liveScreen()->play(kind, adSeconds_, [this, alive, ended = std::move(ended)](bool skipped) {
        // Must come before any use of this, which dangles once the simulator is gone.
        if (alive.expired()) return;
        playing_ = false;
        ended(skipped);
    });
}

}  // namespace eng
