// platform/sdk/AdScreen: the simulator's full-screen advertisement, as a countdown in real time.
// Owns the ad that is playing: its kind, the seconds left and the viewer's skip or close.
// Survives scene loads; game-time scale does not slow it. One ad plays at a time.
// What the end means (dismissed, finished, skipped) is the simulator's; this only times and shows it.
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace eng {

class AdScreen : public Component {
public:
    enum class Kind { Interstitial, Rewarded };
    // Told whether the viewer cut the ad short with the skip control.
    using Ended = std::function<void(bool skipped)>;

    // Creates the screen on a surviving object of the running engine.
    static AdScreen* create();

    void play(Kind kind, double seconds, Ended ended);
    bool playing() const { return playing_; }
    Kind kind() const { return kind_; }
    int secondsLeft() const { return secondsLeft_; }

    // The rewarded video's skip control.
    void skip();

private:
    Routine countdown(double seconds);
    void end(bool skipped);

    Kind kind_ = Kind::Interstitial;
    bool playing_ = false;
    int secondsLeft_ = 0;
    RoutineId routine_ = 0;
    Ended ended_;
};

}  // namespace eng
