// platform/sdk/AdService: the publisher's advertisement service: banner, interstitials, rewarded videos
// and the cross-promotion display, as the game's facade calls it.
// Owns nothing here; the desktop simulator plays them, tests record the calls.
// Results come back through the rewarded callback and the mediation events, at once or later.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class RewardedResult { Failed = 0, Skipped = 1, Finished = 2 };

// What the desktop simulator does with every request (--ads).
enum class AdMode { Fill, NoFill, Fail, Skip };
std::optional<AdMode> parseAdMode(std::string_view text);
const char* adModeName(AdMode mode);

class AdService {
public:
    using RewardedDone = std::function<void(RewardedResult)>;

    virtual ~AdService() = default;
    virtual void init(const std::vector<std::string>& rewardedAdUnits, const std::vector<std::string>& bannerAdUnits,
                      const std::vector<std::string>& interstitialAdUnits) = 0;
    virtual void loadBanner() = 0;
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
    virtual bool isInterstitialReady() = 0;
    virtual void showInterstitial() = 0;
    virtual bool isRewardedVideoAvailable() = 0;
    // Calls done exactly once with the outcome, now or later.
    virtual void showRewardedVideo(RewardedDone done) = 0;
    virtual void showCrossPromo() = 0;
    virtual void hideCrossPromo() = 0;
};

}  // namespace eng
