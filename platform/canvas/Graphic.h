// platform/canvas/Graphic: something a canvas draws (an image, a text) and that a tap can land on.
// Owns its colour, its tap flag and the tint its button gives it; the rectangle is its RectTransform's.
// The collector asks it for quads once per collected frame, parents before children.
// Which canvas it is on, the drawing order and the hit tests are the collector's and EventSystem's.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/canvas/Rect.h"
#include "platform/core/Component.h"
#include "platform/render/UiBatch.h"

namespace eng {

class Graphic : public Component {
public:
    // What a graphic needs to draw itself this frame.
    struct DrawArgs {
        glm::mat4 toScreen{1.0f};    // its own canvas units to virtual-screen pixels
        Rect rect;                   // its rectangle in its own units
        float pixelsPerUnit = 1.0f;  // the canvas's scale factor
    };

    glm::vec4 color{1, 1, 1, 1};
    // Taps stop at it (and reach the button it belongs to); decorations turn this off.
    bool raycastTarget = true;

    virtual void appendQuads(UiBatch& batch, const DrawArgs& args) = 0;

    // A button's state shows as a tint on top of the colour the game sets.
    void setTint(glm::vec4 tint) { tint_ = tint; }
    glm::vec4 tintedColor() const { return color * tint_; }

    // One quad of `rect` (own units) mapped to the screen, BL, BR, TR, TL.
    static UiQuad quad(const glm::mat4& toScreen, const Rect& rect, glm::vec2 uvMin, glm::vec2 uvMax,
                       const Image* image, glm::vec4 color);

private:
    glm::vec4 tint_{1, 1, 1, 1};
};

}  // namespace eng
