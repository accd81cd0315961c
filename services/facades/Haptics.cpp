#include "services/facades/Haptics.h"

#include "game/progress/Settings.h"
#include "platform/sdk/Sdk.h"

void Haptics::Play(HapticTypes kind) {
    if (Settings::instance && !Settings::instance->settings.haptic) return;
    if (kind == HapticTypes::None) return;
    eng::Sdk::haptics().play(static_cast<eng::HapticKind>(kind));
}
