// platform/sdk/DesktopAnalytics: analytics on the desktop, one line of analytics.jsonl per call.
// Owns nothing: writes into the log it is given, on the channel "analytics".
// Level calls are named "LevelStarted", "LevelCompleted" and "LevelFailed"; events by their type.
// Sends nothing anywhere; reading the file is left to whoever studies a run.
#pragma once

#include <memory>

#include "platform/sdk/AnalyticsService.h"

namespace eng {

class DesktopAnalytics : public AnalyticsService {
public:
    explicit DesktopAnalytics(std::shared_ptr<AnalyticsLog> log) : log_(std::move(log)) {}

    void levelStarted(int level, const EventParameters& parameters) override;
    void levelCompleted(int level, const EventParameters& parameters) override;
    void levelFailed(int level, const EventParameters& parameters) override;
    void event(std::string_view type, int level, const EventParameters& parameters) override;

private:
    std::shared_ptr<AnalyticsLog> log_;
};

}  // namespace eng
