/*
 * Runs a line along z through the screen point to where it meets the rectangle's plane, and
 * carries that point back through the inverse matrix when local units are wanted. The containment
 * test builds on the local conversion, and a miss at the plane is passed up as false by each
 * caller.
 */
#include "platform/canvas/RectTransformUtility.h"

#include <cmath>

#include <glm/glm.hpp>

#include "platform/canvas/RectTransform.h"

namespace eng {
namespace {

bool hitPlane(const glm::mat4& toWorld, glm::vec2 screenPoint, glm::vec3& world) {
    const glm::vec3 origin{toWorld[3]};
    // The cross product grows with the rectangle's scale, so the edge-on test compares its z with
    // its own length. A scale of 0 needs the separate zero test, since 0 < 0 would let the
    // division below go ahead.
    const glm::vec3 normal = glm::cross(glm::vec3(toWorld[0]), glm::vec3(toWorld[1]));
    // The screen looks straight along +z at the canvas plane.
    if (std::abs(normal.z) < 1e-6f * glm::length(normal) || glm::length(normal) == 0.0f) return false;
    const glm::vec3 from{screenPoint, 0.0f};
    const float along = glm::dot(origin - from, normal) / normal.z;
    world = from + glm::vec3(0, 0, along);
    return true;
}

}  // namespace

bool RectTransformUtility::screenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                              glm::vec3& worldPoint) {
    return hitPlane(rect.localToWorld(), screenPoint, worldPoint);
}

bool RectTransformUtility::screenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                              glm::vec2& localPoint) {
    return screenPointToLocalPointInPlane(rect.localToWorld(), screenPoint, localPoint);
}

bool RectTransformUtility::screenPointToLocalPointInPlane(const glm::mat4& toWorld, glm::vec2 screenPoint,
                                                          glm::vec2& localPoint) {
    glm::vec3 world;
    if (!hitPlane(toWorld, screenPoint, world)) return false;
    localPoint = glm::vec2(glm::inverse(toWorld) * glm::vec4(world, 1.0f));
    return true;
}

bool RectTransformUtility::rectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint) {
    glm::vec2 local;
    // local has no value until the conversion succeeds, so that test must come first.
    return screenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.rect().contains(local);
}

}  // namespace eng
