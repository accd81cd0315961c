/*
 * Forwards each analytics call to the shared log, which must not be null.
 */
#include "platform/sdk/DesktopAnalytics.h"

namespace eng {

void DesktopAnalytics::levelStarted(int level, const EventParameters& parameters) {
    log_->append(AnalyticsLog::analyticsChannel, "LevelStarted", level, parameters);
}

void DesktopAnalytics::levelCompleted(int level, const EventParameters& parameters) {
    log_->append(AnalyticsLog::analyticsChannel, "LevelCompleted", level, parameters);
}

void DesktopAnalytics::levelFailed(int level, const EventParameters& parameters) {
    log_->append(AnalyticsLog::analyticsChannel, "LevelFailed", level, parameters);
}

void DesktopAnalytics::event(std::string_view type, int level, const EventParameters& parameters) {
    // The type becomes the record's name unchanged, so an event of type "LevelFailed" reads the
    // same as a levelFailed() call.
    log_->append(AnalyticsLog::analyticsChannel, type, level, parameters);
}

}  // namespace eng
