/*
 * Keeps queue_ sorted by frame on insertion, so poll() only walks forward from next_.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>

namespace eng {

// Before the first poll lastPolled_ is -1, so the event lands in frame 0.
void ScriptedInput::push(const InputEvent& event) { schedule(lastPolled_ + 1, event); }

void ScriptedInput::schedule(long long frame, const InputEvent& event) {
    // Drop what has been delivered before inserting, so the queue never grows without bound.
    if (next_ > 0) {
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(next_));
        next_ = 0;
    }
    // Finds the first later frame: with 3, 5, 8 queued, another 5 goes just before the 8.
    const auto at = std::upper_bound(queue_.begin(), queue_.end(), frame,
                                     [](long long f, const FrameEvent& e) { return f < e.frame; });
    queue_.insert(at, {frame, event});
}

void ScriptedInput::poll(long long frame, std::vector<InputEvent>& events) {
    lastPolled_ = frame;
    while (next_ < queue_.size() && queue_[next_].frame <= frame) {
        events.push_back(queue_[next_].event);
        ++next_;
    }
    if (next_ == queue_.size()) {
        queue_.clear();
        next_ = 0;
    }
}

}  // namespace eng
