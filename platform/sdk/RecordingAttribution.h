// platform/sdk/RecordingAttribution: the attribution SDK for tests: each start and its configuration kept.
// Owns the configurations, in order. Installed by RecordingSdk; a test may tell start to throw.
// Starts nothing.
// Checks nothing: the test reads the configurations.
#pragma once

#include <vector>

#include "platform/sdk/AttributionService.h"
#include "platform/sdk/RecordingFaults.h"

namespace eng {

class RecordingAttribution : public AttributionService, public RecordingFaults {
public:
    RecordingAttribution() : RecordingFaults("attribution") {}

    void start(const AttributionConfig& config) override {
        called("start");
        starts.push_back(config);
    }

    std::vector<AttributionConfig> starts;
};

}  // namespace eng
