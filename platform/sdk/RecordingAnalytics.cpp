/*
 * Turns each analytics call into one record, with the level calls and free events sharing a single
 * path through keep.
 */
#include "platform/sdk/RecordingAnalytics.h"

#include <string>

namespace eng {

void RecordingAnalytics::keep(std::string_view operation, std::string_view name, int level,
                              const EventParameters& parameters) {
    // Runs first because it may throw: a failed call is then counted in calls() but leaves no
    // record.
    called(operation);
    // The first field is a fixed 0.0, as no clock is read here.
    records.push_back({0.0, AnalyticsLog::analyticsChannel, std::string(name), level, parameters});
}

void RecordingAnalytics::levelStarted(int level, const EventParameters& parameters) {
    keep("levelStarted", "LevelStarted", level, parameters);
}
void RecordingAnalytics::levelCompleted(int level, const EventParameters& parameters) {
    keep("levelCompleted", "LevelCompleted", level, parameters);
}
void RecordingAnalytics::levelFailed(int level, const EventParameters& parameters) {
    keep("levelFailed", "LevelFailed", level, parameters);
}
void RecordingAnalytics::event(std::string_view type, int level, const EventParameters& parameters) {
    keep("event", type, level, parameters);
}

}  // namespace eng
