/*
 * Keeps a list of handler sets and calls the matching handler of each set when an event is raised.
 * Subscribing gives back an id, and that id is what removes the set later. The public raise
 * methods all go through one template and name their handler by pointer to member, so the order of
 * calls and the rules for changing the list are the same for each event. Handlers run inside the
 * raise call, in the order they subscribed.
 */
#include "platform/sdk/MediationEvents.h"

#include <algorithm>

namespace eng {

MediationEvents::Subscription MediationEvents::subscribe(MediationHandlers handlers) {
    // Ids count up from 1 and are not reused after an unsubscribe, so an old id, or 0, matches
    // nobody.
    subscribers_.push_back({next_, std::move(handlers)});
    return next_++;
}

void MediationEvents::unsubscribe(Subscription subscription) {
    std::erase_if(subscribers_, [&](const Subscriber& s) { return s.id == subscription; });
}

// Handlers may change the list while the event runs: walk the ids taken before it started, and copy
// each handler out before calling it, so one that unsubscribes itself is not destroyed mid-call.
template <class Member, class... Args>
void MediationEvents::raise(Member member, const Args&... args) {
    std::vector<Subscription> ids;
    ids.reserve(subscribers_.size());
    for (const Subscriber& s : subscribers_) ids.push_back(s.id);
    // With subscribers 1, 2 and 3, if 1 removes 2 and adds 4, this event reaches 1 and 3; 4 first
    // hears the next one.
    for (Subscription id : ids) {
        auto found = std::find_if(subscribers_.begin(), subscribers_.end(),
                                  [&](const Subscriber& s) { return s.id == id; });
        if (found == subscribers_.end()) continue;
        auto handler = found->handlers.*member;
        if (handler) handler(args...);
    }
}

void MediationEvents::raiseAdLoaded(const std::string& adUnitId, float height) {
    raise(&MediationHandlers::adLoaded, adUnitId, height);
}
void MediationEvents::raiseInterstitialShown(const std::string& adUnitId) {
    raise(&MediationHandlers::interstitialShown, adUnitId);
}
void MediationEvents::raiseInterstitialFailed(const std::string& adUnitId, const std::string& error) {
    raise(&MediationHandlers::interstitialFailed, adUnitId, error);
}
void MediationEvents::raiseInterstitialExpired(const std::string& adUnitId) {
    raise(&MediationHandlers::interstitialExpired, adUnitId);
}
void MediationEvents::raiseInterstitialDismissed(const std::string& adUnitId) {
    raise(&MediationHandlers::interstitialDismissed, adUnitId);
}
void MediationEvents::raiseRewardedVideoShown(const std::string& adUnitId) {
    raise(&MediationHandlers::rewardedVideoShown, adUnitId);
}
void MediationEvents::raiseRewardedVideoClosed(const std::string& adUnitId) {
    raise(&MediationHandlers::rewardedVideoClosed, adUnitId);
}

}  // namespace eng
