// services/facades/Gravelin: the publisher's analytics, as the game calls it.
// Owns nothing: each call goes straight to the current analytics service.
// Called when a level starts, is won or lost, and for the game's named events; `level` is always
// LoadManager's levelCount. The trailing parameters are always empty in this game.
// Does not guard: where a failure is caught, and what it skips, is the caller's (see ServiceGuard).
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
