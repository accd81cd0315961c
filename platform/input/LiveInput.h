// platform/input/LiveInput: the person at the window; the window code feeds it from its event pump.
// Owns the events pushed since the last poll and the pump that fetches more.
// Polled at the start of each frame: runs the pump, then hands on everything pushed, in order.
// Does not know SDL: the pump translates window events, into virtual-screen pixels from bottom-left.
#pragma once

#include <functional>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/input/InputSource.h"

namespace eng {

class LiveInput : public InputSource {
public:
    using Pump = std::function<void(LiveInput&)>;

    LiveInput() = default;
    explicit LiveInput(Pump pump) : pump_(std::move(pump)) {}

    void setPump(Pump pump) { pump_ = std::move(pump); }
    void push(const InputEvent& event) { pending_.push_back(event); }

    void poll(long long frame, std::vector<InputEvent>& events) override;

private:
    Pump pump_;
    std::vector<InputEvent> pending_;
};

}  // namespace eng
