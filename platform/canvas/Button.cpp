#include "platform/canvas/Button.h"

#include "platform/core/GameObject.h"

namespace eng {

// A listener may add or remove listeners (a screen that rebinds its buttons): run a copy.
void Button::ClickEvent::invoke() const {
    const std::vector<std::function<void()>> now = listeners_;
    for (const auto& listener : now) {
        if (listener) listener();
    }
}

Graphic* Button::tinted() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject().getComponent<Graphic>();
}

void Button::lateUpdate() {
    if (Graphic* g = tinted()) g->setTint(!interactable ? colors.disabled : pressed_ ? colors.pressed : colors.normal);
}

void Button::onDisable() {
    pressed_ = false;
    if (Graphic* g = tinted()) g->setTint(colors.normal);
}

}  // namespace eng
