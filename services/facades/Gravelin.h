// services/facades/Gravelin: the publisher's analytics, as the game calls it.
// Owns nothing: each call goes straight to the current analytics service.
// Called at level start and end and for the named events, with LoadManager's levelCount; the trailing
// parameters are always empty. Does not guard: the caller decides what a failure skips (ServiceGuard).
#pragma once

#include <string_view>

#include "platform/sdk/AnalyticsLog.h"

class Gravelin {
public:
    using Parameters = eng::EventParameters;

    static void LevelStarted(int level, const Parameters& parameters = {});
    static void LevelCompleted(int level, const Parameters& parameters = {});
    static void LevelFailed(int level, const Parameters& parameters = {});
    static void Event(std::string_view type, int level, const Parameters& parameters = {});
};
