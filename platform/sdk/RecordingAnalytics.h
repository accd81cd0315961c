// platform/sdk/RecordingAnalytics: analytics for tests: every call kept as a record, none written.
// Owns the records (channel "analytics"; level calls named "LevelStarted", "LevelCompleted", "LevelFailed").
// Installed by RecordingSdk; a test may tell any call to throw.
// Checks nothing: the test reads the records.
#pragma once

#include <vector>

#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/RecordingFaults.h"

namespace eng {

class RecordingAnalytics : public AnalyticsService, public RecordingFaults {
public:
    RecordingAnalytics() : RecordingFaults("analytics") {}

    void levelStarted(int level, const EventParameters& parameters) override;
    void levelCompleted(int level, const EventParameters& parameters) override;
    void levelFailed(int level, const EventParameters& parameters) override;
    void event(std::string_view type, int level, const EventParameters& parameters) override;

    std::vector<AnalyticsRecord> records;

private:
    void keep(std::string_view operation, std::string_view name, int level, const EventParameters& parameters);
};

}  // namespace eng
