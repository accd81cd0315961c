// platform/input/Input: the input state the game reads during a frame: primary pointer, axis, keys.
// Owns the current source (live window, script, replay, recorder) and this frame's events.
// sample() runs first in every frame (frames count from 0) and the state holds still until the next.
// Does not know the window or the screen size: sources deliver virtual-screen pixels, origin bottom-left.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/InputEvent.h"
#include "platform/input/InputSource.h"

namespace eng {

class Input {
public:
    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // From the next sample on, events come from here; held pointer and keys stay held across the swap.
    // Null means no source: nothing new happens.
    void setSource(std::unique_ptr<InputSource> source);
    InputSource* source() const { return source_.get(); }

    void sample();
    // The frame of the last sample; -1 before the first.
    long long frame() const { return frame_; }
    // This frame's events in the order they were applied.
    const std::vector<InputEvent>& events() const { return events_; }

    // Primary pointer. A press and a release in the same frame read as both down and up, not held.
    bool pointerDown() const { return pointerDown_; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerUp() const { return pointerUp_; }
    glm::vec2 pointerPosition() const { return pointerPosition_; }

    // "Horizontal": -1, 0 or 1 from A/D and the arrows (both sides held cancel out), added to the
    // value of the last axis event and limited to [-1, 1]. Any other name reads 0 and logs once.
    float getAxisRaw(std::string_view axisName) const;

    bool keyDown(Key key) const { return keys_[index(key)].down; }
    bool keyHeld(Key key) const { return keys_[index(key)].held; }
    bool keyUp(Key key) const { return keys_[index(key)].up; }

private:
    struct KeyState {
        bool down = false;
        bool held = false;
        bool up = false;
    };

    static size_t index(Key key) { return static_cast<size_t>(key); }
    void apply(const InputEvent& event);

    std::unique_ptr<InputSource> source_;
    std::vector<InputEvent> events_;
    long long frame_ = -1;

    bool pointerDown_ = false;
    bool pointerHeld_ = false;
    bool pointerUp_ = false;
    glm::vec2 pointerPosition_{0.0f};
    float axis_ = 0.0f;
    std::array<KeyState, kKeyCount> keys_{};
    mutable bool warnedUnknownAxis_ = false;
};

}  // namespace eng
