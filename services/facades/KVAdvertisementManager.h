// services/facades/KVAdvertisementManager: the publisher's advertisement service as the game calls it.
// Owns the rewarded result callback, set by the ad adaptor; every other call goes straight to the
// current advertisement service. Called by the ad adaptor, and for the cross-promotion by the UI too.
// Does not guard: the ad adaptor guards every call.
#pragma once

#include <functional>
#include <string>
#include <vector>

enum class KVRewardedAdResult { Failed = 0, Skipped = 1, Finished = 2 };

class KVAdvertisementManager {
public:
    static KVAdvertisementManager& Instance();

    void init(const std::vector<std::string>& rewardedVideoAdUnits, const std::vector<std::string>& bannerAdUnits,
              const std::vector<std::string>& interstitialAdUnits);
    // Called once after each showRewardedVideo with how it went.
    std::function<void(KVRewardedAdResult)> rewardedAdResultCallback;

    void loadBanner();
    void showBanner();
    void hideBanner();
    bool isInterstitialReady();
    void showInterstitial();
    bool isRewardedVideoAvailable();
    void showRewardedVideo();
    void showCrossPromo();
    void hideCrossPromo();
};
