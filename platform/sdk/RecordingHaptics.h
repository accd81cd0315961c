// platform/sdk/RecordingHaptics: haptics for tests: every feedback kept, in order.
// Owns the list of kinds played. Installed by RecordingSdk; a test may tell play to throw.
// Unlike the desktop stand-in it grows with every call: tests are short.
// Checks nothing: the test reads the list.
#pragma once

#include <vector>

#include "platform/sdk/HapticsService.h"
#include "platform/sdk/RecordingFaults.h"

namespace eng {

class RecordingHaptics : public HapticsService, public RecordingFaults {
public:
    RecordingHaptics() : RecordingFaults("haptics") {}

    void play(HapticKind kind) override {
        called("play");
        played.push_back(kind);
    }

    std::vector<HapticKind> played;
};

}  // namespace eng
