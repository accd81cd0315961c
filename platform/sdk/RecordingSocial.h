// platform/sdk/RecordingSocial: the social SDK for tests: start-up, activations and app events kept.
// Owns the records (channel "app_event"), the callbacks given to init, and whether init succeeds.
// Installed by RecordingSdk; a test may tell any call to throw, or cover the game with setGameShown.
// Checks nothing: the test reads what was kept.
#pragma once

#include <vector>

#include "platform/sdk/RecordingFaults.h"
#include "platform/sdk/SocialService.h"

namespace eng {

class RecordingSocial : public SocialService, public RecordingFaults {
public:
    RecordingSocial() : RecordingFaults("social") {}

    bool isInitialized() const override { return initialized; }
    void init(InitializedCallback onInitialized, VisibilityCallback onVisibility) override;
    void activateApp() override;
    void logAppEvent(std::string_view name, std::optional<double> valueToSum,
                     const EventParameters& parameters) override;
    const std::string& appId() const override { return appIdText; }

    // The SDK's own screens cover (false) or uncover (true) the game.
    void setGameShown(bool shown);

    bool initialized = false;
    bool initSucceeds = true;   // whether init leaves the SDK initialised before its callback
    bool callsBackAtOnce = true;  // false: the test calls onInitialized itself
    std::string appIdText = "recording-social-app";
    int activations = 0;
    std::vector<AnalyticsRecord> records;
    std::vector<std::optional<double>> valuesToSum;
    InitializedCallback onInitialized;
    VisibilityCallback onVisibility;
};

}  // namespace eng
