/*
 * Counts each haptic of a known kind, then passes it to the rumble.
 */
#include "platform/sdk/DesktopHaptics.h"

namespace eng {

void DesktopHaptics::play(HapticKind kind) {
    int index = static_cast<int>(kind);
    if (index < 0 || index >= hapticKindCount) return;
    ++counts_[index];
    if (rumble_) rumble_(kind);
}

}  // namespace eng
