#include "platform/sdk/DesktopSocial.h"

#include "platform/core/Log.h"

namespace eng {

void DesktopSocial::init(InitializedCallback onInitialized, VisibilityCallback) {
    initialized_ = true;
    if (onInitialized) onInitialized();
}

void DesktopSocial::activateApp() {
    if (++activations_ == 1) Log::info("sdk: social app " + appId_ + " activated");
}

void DesktopSocial::logAppEvent(std::string_view name, std::optional<double>, const EventParameters& parameters) {
    log_->append(AnalyticsLog::appEventChannel, name, std::nullopt, parameters);
}

}  // namespace eng
