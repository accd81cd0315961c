// platform/sdk/DesktopSocial: the social SDK on the desktop: always ready, app events to the log.
// Owns the initialised flag and the app id; app events go to the analytics log on "app_event".
// init reports success at once; the desktop never covers the game, so visibility never changes.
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

private:
    std::shared_ptr<AnalyticsLog> log_;
    std::string appId_;
    bool initialized_ = false;
    int activations_ = 0;
};

}  // namespace eng
