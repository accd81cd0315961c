/*
 * Keeps delayed calls in one unsorted list and runs those that have fallen due. Cancelling only
 * sets a flag; runDue skips flagged entries and erases them after its loop, so a running call can
 * cancel others without shifting the list. Owners are matched by address, and the shared flag
 * tells whether one still lives.
 */
#include "platform/core/Invoker.h"

#include <algorithm>
#include <limits>

#include "platform/core/Component.h"

namespace eng {

void Invoker::add(Component& owner, std::string name, double due, float intervalSeconds,
                  std::function<void()> call) {
    // A negative interval becomes 0, which means once.
    calls_.push_back({&owner, owner.lifeline(), std::move(name), due, std::max(0.0f, intervalSeconds),
                      std::move(call), nextOrder_++});
}

void Invoker::cancel(const Component& owner, std::string_view name) {
    for (Call& c : calls_) {
        if (c.owner == &owner && c.name == name) c.cancelled = true;
    }
}

void Invoker::cancelAll(const Component& owner) {
    for (Call& c : calls_) {
        if (c.owner == &owner) c.cancelled = true;
    }
}

bool Invoker::pending(const Component& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.owner == &owner && c.name == name && *c.ownerAlive;
    });
}

void Invoker::runDue(double gameTime) {
    // Each pass picks the earliest due call, so calls added while running are honoured in order;
    // a call runs at most once per frame even when it repeats faster than the frame.
    const long long limit = nextOrder_;
    std::vector<long long> ranThisFrame;
    for (;;) {
        size_t best = std::numeric_limits<size_t>::max();
        for (size_t i = 0; i < calls_.size(); ++i) {
            const Call& c = calls_[i];
            // Orders from limit on were added during this pass and wait for the next runDue, even
            // if already due.
            if (c.cancelled || !*c.ownerAlive || c.due > gameTime || c.order >= limit) continue;
            if (std::find(ranThisFrame.begin(), ranThisFrame.end(), c.order) != ranThisFrame.end()) continue;
            if (best == std::numeric_limits<size_t>::max() || c.due < calls_[best].due ||
                (c.due == calls_[best].due && c.order < calls_[best].order)) {
                best = i;
            }
        }
        if (best == std::numeric_limits<size_t>::max()) break;
        Call& c = calls_[best];
        ranThisFrame.push_back(c.order);
        // Taken out, and the entry updated, before the call runs: it may add entries and
        // reallocate the list, leaving c dangling.
        std::function<void()> call = c.interval > 0.0f ? c.call : std::move(c.call);
        if (c.interval > 0.0f) {
            // Counts from the old due time: due 1.0, interval 0.5, at time 2.2 gives 1.5, so it
            // runs again next pass.
            c.due += c.interval;
        } else {
            c.cancelled = true;
        }
        call();
    }
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(),
                                [](const Call& c) { return c.cancelled || !*c.ownerAlive; }),
                 calls_.end());
}

}  // namespace eng
