// platform/sdk/AdSimulator: the advertisement service on the desktop, as --ads fill|nofill|fail|skip says.
// Owns the mode, the ad-unit ids, the banner and cross-promotion state and the ad that is playing, and
// raises the mediation events a real mediation SDK would. An ad lasts adSeconds of real time on its
// AdScreen; with 0, or with no engine, it ends at once. Pays nobody: every ad is a placeholder.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/sdk/AdScreen.h"
#include "platform/sdk/AdService.h"
#include "platform/sdk/MediationEvents.h"

namespace eng {

class AdSimulator : public AdService {
public:
    AdSimulator(AdMode mode, double adSeconds, MediationEvents& events);

    void init(const std::vector<std::string>& rewardedAdUnits, const std::vector<std::string>& bannerAdUnits,
              const std::vector<std::string>& interstitialAdUnits) override;
    void loadBanner() override;
    void showBanner() override;
    void hideBanner() override;
    bool isInterstitialReady() override;
    void showInterstitial() override;
    bool isRewardedVideoAvailable() override;
    void showRewardedVideo(RewardedDone done) override;
    void showCrossPromo() override;
    void hideCrossPromo() override;

    AdMode mode() const { return mode_; }
    bool bannerVisible() const { return bannerVisible_; }
    bool playing() const { return playing_; }
    bool crossPromoVisible() const { return crossPromoVisible_; }
    // Where the ads show, once an engine runs; null before.
    AdScreen* screen() const { return screen_.get(); }

private:
    void play(AdScreen::Kind kind, AdScreen::Ended ended);
    // The screen of the running engine, built on first use; null with no engine.
    AdScreen* liveScreen();

    AdMode mode_;
    double adSeconds_;
    MediationEvents& events_;
    std::string rewardedUnit_ = "desktop-rewarded";
    std::string bannerUnit_ = "desktop-banner";
    std::string interstitialUnit_ = "desktop-interstitial";
    bool bannerVisible_ = false;
    bool crossPromoVisible_ = false;
    bool playing_ = false;
    Ref<AdScreen> screen_;
    // Gone with the simulator, so an ad still counting down on its screen then ends quietly.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace eng
