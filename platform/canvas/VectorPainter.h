// platform/canvas/VectorPainter: paints anti-aliased shapes into one box of an image.
// Owns nothing: it borrows the image and the box for as long as one sprite is being drawn.
// Used at start-up by content/ to draw the sprite atlas; slow enough to keep out of frames.
// Edges are smoothed by coverage from each shape's distance; colours are straight (not
// premultiplied) alpha, as the UI is blended.
#pragma once

#include <glm/vec4.hpp>

#include "platform/canvas/VectorShape.h"
#include "platform/render/Image.h"

namespace eng {

class VectorPainter {
public:
    VectorPainter(Image& image, int x, int y, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    void fill(const VectorShape& shape, glm::vec4 color);
    // From `top` at y = fromY to `bottom` at y = toY (pixels of this box): gloss and shading.
    void fillGradient(const VectorShape& shape, glm::vec4 top, glm::vec4 bottom, float fromY, float toY);
    // Gives the clear pixels next to a drawn edge that edge's colour (alpha stays 0), so a filtered,
    // scaled sprite never shows a dark fringe.
    void bleedEdges();

private:
    template <class ColorAt>
    void paint(const VectorShape& shape, ColorAt colorAt);

    Image& image_;
    int x_, y_, width_, height_;
};

}  // namespace eng
