/*
 * Adds the prefix and passes each line to the engine log, provided the hub exists and its debug
 * flag is set at that moment.
 */
#include "services/Logger.h"

#include <string>

#include "platform/core/Log.h"
#include "services/NVRManager.h"

namespace Nuvoro {
namespace {

// The instance is tested first, so logging before the hub's awake is silently skipped.
bool enabled() { return NVRManager::instance && NVRManager::instance->debug; }

}  // namespace

void Logger::Log(std::string_view key, std::string_view text) {
    if (!enabled()) return;
    eng::Log::info("[NVR-" + std::string(key) + "] " + std::string(text));
}

void Logger::Log(std::string_view text) {
    if (!enabled()) return;
    eng::Log::info("[NVR] " + std::string(text));
}

void Logger::Error(std::string_view, std::string_view text) {
    if (!enabled()) return;
    eng::Log::error("[NVR] " + std::string(text));
}

}  // namespace Nuvoro
