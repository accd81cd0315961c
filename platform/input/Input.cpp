/*
 * Turns one frame's list of events into state the game can query. sample() clears the one-frame
 * flags, refills events_ from the source and folds each event into the fields through apply(); the
 * const getters then read those fields. Held flags, the pointer position and the axis value carry
 * over from frame to frame.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace eng {
namespace {

// A starting capacity, not a limit: a busier frame makes the vector grow.
constexpr size_t kEventsPerFrame = 64;

}  // namespace

Input::Input() { events_.reserve(kEventsPerFrame); }

Input::~Input() = default;

void Input::setSource(std::unique_ptr<InputSource> source) { source_ = std::move(source); }

void Input::sample() {
    ++frame_;
    pointerDown_ = false;
    pointerUp_ = false;
    for (KeyState& k : keys_) {
        k.down = false;
        k.up = false;
    }
    events_.clear();
    if (source_) source_->poll(frame_, events_);
    for (const InputEvent& e : events_) apply(e);
}

void Input::apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::PointerDown:
            pointerPosition_ = event.position;
            // A second press without a release between (a hand-written replay) is only a move.
            if (!pointerHeld_) {
                pointerDown_ = true;
                pointerHeld_ = true;
            }
            break;
        case Kind::PointerMove:
            pointerPosition_ = event.position;
            break;
        case Kind::PointerUp:
            pointerPosition_ = event.position;
            if (pointerHeld_) {
                pointerUp_ = true;
                pointerHeld_ = false;
            }
            break;
        case Kind::Axis:
            // The value stays until the next axis event; an event of 3 is stored as 1.
            axis_ = std::clamp(event.axis, -1.0f, 1.0f);
            break;
        case Kind::KeyDown: {
            if (index(event.key) >= keys_.size()) break;
            KeyState& k = keys_[index(event.key)];
            // A repeated KeyDown for a key already held does not read as a second press.
            if (!k.held) k.down = true;
            k.held = true;
            break;
        }
        case Kind::KeyUp: {
            if (index(event.key) >= keys_.size()) break;
            KeyState& k = keys_[index(event.key)];
            if (k.held) k.up = true;
            k.held = false;
            break;
        }
    }
}

float Input::getAxisRaw(std::string_view axisName) const {
    if (axisName != "Horizontal") {
        if (!warnedUnknownAxis_) {
            warnedUnknownAxis_ = true;
            Log::error("input: no axis named \"" + std::string(axisName) + "\", reading 0");
        }
        return 0.0f;
    }
    const auto held = [this](Key key) { return keys_[index(key)].held ? 1.0f : 0.0f; };
    // Each side is limited to 1 before subtracting, so D and Right together count as 1, and adding
    // A gives 1 - 1 = 0.
    const float keys = std::clamp(held(Key::D) + held(Key::Right), 0.0f, 1.0f) -
                       std::clamp(held(Key::A) + held(Key::Left), 0.0f, 1.0f);
    // D held with an axis of 0.5 sums to 1.5 and reads 1; A held with it reads -0.5.
    return std::clamp(keys + axis_, -1.0f, 1.0f);
}

}  // namespace eng
