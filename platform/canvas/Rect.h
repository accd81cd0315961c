// platform/canvas/Rect: an axis-aligned rectangle, the unit of canvas layout.
// Plain value: x and y are its lower-left corner, width and height its extent.
// Made by RectTransform during layout and by the hit tests of taps.
// Which space it is in (a rectangle's own units, screen pixels) is the caller's to say.
#pragma once

#include <glm/vec2.hpp>

namespace eng {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges count as inside, so a tap exactly on the border of a button still lands.
    bool contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

}  // namespace eng
