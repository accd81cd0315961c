// platform/input/ScriptedInput: input written by code, for tests and the autoplay bot.
// Owns a queue of events, each for the next frame sampled or for a chosen frame.
// Polled by Input at the start of a frame; pushing code runs between frames (a test, the bot's update).
// Does not check that the pointer is on screen or that a release follows a press: Input copes with both.
#pragma once

#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/input/InputSource.h"

namespace eng {

class ScriptedInput : public InputSource {
public:
    // For the next frame sampled.
    void pointerDown(float x, float y) { push(InputEvent::pointerDown(x, y)); }
    void pointerMove(float x, float y) { push(InputEvent::pointerMove(x, y)); }
    void pointerUp(float x, float y) { push(InputEvent::pointerUp(x, y)); }
    void axis(float value) { push(InputEvent::axisTo(value)); }
    void keyDown(Key key) { push(InputEvent::keyDown(key)); }
    void keyUp(Key key) { push(InputEvent::keyUp(key)); }
    void push(const InputEvent& event);

    // For a chosen frame. Events for one frame keep the order they were scheduled in; a frame
    // already past delivers at the next poll rather than never.
    void schedule(long long frame, const InputEvent& event);

    bool empty() const { return next_ == queue_.size(); }

    void poll(long long frame, std::vector<InputEvent>& events) override;

private:
    std::vector<FrameEvent> queue_;  // sorted by frame; ties in the order given
    size_t next_ = 0;                // queue_ before this has been delivered
    long long lastPolled_ = -1;
};

}  // namespace eng
