// services/KorvelAdaptor: the game's only way to show advertisements.
// Owns the interstitial pacing, the pending rewarded request (target, method name, purpose) and the
// banner strip. Made once at start-up with NVRManager and kept across loads; listens to the mediation
// SDK while enabled. Every line it logs goes through Logger under "ADS"; the screens grant the rewards.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/sdk/MediationEvents.h"
#include "services/facades/KVAdvertisementManager.h"

namespace Nuvoro {

enum class RewardedType { None = -1, Claim3x = 0, SecondChance = 1, GetIt = 2, Coin = 3, Chest = 4, Bonus = 5 };

class KorvelAdaptor : public eng::Component {
public:
    enum class Placement { None = -1, BeforeLC = 0, AfterLC = 1 };

    static inline const char* const KEY = "ADS";

    std::vector<std::string> AndroidBannerId;
    std::vector<std::string> AndroidInterstitialId;
    std::vector<std::string> AndroidRewardedId;
    eng::Ref<eng::Component> callbackClass;
    std::string callbackMethod;
    RewardedType type = RewardedType::None;
    std::array<std::string, 2> titles;
    std::int64_t timer = 0;
    eng::Ref<eng::RectTransform> rtBannerLayer;
    eng::Ref<eng::CanvasScaler> csBanner;
    float ratio = 0.0f;
    int abAdTimeout = 30;
    int abInterstitialLoc = 0;
    int abInterstitialLevel = 2;
    bool abAdRealTimeout = false;

    void ShowInterstitial(Placement placement);
    // The result comes back to the target's method of that name (see CallbackTarget).
    void ShowRewarded(RewardedType rewardedType, eng::Ref<eng::Component> target, std::string method);
    void RewardedAdResultCallback(KVRewardedAdResult result);
    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    std::int64_t GetTimestamp() const;
    void ResetTimeout(bool isBeforeAd);
    void SetBannerLayer();

    // The number of the level being played, as the interstitial pacing and the ad reports give it;
    // handed in by the layer that holds the progress. Without one the level counts as 0.
    using LevelNumber = int (*)();
    static void UseLevelNumber(LevelNumber current);

    static const char* PlacementName(Placement placement);
    static const char* RewardedTypeName(RewardedType rewardedType);
    // The analytics event sent when a rewarded video of this purpose is shown.
    static const char* RewardedEventName(RewardedType rewardedType);

protected:
    void awake() override;      // pacing read, service started, screen ratio taken
    void onEnable() override;   // mediation events subscribed
    void start() override;      // rewarded results routed here; banner strip laid out
    void onDisable() override;  // mediation events dropped

private:
    // The mediation SDK's events.
    void OnAdLoaded(const std::string& adUnitId, float height);
    void OnInterstitialShown(const std::string& adUnitId);
    void OnInterstitialFailed(const std::string& adUnitId, const std::string& error);
    void OnInterstitialExpired(const std::string& adUnitId);
    void OnInterstitialDismissed(const std::string& adUnitId);
    void OnRewardedVideoShown(const std::string& adUnitId);
    void OnRewardedVideoClosed(const std::string& adUnitId);

    bool bannerAllowed() const;
    void showStrip(bool shown);
    // A call into the advertisement service; a failure goes to Logger.Error and the adaptor goes on.
    template <class Call>
    bool guarded(std::string_view operation, Call&& call);

    eng::MediationEvents::Subscription subscription_ = 0;
    // Rewarded results handed on so far: tells a show that threw whether its video already answered.
    int resultsDelivered_ = 0;
};

}  // namespace Nuvoro
