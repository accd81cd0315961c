/*
 * Starts two SDKs under separate guards, the social one in awake and the attribution one in start,
 * so a throw from the first does not stop the second.
 */
#include "services/SDKManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "services/facades/AttributionSDK.h"
#include "services/facades/ServiceGuard.h"
#include "services/facades/SocialSDK.h"

namespace Nuvoro {

void SDKManager::awake() {
    ServiceGuard::Run("SDKManager", [] {
        // An SDK that is already initialised is only activated, not initialised again.
        if (SocialSDK::IsInitialized()) {
            SocialSDK::ActivateApp();
            return;
        }
        SocialSDK::Init(InitCallback, VisibilityCallback);
        eng::Log::info("SDKManager: social SDK started with app id " + SocialSDK::AppId());
    });
}

void SDKManager::start() {
    ServiceGuard::Run("SDKManager", [] {
        AttributionSDK::Start({attributionAppToken, "production", "verbose"});
    });
}

void SDKManager::InitCallback() {
    // The SDK may call back later, outside the guard round its start.
    ServiceGuard::Run("SDKManager", [] {
        if (SocialSDK::IsInitialized()) {
            SocialSDK::ActivateApp();
        } else {
            eng::Log::info("SDKManager: the social SDK failed to initialise");
        }
    });
}

void SDKManager::VisibilityCallback(bool isGameShown) {
    // The callback can arrive when the engine is not running, and the time scale is then left
    // untouched.
    if (!eng::Engine::running()) return;
    // Returning to the game sets the scale to 1, whatever it was before.
    eng::Time::setTimeScale(isGameShown ? 1.0f : 0.0f);
}

}  // namespace Nuvoro
