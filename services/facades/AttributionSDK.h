// services/facades/AttributionSDK: the attribution SDK as the game calls it: one start.
// Owns nothing: the start goes straight to the current attribution service.
// Started by SDKManager before its first frame.
// Does not guard: SDKManager does.
#pragma once

#include "platform/sdk/AttributionService.h"

class AttributionSDK {
public:
    static void Start(const eng::AttributionConfig& config);
};
