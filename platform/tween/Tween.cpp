/*
 * Looks the handle up in the current TweenManager on each call and writes options straight into
 * its slot. With no manager, or when live() returns null, a call changes nothing and the setters
 * still return the handle, so chained calls go on working.
 */
#include "platform/tween/Tween.h"

#include <utility>

#include "platform/tween/TweenManager.h"

namespace eng {

bool Tween::isActive() const {
    TweenManager* manager = TweenManager::current();
    return manager && manager->live(*this);
}

Tween Tween::setEase(Ease ease) const {
    TweenManager* manager = TweenManager::current();
    if (auto* s = manager ? manager->live(*this) : nullptr) s->ease = ease;
    return *this;
}

Tween Tween::setDelay(float seconds) const {
    TweenManager* manager = TweenManager::current();
    auto* s = manager ? manager->live(*this) : nullptr;
    // Only a tween that has not begun takes a delay; a negative one, or NaN, becomes 0.
    if (s && s->phase == TweenManager::Phase::Waiting) s->waitLeft = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween Tween::setLoops(int count, LoopType type) const {
    TweenManager* manager = TweenManager::current();
    if (auto* s = manager ? manager->live(*this) : nullptr) {
        // Any negative count means forever and 0 means one cycle: -5 becomes -1, 0 becomes 1.
        s->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        const bool adds = s->target != TweenTarget::Rotation && s->target != TweenTarget::LocalRotation &&
                          s->target != TweenTarget::Path && s->target != TweenTarget::PunchScale &&
                          s->target != TweenTarget::ShakeRotation;
        s->loopType = type == LoopType::Incremental && !adds ? LoopType::Restart : type;
    }
    return *this;
}

Tween Tween::setRealTime(bool realTime) const {
    TweenManager* manager = TweenManager::current();
    if (auto* s = manager ? manager->live(*this) : nullptr) s->realTime = realTime;
    return *this;
}

Tween Tween::setLookAhead(float fraction) const {
    TweenManager* manager = TweenManager::current();
    if (auto* s = manager ? manager->live(*this) : nullptr) s->lookAhead = fraction > 0.0f ? fraction : 0.0f;
    return *this;
}

Tween Tween::onUpdate(std::function<void()> call) const {
    TweenManager* manager = TweenManager::current();
    if (auto* s = manager ? manager->live(*this) : nullptr) {
        // Tested before the move on the next line, which may leave `call` empty. The flag lets the
        // manager skip extras_ when there is no callback.
        s->hasUpdate = static_cast<bool>(call);
        manager->extras_[slot_].onUpdate = std::move(call);
    }
    return *this;
}

Tween Tween::onComplete(std::function<void()> call) const {
    TweenManager* manager = TweenManager::current();
    if (auto* s = manager ? manager->live(*this) : nullptr) {
        s->hasComplete = static_cast<bool>(call);
        manager->extras_[slot_].onComplete = std::move(call);
    }
    return *this;
}

void Tween::kill(bool complete) const {
    TweenManager* manager = TweenManager::current();
    // live() is checked first because the slot may by now belong to another tween, which the bare
    // index would kill.
    if (manager && manager->live(*this)) manager->kill(slot_, complete);
}

}  // namespace eng
