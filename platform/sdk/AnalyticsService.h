// platform/sdk/AnalyticsService: the publisher's analytics, as the game's facade calls it.
// Owns nothing here; the desktop stand-in writes to the analytics log, tests record calls.
// Called on the main thread when a level starts or ends and for the game's named events.
// A call may throw (a real SDK can); where that is caught is the caller's business.
#pragma once

#include <string_view>

#include "platform/sdk/AnalyticsLog.h"

namespace eng {

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void levelStarted(int level, const EventParameters& parameters) = 0;
    virtual void levelCompleted(int level, const EventParameters& parameters) = 0;
    virtual void levelFailed(int level, const EventParameters& parameters) = 0;
    virtual void event(std::string_view type, int level, const EventParameters& parameters) = 0;
};

}  // namespace eng
