/*
 * Stands in for the social SDK: init() succeeds at once, and app events go to the log.
 */
#include "platform/sdk/DesktopSocial.h"

#include "platform/core/Log.h"

namespace eng {

void DesktopSocial::init(InitializedCallback onInitialized, VisibilityCallback onVisibility) {
    // Stored before onInitialized runs, so a visibility change made inside that callback is
    // already reported.
    onVisibility_ = std::move(onVisibility);
    initialized_ = true;
    Log::info("sdk: social SDK initialised for app " + appId_);
    if (onInitialized) onInitialized();
}

void DesktopSocial::setGameShown(bool shown) {
    // Only a change is passed on; repeating the current state does nothing.
    if (shown == gameShown_) return;
    gameShown_ = shown;
    Log::info(shown ? "sdk: social screens closed, the game shows again" : "sdk: social screens cover the game");
    if (onVisibility_) onVisibility_(shown);
}

void DesktopSocial::activateApp() {
    // Each call is counted, but only the first is logged.
    if (++activations_ == 1) Log::info("sdk: social app " + appId_ + " activated");
}

void DesktopSocial::logAppEvent(std::string_view name, std::optional<double>, const EventParameters& parameters) {
    log_->append(AnalyticsLog::appEventChannel, name, std::nullopt, parameters);
}

}  // namespace eng
