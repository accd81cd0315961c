// platform/sdk/RecordingAds: the advertisement service for tests: calls kept, results given by the test.
// Owns what init was given, whether an interstitial or a video is on offer, and the pending rewarded
// result, which the test delivers with deliver() or has answered at once. Installed by RecordingSdk;
// any call may be told to throw.
// Raises no mediation events of its own: tests raise them on Sdk::mediation() as a mediation SDK would.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/AdService.h"
#include "platform/sdk/RecordingFaults.h"

namespace eng {

class RecordingAds : public AdService, public RecordingFaults {
public:
    RecordingAds() : RecordingFaults("ads") {}

    void init(const std::vector<std::string>& rewardedAdUnits, const std::vector<std::string>& bannerAdUnits,
              const std::vector<std::string>& interstitialAdUnits) override;
    void loadBanner() override { called("loadBanner"); }
    void showBanner() override { called("showBanner"); }
    void hideBanner() override { called("hideBanner"); }
    bool isInterstitialReady() override {
        called("isInterstitialReady");
        return interstitialReady;
    }
    void showInterstitial() override { called("showInterstitial"); }
    bool isRewardedVideoAvailable() override {
        called("isRewardedVideoAvailable");
        return rewardedAvailable;
    }
    void showRewardedVideo(RewardedDone done) override;
    void showCrossPromo() override {
        called("showCrossPromo");
        crossPromoVisible = true;
    }
    void hideCrossPromo() override {
        called("hideCrossPromo");
        crossPromoVisible = false;
    }

    // Hands the pending rewarded video its result; false when none is pending.
    bool deliver(RewardedResult result);
    bool pending() const { return static_cast<bool>(pending_); }

    bool interstitialReady = true;
    bool rewardedAvailable = true;
    // Set: the video answers inside showRewardedVideo, as the headless simulator does, and only then
    // does a call told to throw throw.
    std::optional<RewardedResult> answerAtOnce;
    bool crossPromoVisible = false;
    std::vector<std::string> rewardedUnits, bannerUnits, interstitialUnits;

private:
    RewardedDone pending_;
};

}  // namespace eng
