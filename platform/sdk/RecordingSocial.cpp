/*
 * Keeps what the game tells the social SDK and plays back its two callbacks.
 */
#include "platform/sdk/RecordingSocial.h"

#include <string>

namespace eng {

void RecordingSocial::init(InitializedCallback initialized_, VisibilityCallback visibility) {
    // If this throws, the callbacks and the initialised flag stay as they were.
    called("init");
    onInitialized = std::move(initialized_);
    onVisibility = std::move(visibility);
    // Set before the callback, which may ask isInitialized. The callback runs even when
    // initSucceeds is false, so the game must check the flag.
    initialized = initSucceeds;
    if (callsBackAtOnce && onInitialized) onInitialized();
}

void RecordingSocial::activateApp() {
    called("activateApp");
    ++activations;
}

void RecordingSocial::logAppEvent(std::string_view name, std::optional<double> valueToSum,
                                  const EventParameters& parameters) {
    called("logAppEvent");
    records.push_back({0.0, AnalyticsLog::appEventChannel, std::string(name), std::nullopt, parameters});
    valuesToSum.push_back(valueToSum);
}

void RecordingSocial::setGameShown(bool shown) {
    if (onVisibility) onVisibility(shown);
}

}  // namespace eng
