/*
 * Subscribes sets of optional callbacks to an event hub, raises events and compares one shared
 * list of what was heard. That list shows the arguments, the order of delivery and who was left
 * out.
 */
#include "platform/sdk/MediationEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(MediationEvents, EverySubscriberHearsEachEventWithItsArguments) {
    eng::MediationEvents events;
    std::vector<std::string> heard;
    eng::MediationHandlers a;
    a.adLoaded = [&](const std::string& id, float height) {
        // The cast gives "50"; std::to_string on the float itself would give "50.000000".
        heard.push_back("a loaded " + id + " " + std::to_string(static_cast<int>(height)));
    };
    a.interstitialFailed = [&](const std::string& id, const std::string& error) {
        heard.push_back("a failed " + id + " " + error);
    };
    eng::MediationHandlers b;
    b.adLoaded = [&](const std::string& id, float) { heard.push_back("b loaded " + id); };
    events.subscribe(a);
    events.subscribe(b);
    events.raiseAdLoaded("banner", 50.0f);
    events.raiseInterstitialFailed("inter", "no fill");
    events.raiseRewardedVideoShown("rewarded");  // nobody handles it
    EXPECT_EQ(heard, (std::vector<std::string>{"a loaded banner 50", "b loaded banner", "a failed inter no fill"}));
}

TEST(MediationEvents, AHandlerMayUnsubscribeItselfAndOthersWhileTheEventRuns) {
    eng::MediationEvents events;
    std::vector<std::string> heard;
    // The handler captures these by reference, because the ids exist only once subscribe has
    // returned, after the handler was written.
    eng::MediationEvents::Subscription first = 0, second = 0;
    eng::MediationHandlers a;
    a.interstitialDismissed = [&](const std::string&) {
        heard.push_back("a");
        events.unsubscribe(first);
        events.unsubscribe(second);
    };
    eng::MediationHandlers b;
    b.interstitialDismissed = [&](const std::string&) { heard.push_back("b"); };
    first = events.subscribe(a);
    second = events.subscribe(b);
    // The first raise calls a, which removes both, so b is skipped although it was subscribed when
    // the event began. The second raise then finds nobody.
    events.raiseInterstitialDismissed("inter");
    events.raiseInterstitialDismissed("inter");
    EXPECT_EQ(heard, std::vector<std::string>{"a"});
    EXPECT_EQ(events.subscriberCount(), 0u);
}

}  // namespace
