// platform/sdk/MediationEvents: the ad mediation SDK's events, which the game's ad adaptor listens to.
// Owns the subscribers' handlers; the advertisement service (simulator or test) raises the events.
// Raised on the main thread; a handler may subscribe or unsubscribe others while an event runs.
// What a handler does is the subscriber's; an empty handler ignores that event.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

struct MediationHandlers {
    std::function<void(const std::string& adUnitId, float height)> adLoaded;
    std::function<void(const std::string& adUnitId)> interstitialShown;
    std::function<void(const std::string& adUnitId, const std::string& error)> interstitialFailed;
    std::function<void(const std::string& adUnitId)> interstitialExpired;
    std::function<void(const std::string& adUnitId)> interstitialDismissed;
    std::function<void(const std::string& adUnitId)> rewardedVideoShown;
    std::function<void(const std::string& adUnitId)> rewardedVideoClosed;
};

class MediationEvents {
public:
    using Subscription = std::uint64_t;

    Subscription subscribe(MediationHandlers handlers);
    void unsubscribe(Subscription subscription);
    std::size_t subscriberCount() const { return subscribers_.size(); }

    void raiseAdLoaded(const std::string& adUnitId, float height);
    void raiseInterstitialShown(const std::string& adUnitId);
    void raiseInterstitialFailed(const std::string& adUnitId, const std::string& error);
    void raiseInterstitialExpired(const std::string& adUnitId);
    void raiseInterstitialDismissed(const std::string& adUnitId);
    void raiseRewardedVideoShown(const std::string& adUnitId);
    void raiseRewardedVideoClosed(const std::string& adUnitId);

private:
    template <class Member, class... Args>
    void raise(Member member, const Args&... args);

    struct Subscriber {
        Subscription id;
        MediationHandlers handlers;
    };
    std::vector<Subscriber> subscribers_;
    Subscription next_ = 1;
};

}  // namespace eng
