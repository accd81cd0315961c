// platform/canvas/RectTransformUtility: screen points into a rectangle's plane and back.
// Owns nothing; reads the rectangle's layout (brought up to date first).
// Called by the game where a point seen on screen must become a place on the canvas (hit markers,
// keys flying to the HUD) and by EventSystem's hit tests.
// Canvases lie in the screen's plane (see Canvas), so no camera is needed to convert.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace eng {

class RectTransform;

class RectTransformUtility {
public:
    // Where the screen point meets the rectangle's plane, in world space. False when the plane is
    // seen edge-on (turned 90 degrees), so no point of it is under the screen point.
    static bool screenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                   glm::vec3& worldPoint);
    // The same point in the rectangle's own units, relative to its pivot (as rect() is).
    static bool screenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                   glm::vec2& localPoint);
    static bool rectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint);
    // The same for a plane already placed in the world (own units to world), without a layout pass.
    static bool screenPointToLocalPointInPlane(const glm::mat4& toWorld, glm::vec2 screenPoint, glm::vec2& localPoint);
};

}  // namespace eng
