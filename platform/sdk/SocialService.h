// platform/sdk/SocialService: the social network's SDK: start-up, activation and app events.
// Owns nothing here; the desktop stand-in writes app events to the analytics log, tests record them.
// Started once at game start; app events are logged on the main thread as the game sends them.
// A call may throw (a real SDK can); the game's callers guard it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/AnalyticsLog.h"

namespace eng {

class SocialService {
public:
    using InitializedCallback = std::function<void()>;
    // Told false while the SDK's own screens cover the game, true when the game shows again.
    using VisibilityCallback = std::function<void(bool isGameShown)>;

    virtual ~SocialService() = default;
    virtual bool isInitialized() const = 0;
    virtual void init(InitializedCallback onInitialized, VisibilityCallback onVisibility) = 0;
    virtual void activateApp() = 0;
    virtual void logAppEvent(std::string_view name, std::optional<double> valueToSum,
                             const EventParameters& parameters) = 0;
    virtual const std::string& appId() const = 0;
};

}  // namespace eng
