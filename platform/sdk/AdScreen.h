// platform/sdk/AdScreen: what the advertisement simulator shows, on a canvas above the game: the
// full-screen ad with its countdown and skip or close control, the banner ad and the cross-promotion.
// Lives on a surviving object and counts in real time; headless an ad ends when its time is up, with a
// window an interstitial waits a while for its close. What the ending means is the simulator's.
#pragma once

#include <functional>

#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace eng {

class AdScreen : public Component {
public:
    enum class Kind { Interstitial, Rewarded };
    // Told whether the viewer cut the ad short with the skip control.
    using Ended = std::function<void(bool skipped)>;

    // Above the game's own overlays, whose highest order is 99.
    static constexpr int sortingOrder = 1000;
    // How tall a phone banner is, in density-independent pixels.
    static constexpr float bannerDp = 50.0f;
    // With a window, how long a finished interstitial waits for its close button.
    static constexpr double closeWaitSeconds = 5.0;

    // Builds the screen on a surviving object of the running engine.
    static AdScreen* create();

    void play(Kind kind, double seconds, Ended ended);
    bool playing() const { return playing_; }
    Kind kind() const { return kind_; }
    int secondsLeft() const { return secondsLeft_; }

    // The rewarded video's skip control and the interstitial's close control.
    void skip();
    void close();
    bool closeOffered() const { return closeOffered_; }

    void showBanner(bool shown);
    void showCrossPromo(bool shown);

private:
    Routine countdown(double seconds);
    void showSecondsLeft();
    void end(bool skipped);

    Ref<GameObject> panel_;
    Ref<Text> title_;
    Ref<Text> countdownText_;
    Ref<Button> control_;
    Ref<Text> controlLabel_;
    Ref<GameObject> banner_;
    Ref<GameObject> crossPromo_;

    Kind kind_ = Kind::Interstitial;
    bool playing_ = false;
    bool closeOffered_ = false;
    int secondsLeft_ = 0;
    RoutineId routine_ = 0;
    Ended ended_;
};

}  // namespace eng
