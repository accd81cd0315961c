/*
 * Turns the bot's moves into pointer events and counts down the rest between taps, one frame for
 * each call.
 */
#include "app/bot/Finger.h"

#include "platform/input/ScriptedInput.h"

namespace app::bot {

void Finger::press(glm::vec2 at) {
    input_.pointerDown(at.x, at.y);
    pointer_ = at;
    held_ = true;
}

void Finger::moveTo(glm::vec2 at) {
    if (!held_) return;
    input_.pointerMove(at.x, at.y);
    pointer_ = at;
}

void Finger::release() {
    if (!held_) return;
    input_.pointerUp(pointer_.x, pointer_.y);
    held_ = false;
}

void Finger::lift() {
    release();
    restFrames_ = restAfterTap_;
}

bool Finger::resting() {
    if (restFrames_ <= 0) return false;
    --restFrames_;
    return true;
}

// With restAfterTap_ at 2, a held finger gives true three times: the lift, then two frames of
// rest.
bool Finger::betweenTaps() {
    if (held_) {
        lift();
        return true;
    }
    return resting();
}

}  // namespace app::bot
