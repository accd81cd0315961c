#include "platform/sdk/AdScreen.h"

#include <cmath>
#include <utility>

#include "platform/core/GameObject.h"

namespace eng {

AdScreen* AdScreen::create() {
    GameObject* object = GameObject::create("AdSimulator");
    dontDestroyOnLoad(object);
    return object->addComponent<AdScreen>();
}

void AdScreen::play(Kind kind, double seconds, Ended ended) {
    kind_ = kind;
    playing_ = true;
    ended_ = std::move(ended);
    secondsLeft_ = static_cast<int>(std::ceil(seconds));
    routine_ = startRoutine(countdown(seconds));
}

Routine AdScreen::countdown(double seconds) {
    double left = seconds;
    while (left > 0.0) {
        double tick = left >= 1.0 ? 1.0 : left;
        co_await waitRealSeconds(tick);
        left -= tick;
        secondsLeft_ = static_cast<int>(std::ceil(left));
    }
    end(false);
}

void AdScreen::skip() {
    if (!playing_ || kind_ != Kind::Rewarded) return;
    stopRoutine(routine_);
    end(true);
}

void AdScreen::end(bool skipped) {
    playing_ = false;
    secondsLeft_ = 0;
    // The handler may start the next ad on this screen: take it out first.
    Ended ended = std::move(ended_);
    ended_ = nullptr;
    if (ended) ended(skipped);
}

}  // namespace eng
