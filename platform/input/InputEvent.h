// platform/input/InputEvent: one thing that happened to the pointer, the axis or a key.
// Owns nothing; a small value that sources hand to Input and the recorder writes down.
// Made by input sources as events arrive; applied by Input in the order given, within one frame.
// Positions are virtual-screen pixels, origin bottom-left: the pushing code converts window coordinates.
#pragma once

#include <glm/glm.hpp>

#include "platform/input/Key.h"

namespace eng {

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Axis, KeyDown, KeyUp };

    Kind kind = Kind::PointerMove;
    glm::vec2 position{0.0f};  // pointer events
    float axis = 0.0f;         // Axis: the horizontal axis from now on, -1 to 1
    Key key = Key::Escape;     // key events

    static InputEvent pointerDown(float x, float y) { return {Kind::PointerDown, {x, y}, 0.0f, Key::Escape}; }
    static InputEvent pointerMove(float x, float y) { return {Kind::PointerMove, {x, y}, 0.0f, Key::Escape}; }
    static InputEvent pointerUp(float x, float y) { return {Kind::PointerUp, {x, y}, 0.0f, Key::Escape}; }
    static InputEvent axisTo(float value) { return {Kind::Axis, {0.0f, 0.0f}, value, Key::Escape}; }
    static InputEvent keyDown(Key key) { return {Kind::KeyDown, {0.0f, 0.0f}, 0.0f, key}; }
    static InputEvent keyUp(Key key) { return {Kind::KeyUp, {0.0f, 0.0f}, 0.0f, key}; }

    bool operator==(const InputEvent&) const = default;
};

// An event and the frame it belongs to, counted as Input counts them.
struct FrameEvent {
    long long frame = 0;
    InputEvent event;

    bool operator==(const FrameEvent&) const = default;
};

}  // namespace eng
