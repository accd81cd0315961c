// platform/sdk/DesktopHaptics: haptics on the desktop: counted, and passed to a rumble when one is set.
// Owns a count per kind (no growing record: haptics play on every hit) and the rumble seam.
// The window code may set a rumble that drives a connected game controller; headless there is none.
// What a kind feels like on the controller is the rumble's choice.
#pragma once

#include <array>
#include <functional>

#include "platform/sdk/HapticsService.h"

namespace eng {

class DesktopHaptics : public HapticsService {
public:
    using Rumble = std::function<void(HapticKind)>;

    void play(HapticKind kind) override;
    void setRumble(Rumble rumble) { rumble_ = std::move(rumble); }

    long long played(HapticKind kind) const { return counts_[static_cast<int>(kind)]; }

private:
    std::array<long long, hapticKindCount> counts_{};
    Rumble rumble_;
};

}  // namespace eng
