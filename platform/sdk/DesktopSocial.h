// platform/sdk/DesktopSocial: the social SDK on the desktop: always ready, app events to the log.
// Owns the initialised flag, the app id and the game's visibility callback; app events go to the
// analytics log on "app_event". init reports success at once. The desktop has no screens of its own
// to cover the game with, but it covers and uncovers it on request, as a phone's login would.
// Sends nothing anywhere.
#pragma once

#include <memory>

#include "platform/sdk/SocialService.h"

namespace eng {

class DesktopSocial : public SocialService {
public:
    DesktopSocial(std::shared_ptr<AnalyticsLog> log, std::string appId)
        : log_(std::move(log)), appId_(std::move(appId)) {}

    bool isInitialized() const override { return initialized_; }
    void init(InitializedCallback onInitialized, VisibilityCallback onVisibility) override;
    void activateApp() override;
    void logAppEvent(std::string_view name, std::optional<double> valueToSum,
                     const EventParameters& parameters) override;
    const std::string& appId() const override { return appId_; }

    // The SDK's own screens cover (false) or uncover (true) the game; told to the game's callback.
    void setGameShown(bool shown);
    bool gameShown() const { return gameShown_; }

private:
    std::shared_ptr<AnalyticsLog> log_;
    std::string appId_;
    bool initialized_ = false;
    int activations_ = 0;
    bool gameShown_ = true;
    VisibilityCallback onVisibility_;
};

}  // namespace eng
