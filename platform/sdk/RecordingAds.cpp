/*
 * Records ad calls and gives a rewarded video its result either inside showRewardedVideo or later
 * through deliver.
 */
#include "platform/sdk/RecordingAds.h"

#include <utility>

namespace eng {

void RecordingAds::init(const std::vector<std::string>& rewardedAdUnits, const std::vector<std::string>& bannerAdUnits,
                        const std::vector<std::string>& interstitialAdUnits) {
    called("init");
    rewardedUnits = rewardedAdUnits;
    bannerUnits = bannerAdUnits;
    interstitialUnits = interstitialAdUnits;
}

void RecordingAds::showRewardedVideo(RewardedDone done) {
    if (answerAtOnce) {
        const RewardedResult result = *answerAtOnce;
        try {
            called("showRewardedVideo");
        } catch (...) {
            // The result is delivered before the exception goes on, so the caller sees both.
            done(result);
            throw;
        }
        done(result);
        return;
    }
    called("showRewardedVideo");
    pending_ = std::move(done);
}

bool RecordingAds::deliver(RewardedResult result) {
    if (!pending_) return false;
    // Emptied before the call, so a callback that shows another video keeps its new pending
    // result.
    RewardedDone done = std::move(pending_);
    pending_ = nullptr;
    done(result);
    return true;
}

}  // namespace eng
