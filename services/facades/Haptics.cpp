/*
 * Passes a feedback on unless the switch refuses or the kind is None.
 */
#include "services/facades/Haptics.h"

#include "platform/sdk/Sdk.h"

namespace {

Haptics::Switch hapticSwitch = nullptr;

}  // namespace

void Haptics::Play(HapticTypes kind) {
    if (hapticSwitch && !hapticSwitch()) return;
    if (kind == HapticTypes::None) return;
    // Cast by number: both enums must keep equal values.
    eng::Sdk::haptics().play(static_cast<eng::HapticKind>(kind));
}

void Haptics::UseSwitch(Switch isOn) { hapticSwitch = isOn; }
