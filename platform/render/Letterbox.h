// platform/render/Letterbox: where the game's portrait view sits inside a window or picture of any size.
// Owns nothing; a small value computed from the two sizes whenever the window changes.
// The window uses it to place the picture and to turn pointer positions into view pixels; the
// screenshot uses it to place the view in a landscape screen's picture.
// Units are the caller's (window points or drawable pixels), as long as both sizes use the same.
#pragma once

#include <glm/glm.hpp>

namespace eng {

struct Letterbox {
    // The quiet night blue of the bars beside or above the view, in 0..1.
    static constexpr glm::vec3 kBarColour{0.05f, 0.08f, 0.13f};

    glm::vec2 offset{0.0f};  // from the window's bottom-left corner to the screen's
    float scale = 1.0f;      // window units per virtual-screen pixel
    glm::vec2 size{0.0f};    // of the shown screen, in window units

    // The largest picture of the screen's shape that fits, centred; bars fill the rest.
    static Letterbox fit(glm::vec2 window, glm::vec2 screen);

    // A window position measured from the top-left (as window systems report it) to virtual-screen
    // pixels, origin bottom-left. Points on the bars fall outside the screen; they are not clamped,
    // so a drag that strays onto a bar keeps moving the aim.
    glm::vec2 toScreen(glm::vec2 windowFromTopLeft, float windowHeight) const;
};

}  // namespace eng
