/*
 * Keeps the latest start configuration and logs its environment and log level.
 */
#include "platform/sdk/DesktopAttribution.h"

#include "platform/core/Log.h"

namespace eng {

void DesktopAttribution::start(const AttributionConfig& config) {
    started_ = config;
    Log::info("sdk: attribution started (" + config.environment + ", log level " + config.logLevel + ")");
}

}  // namespace eng
