// platform/canvas/EventSystem: delivers the pointer's taps to the canvas's buttons.
// Owns the press in progress (which button it began on); one per scene, a second copy removes itself.
// Runs in its update: a press picks the button under the pointer, the release clicks it if the
// pointer is still on it. A drag that began anywhere else (the sea) clicks nothing.
// The buttons' actions are theirs; where the pointer is comes from eng::Input.
#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace eng {

class Button;

class EventSystem : public Component {
public:
    static Ref<EventSystem> current() { return current_; }

    // The button a tap at this screen point would take: the topmost interactable one under it,
    // unless a graphic that takes taps (a panel, a screen's backdrop) lies over it first.
    static Button* buttonAt(glm::vec2 screenPoint);
    // Whether a tap at the point would stop on the UI (a button or a graphic that takes taps).
    static bool isPointOverUI(glm::vec2 screenPoint);
    // Whether the primary pointer is over the UI; while it is pressed, whether the press began over
    // it, so aiming can ignore a drag that started on a button even after the button went away.
    static bool isPointerOverUI();

protected:
    void awake() override;
    void update() override;
    void onDisable() override;

private:
    struct Hit;
    static Hit hitAt(glm::vec2 screenPoint);

    static inline Ref<EventSystem> current_;
    Ref<Button> pressed_;
};

}  // namespace eng
