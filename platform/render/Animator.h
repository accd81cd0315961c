// platform/render/Animator: procedural animation: clips that pose child transforms from time and flags.
// Owns its clips, its bool flags and its clock; the poses are written straight into transforms.
// While enabled it advances in update and runs every clip in order, headless too: a recoil is game state.
// What a clip does is content/'s; a clip reads the flags it cares about and poses what it owns.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace eng {

class Transform;

class Animator : public Component {
public:
    // Poses the animated object (`root`, the animator's transform) at `seconds` since the animator
    // started; reads its flags through `animator`.
    using Clip = std::function<void(Transform& root, const Animator& animator, float seconds)>;

    float speed = 1.0f;

    void addClip(Clip clip);
    // Flags are created by their first set; an unknown flag reads false.
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    // Animator seconds since the flag last changed value (since the start when it never has).
    float secondsSinceChanged(std::string_view name) const;
    float time() const { return time_; }

protected:
    void update() override;

private:
    struct Flag {
        std::string name;
        bool value = false;
        float changedAt = 0.0f;
    };
    const Flag* findFlag(std::string_view name) const;

    std::vector<Clip> clips_;
    std::vector<Flag> flags_;
    float time_ = 0.0f;
};

}  // namespace eng
