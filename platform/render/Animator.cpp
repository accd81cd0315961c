/*
 * Runs the clips against a clock scaled by speed and keeps named flags stamped with that clock.
 */
#include "platform/render/Animator.h"

#include <utility>

#include "platform/core/Time.h"

namespace eng {

void Animator::addClip(Clip clip) { clips_.push_back(std::move(clip)); }

const Animator::Flag* Animator::findFlag(std::string_view name) const {
    for (const Flag& flag : flags_) {
        if (flag.name == name) return &flag;
    }
    return nullptr;
}

void Animator::setBool(std::string_view name, bool value) {
    if (auto* flag = const_cast<Flag*>(findFlag(name))) {
        // Setting the same value again keeps the stamp, so a flag may be set every frame without
        // restarting its timing.
        if (flag->value != value) flag->changedAt = time_;
        flag->value = value;
        return;
    }
    // Creation counts as a change: a flag first set at 4 s reads 2 s at 6 s.
    flags_.push_back({std::string(name), value, time_});
}

bool Animator::getBool(std::string_view name) const {
    const Flag* flag = findFlag(name);
    return flag && flag->value;
}

float Animator::secondsSinceChanged(std::string_view name) const {
    const Flag* flag = findFlag(name);
    return flag ? time_ - flag->changedAt : time_;
}

void Animator::update() {
    time_ += Time::deltaTime() * speed;
    for (const Clip& clip : clips_) clip(transform(), *this, time_);
}

}  // namespace eng
