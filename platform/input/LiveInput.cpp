/*
 * Pumps before copying, so events the pump pushes arrive this frame.
 */
#include "platform/input/LiveInput.h"

namespace eng {

void LiveInput::poll(long long, std::vector<InputEvent>& events) {
    if (pump_) pump_(*this);
    events.insert(events.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

}  // namespace eng
