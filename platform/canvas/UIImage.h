// platform/canvas/UIImage: a sprite or a plain colour filling its rectangle, whole, sliced or in part.
// Owns how it draws (sprite, type, fill); the sprite's pixels are borrowed from their atlas.
// Draws when the collector walks its canvas; fill changes (a tween, the health bar) show that frame.
// Named apart from eng::Image, the pixels it shows. Taps on it are EventSystem's.
#pragma once

#include "platform/canvas/Graphic.h"
#include "platform/canvas/Sprite.h"

namespace eng {

class UIImage : public Graphic {
public:
    enum class Type {
        Simple,  // the sprite stretched over the rectangle
        Sliced,  // the sprite's border keeps its size, the middle stretches (rounded buttons, frames)
        // Only fillAmount shows, cut as fillMethod says. Cut straight, a sprite with a border is
        // drawn sliced into the part that shows, so a rounded bar keeps its rounded end.
        Filled,
    };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Sprite sprite;  // none: a plain rectangle of the colour
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;  // 0..1, with Type::Filled
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;  // Radial360
    // Shrinks the drawn picture to the sprite's proportions, centred in the rectangle.
    bool preserveAspect = false;

    void appendQuads(UiBatch& batch, const DrawArgs& args) override;

private:
    struct Target;
    void appendSliced(UiBatch& batch, const Target& target, const Rect& part) const;
    void appendRadial(UiBatch& batch, const Target& target, float amount) const;
};

}  // namespace eng
