/*
 * Forwards start-up and app events to the social service that eng::Sdk::social() returns at each
 * call, keeping no state.
 */
#include "services/facades/SocialSDK.h"

#include <optional>

#include "platform/sdk/Sdk.h"

bool SocialSDK::IsInitialized() { return eng::Sdk::social().isInitialized(); }

void SocialSDK::Init(eng::SocialService::InitializedCallback onInitialized,
                     eng::SocialService::VisibilityCallback onVisibility) {
    // Both callbacks arrive by value and are moved on, so whatever they captured is not copied
    // again here.
    eng::Sdk::social().init(std::move(onInitialized), std::move(onVisibility));
}

void SocialSDK::ActivateApp() { eng::Sdk::social().activateApp(); }

const std::string& SocialSDK::AppId() { return eng::Sdk::social().appId(); }

void SocialSDK::LogAppEvent(std::string_view name, const Parameters& parameters) {
    eng::Sdk::social().logAppEvent(name, std::nullopt, parameters);
}
