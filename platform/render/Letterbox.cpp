/*
 * Fits the screen by the tighter of the two ratios, and maps pointer positions back by undoing
 * that offset and scale.
 */
#include "platform/render/Letterbox.h"

#include <algorithm>

namespace eng {

Letterbox Letterbox::fit(glm::vec2 window, glm::vec2 screen) {
    Letterbox box;
    // An empty size leaves scale at 1, so toScreen never divides by zero.
    if (screen.x <= 0.0f || screen.y <= 0.0f || window.x <= 0.0f || window.y <= 0.0f) return box;
    box.scale = std::min(window.x / screen.x, window.y / screen.y);
    box.size = screen * box.scale;
    box.offset = (window - box.size) * 0.5f;
    return box;
}

glm::vec2 Letterbox::toScreen(glm::vec2 windowFromTopLeft, float windowHeight) const {
    const glm::vec2 fromBottomLeft{windowFromTopLeft.x, windowHeight - windowFromTopLeft.y};
    return (fromBottomLeft - offset) / scale;
}

}  // namespace eng
