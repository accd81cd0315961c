// platform/tween/Tween: a handle to one running tween, and the options set through it.
// Owns nothing: a small value (slot and serial) looked up in the tween manager; it reads false once
// the tween has completed, been killed, or lost its target object. Calls on a dead handle do nothing.
// Options are set right after creation, before the tween's first advance; what they mean is TweenManager's.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Routine.h"
#include "platform/tween/Ease.h"

namespace eng {

enum class LoopType {
    Restart,      // every cycle runs from the start value to the end value again
    Yoyo,         // cycles alternate forward and backward
    Incremental,  // every cycle goes on from where the last one ended, by the same change
};

class Tween {
public:
    Tween() = default;

    // Live: neither completed nor killed, and its target object still exists (a delay counts as live).
    bool isActive() const;
    // Tweens are never paused, so a live tween is playing, its delay included.
    bool isPlaying() const { return isActive(); }
    explicit operator bool() const { return isActive(); }

    Tween setEase(Ease ease) const;
    Tween setDelay(float seconds) const;
    // `count` cycles in all; -1 loops forever. Incremental loops of a rotation, path, punch or shake
    // restart instead: those have no change to add up.
    Tween setLoops(int count, LoopType type = LoopType::Restart) const;
    // Advance by real time, so a game-time scale of 0 does not hold it.
    Tween setRealTime(bool realTime = true) const;
    // A path tween turns its target toward the point this fraction of the path further along.
    Tween setLookAhead(float fraction) const;
    // Called after every advance that changes the value, the last one included.
    Tween onUpdate(std::function<void()> call) const;
    // Called once, after the last update.
    Tween onComplete(std::function<void()> call) const;

    // Ends the tween; with `complete` its value jumps to the end and its completion is called.
    void kill(bool complete = false) const;

    // For routines: co_await tween.waitForCompletion() resumes once the tween completes or is killed.
    struct Finished {
        std::uint32_t slot;
        std::uint64_t serial;
        bool operator()() const { return !Tween(slot, serial).isActive(); }
    };
    ConditionAwaiter<Finished> waitForCompletion() const { return waitUntil(Finished{slot_, serial_}); }

    bool operator==(const Tween& other) const { return slot_ == other.slot_ && serial_ == other.serial_; }

private:
    friend class TweenManager;
    Tween(std::uint32_t slot, std::uint64_t serial) : slot_(slot), serial_(serial) {}

    std::uint32_t slot_ = 0;
    std::uint64_t serial_ = 0;  // 0: no tween
};

}  // namespace eng
