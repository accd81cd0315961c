/*
 * Switches a component on and off and passes its routines and named calls to the engine's
 * schedulers, with itself as owner. Enabling runs awake if it has not run, then onEnable, then
 * queues start; a flag beside each step keeps it from repeating. These callbacks may change the
 * component's state themselves, so the flags are set before the calls and read again after them.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"

namespace eng {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

// True from just before onEnable until just before onDisable, so it already reads false inside
// onDisable.
bool Component::isActiveAndEnabled() const { return enabledCalled_; }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Without an owner, once destroyed or under an inactive object, only the wish is stored and no
    // callback runs.
    if (!owner_ || destroyed_ || !owner_->activeInHierarchy()) return;
    if (enabled) {
        if (!awoken_) {
            awoken_ = true;
            awake();
        }
        // awake may have disabled the component, or switched it off and on again and so already
        // enabled it; either way this call is skipped.
        if (enabled_ && !enabledCalled_) callEnable();
    } else {
        callDisable();
    }
}

void Component::callEnable() {
    enabledCalled_ = true;
    onEnable();
    // An onEnable that disables its own component leaves enabledCalled_ false, so start is not
    // queued.
    if (!started_ && !startQueued_ && enabledCalled_) owner_->engine_.queueStart(this);
}

void Component::callDisable() {
    if (!enabledCalled_) return;
    enabledCalled_ = false;
    onDisable();
}

RoutineId Component::startRoutine(Routine routine) {
    if (!routine.valid()) return 0;
    return owner_->engine_.routines().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) { owner_->engine_.routines().stop(id); }

void Component::stopAllRoutines() {
    if (routineCount_ > 0) owner_->engine_.routines().stopAllOwnedBy(*this);
}

void Component::invoke(std::string name, float delaySeconds, std::function<void()> call) {
    // The due time is absolute, in scaled game time: a delay of 1.5 at time 12 falls due at 13.5,
    // and does not come nearer while the time scale is 0.
    owner_->engine_.invokes().add(*this, std::move(name), owner_->engine_.clock().time() + delaySeconds, 0.0f,
                                  std::move(call));
}

void Component::invokeRepeating(std::string name, float delaySeconds, float intervalSeconds,
                                std::function<void()> call) {
    owner_->engine_.invokes().add(*this, std::move(name), owner_->engine_.clock().time() + delaySeconds,
                                  intervalSeconds, std::move(call));
}

void Component::cancelInvoke(std::string_view name) { owner_->engine_.invokes().cancel(*this, name); }

void Component::cancelInvoke() { owner_->engine_.invokes().cancelAll(*this); }

bool Component::isInvoking(std::string_view name) const {
    return owner_->engine_.invokes().pending(*this, name);
}

void dispatchCollision(Component& component, const Collision& collision) {
    // Like the engines this game was designed for, a disabled behaviour still hears its contacts.
    if (!component.destroyed_ && component.owner_->activeInHierarchy()) component.onCollisionEnter(collision);
}

}  // namespace eng
