/*
 * Forwards each advertisement call to the service that eng::Sdk::ads() returns at that moment.
 * Only the rewarded video sends something back through here: its result reaches the callback
 * stored on the single instance.
 */
#include "services/facades/KVAdvertisementManager.h"

#include "platform/sdk/Sdk.h"

KVAdvertisementManager& KVAdvertisementManager::Instance() {
    static KVAdvertisementManager instance;
    return instance;
}

void KVAdvertisementManager::init(const std::vector<std::string>& rewardedVideoAdUnits,
                                  const std::vector<std::string>& bannerAdUnits,
                                  const std::vector<std::string>& interstitialAdUnits) {
    eng::Sdk::ads().init(rewardedVideoAdUnits, bannerAdUnits, interstitialAdUnits);
}

void KVAdvertisementManager::loadBanner() { eng::Sdk::ads().loadBanner(); }
void KVAdvertisementManager::showBanner() { eng::Sdk::ads().showBanner(); }
void KVAdvertisementManager::hideBanner() { eng::Sdk::ads().hideBanner(); }
bool KVAdvertisementManager::isInterstitialReady() { return eng::Sdk::ads().isInterstitialReady(); }
void KVAdvertisementManager::showInterstitial() { eng::Sdk::ads().showInterstitial(); }
bool KVAdvertisementManager::isRewardedVideoAvailable() { return eng::Sdk::ads().isRewardedVideoAvailable(); }

void KVAdvertisementManager::showRewardedVideo() {
    // The lambda captures nothing and looks the callback up when the result arrives, so one set on
    // Instance() after the video started still counts. An empty callback is skipped.
    eng::Sdk::ads().showRewardedVideo([](eng::RewardedResult result) {
        // A copy: the callback may set a new one while it runs.
        auto callback = Instance().rewardedAdResultCallback;
        // Converted by number, so the two enums must stay in step: 2 arrives as Finished.
        if (callback) callback(static_cast<KVRewardedAdResult>(result));
    });
}

void KVAdvertisementManager::showCrossPromo() { eng::Sdk::ads().showCrossPromo(); }
void KVAdvertisementManager::hideCrossPromo() { eng::Sdk::ads().hideCrossPromo(); }
