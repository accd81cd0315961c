// platform/canvas/Button: a tappable part of the UI that runs its listeners when tapped.
// Owns its listeners and its state (interactable, pressed); the look is its target graphic's.
// EventSystem presses and releases it from the frame's pointer input; its tint follows its state
// each frame after the routines. A tap is a press and a release both on the button.
// What a click does is the listeners'; which button a tap lands on is EventSystem's.
#pragma once

#include <functional>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/canvas/Graphic.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace eng {

class Button : public Component {
public:
    // The actions of a tap, run in the order they were added.
    class ClickEvent {
    public:
        void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
        void removeAllListeners() { listeners_.clear(); }
        size_t listenerCount() const { return listeners_.size(); }
        void invoke() const;

    private:
        std::vector<std::function<void()>> listeners_;
    };

    // Tints over the target graphic's own colour.
    struct ColorBlock {
        glm::vec4 normal{1, 1, 1, 1};
        glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1};
        glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    // A button that is not interactable never clicks, and taps pass through it to what lies below.
    bool interactable = true;
    ClickEvent onClick;
    // The graphic tinted by the state; the one on this object when none is set.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    bool pressed() const { return pressed_; }

protected:
    void lateUpdate() override;
    void onDisable() override;

private:
    friend class EventSystem;
    void setPressed(bool pressed) { pressed_ = pressed; }
    Graphic* tinted() const;

    bool pressed_ = false;
};

}  // namespace eng
