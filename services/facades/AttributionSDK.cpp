/*
 * Forwards the configuration unchanged; an exception passes to the caller.
 */
#include "services/facades/AttributionSDK.h"

#include "platform/sdk/Sdk.h"

void AttributionSDK::Start(const eng::AttributionConfig& config) { eng::Sdk::attribution().start(config); }
