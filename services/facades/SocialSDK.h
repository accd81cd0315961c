// services/facades/SocialSDK: the social network's SDK as the game calls it: start-up and app events.
// Owns nothing: each call goes straight to the current social service.
// Started by SDKManager at game start; app events are sent by the screens and the level flow.
// Does not guard: every app event is guarded by its caller (see ServiceGuard).
#pragma once

#include <string>
#include <string_view>

#include "platform/sdk/SocialService.h"

class SocialSDK {
public:
    using Parameters = eng::EventParameters;

    static bool IsInitialized();
    static void Init(eng::SocialService::InitializedCallback onInitialized,
                     eng::SocialService::VisibilityCallback onVisibility);
    static void ActivateApp();
    static const std::string& AppId();
    // The value to sum is always empty in this game.
    static void LogAppEvent(std::string_view name, const Parameters& parameters = {});
};
