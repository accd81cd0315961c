// platform/canvas/VectorShape: a 2-D shape described by its signed distance, for drawing sprites.
// Plain value: a distance function (pixels, negative inside) and a box that holds the shape.
// Built and painted once, when content/ draws its sprite atlas at start-up; never per frame.
// Pixels and colours are VectorPainter's; which shapes make an icon is content/'s.
#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/canvas/Rect.h"

namespace eng {

class VectorShape {
public:
    using Distance = std::function<float(glm::vec2)>;

    // Points are in the painter's pixels: x right, y down (the image's rows).
    VectorShape(Distance distance, Rect bounds);

    float distance(glm::vec2 point) const { return distance_(point); }
    const Rect& bounds() const { return bounds_; }

    static VectorShape circle(glm::vec2 center, float radius);
    static VectorShape ellipse(glm::vec2 center, glm::vec2 radii);
    static VectorShape roundedRect(glm::vec2 min, glm::vec2 max, float radius);
    // Any simple outline, convex or not (inside by the even-odd rule).
    static VectorShape polygon(std::vector<glm::vec2> points);
    static VectorShape regularPolygon(glm::vec2 center, float radius, int sides, float rotationDegrees = 0);
    static VectorShape star(glm::vec2 center, float outerRadius, float innerRadius, int points,
                            float rotationDegrees = 0);
    // A stroke from a to b with round ends.
    static VectorShape segment(glm::vec2 a, glm::vec2 b, float width);

    VectorShape operator|(const VectorShape& other) const;  // either
    VectorShape operator-(const VectorShape& other) const;  // this, with other cut away
    VectorShape operator&(const VectorShape& other) const;  // both
    // The shape's edge as a line of this width.
    VectorShape outline(float width) const;
    // Grown outward by this many pixels, its corners rounded (negative shrinks).
    VectorShape inflated(float by) const;
    // Turned about a centre; positive degrees turn clockwise on the picture (y runs down).
    VectorShape rotated(glm::vec2 center, float degrees) const;
    VectorShape moved(glm::vec2 offset) const;

private:
    Distance distance_;
    Rect bounds_;
};

}  // namespace eng
