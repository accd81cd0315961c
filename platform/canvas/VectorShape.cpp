/*
 * Builds shapes as pairs of a distance function and a bounding box. The basic makers write the
 * function directly, while the operators and transforms wrap copies of their operands' functions,
 * so a result does not depend on the shapes it came from. Asking for a distance runs down that
 * chain of wrappers to the basic shapes. The box must always hold the whole shape, since the
 * painter looks only in and just around it; it may be larger than needed, which costs only time.
 */
#include "platform/canvas/VectorShape.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace eng {
namespace {

Rect boxOf(glm::vec2 low, glm::vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

Rect unite(const Rect& a, const Rect& b) {
    return boxOf(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
}

Rect overlap(const Rect& a, const Rect& b) {
    const glm::vec2 low = glm::max(a.min(), b.min());
    return boxOf(low, glm::max(low, glm::min(a.max(), b.max())));
}

Rect grown(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

// Projects p onto the line and clamps to the ends, which is what makes strokes round-ended. When a
// equals b the length is zero, t stays 0 and the result is the distance to that point.
float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + t * ab));
}

glm::vec2 turn(glm::vec2 p, glm::vec2 center, float cosA, float sinA) {
    const glm::vec2 d = p - center;
    return center + glm::vec2(d.x * cosA - d.y * sinA, d.x * sinA + d.y * cosA);
}

}  // namespace

VectorShape::VectorShape(Distance distance, Rect bounds) : distance_(std::move(distance)), bounds_(bounds) {}

VectorShape VectorShape::circle(glm::vec2 center, float radius) {
    return {[=](glm::vec2 p) { return glm::length(p - center) - radius; },
            boxOf(center - glm::vec2(radius), center + glm::vec2(radius))};
}

VectorShape VectorShape::ellipse(glm::vec2 center, glm::vec2 radii) {
    // Scaled distance: close to the true one for gentle ellipses, which is all the icons use.
    const float smaller = std::min(radii.x, radii.y);
    // Exact along the shorter axis, too small along the longer one: with radii 10 and 5, a point
    // 12 along the long axis gives (1.2 - 1) * 5 = 1 where the true distance is 2.
    return {[=](glm::vec2 p) { return (glm::length((p - center) / radii) - 1.0f) * smaller; },
            boxOf(center - radii, center + radii)};
}

VectorShape VectorShape::roundedRect(glm::vec2 min, glm::vec2 max, float radius) {
    const glm::vec2 center = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f;
    // The radius cannot exceed half the shorter side: a 20 by 10 box asked for radius 8 gets 5 and
    // becomes a pill.
    const float r = std::min({radius, half.x, half.y});
    return {[=](glm::vec2 p) {
                // Measures from an inner rectangle shrunk by r, then takes r off. The length term
                // serves points outside that rectangle, the min term those inside it. At the
                // centre of the 20 by 10 pill q is (-5, 0), giving 0 + 0 - 5 = -5.
                const glm::vec2 q = glm::abs(p - center) - (half - glm::vec2(r));
                return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
            },
            boxOf(min, max)};
}

VectorShape VectorShape::polygon(std::vector<glm::vec2> points) {
    glm::vec2 low{0}, high{0};
    if (!points.empty()) low = high = points.front();
    for (const glm::vec2& p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // The points move into the function, so the box corners have to be worked out before this.
    // With no points the loop does not run and every distance is 1e9, which paints nothing.
    return {[points = std::move(points)](glm::vec2 p) {
                float nearest = 1e9f;
                bool inside = false;
                for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    const glm::vec2 a = points[i], b = points[j];
                    nearest = std::min(nearest, segmentDistance(p, a, b));
                    // Each edge crossed by a ray toward larger x flips inside. The first test
                    // passes only when the ends lie on different sides of p.y, so b.y - a.y is not
                    // zero in the division.
                    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                        inside = !inside;
                    }
                }
                return inside ? -nearest : nearest;
            },
            boxOf(low, high)};
}

VectorShape VectorShape::regularPolygon(glm::vec2 center, float radius, int sides, float rotationDegrees) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < sides; ++i) {
        // With y down, -90 degrees puts the first corner straight above the centre. Four sides
        // give -90, 0, 90 and 180: a diamond, not an upright square.
        const float a = glm::radians(rotationDegrees - 90.0f + 360.0f * static_cast<float>(i) / static_cast<float>(sides));
        points.push_back(center + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
    return polygon(std::move(points));
}

VectorShape VectorShape::star(glm::vec2 center, float outerRadius, float innerRadius, int points,
                              float rotationDegrees) {
    std::vector<glm::vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner corners alternate, so the step is half of one point's share: five points
        // make ten corners 36 degrees apart, starting with an outer one at the top.
        const float a = glm::radians(rotationDegrees - 90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(points));
        const float r = i % 2 == 0 ? outerRadius : innerRadius;
        corners.push_back(center + r * glm::vec2(std::cos(a), std::sin(a)));
    }
    return polygon(std::move(corners));
}

VectorShape VectorShape::segment(glm::vec2 a, glm::vec2 b, float width) {
    const float half = width * 0.5f;
    return {[=](glm::vec2 p) { return segmentDistance(p, a, b) - half; },
            grown(boxOf(glm::min(a, b), glm::max(a, b)), half)};
}

// The nearer shape wins, so a point is inside when either distance is negative.
VectorShape VectorShape::operator|(const VectorShape& other) const {
    return {[a = distance_, b = other.distance_](glm::vec2 p) { return std::min(a(p), b(p)); },
            unite(bounds_, other.bounds_)};
}

VectorShape VectorShape::operator-(const VectorShape& other) const {
    // Negating b swaps its inside and outside, and max then demands inside a and outside b.
    // Cutting cannot enlarge a shape, so its own box still holds it.
    return {[a = distance_, b = other.distance_](glm::vec2 p) { return std::max(a(p), -b(p)); }, bounds_};
}

VectorShape VectorShape::operator&(const VectorShape& other) const {
    return {[a = distance_, b = other.distance_](glm::vec2 p) { return std::max(a(p), b(p)); },
            overlap(bounds_, other.bounds_)};
}

VectorShape VectorShape::outline(float width) const {
    // The line straddles the old edge: width 4 covers distances from -2 to 2, so the box grows by
    // 2 on each side.
    const float half = width * 0.5f;
    return {[a = distance_, half](glm::vec2 p) { return std::abs(a(p)) - half; }, grown(bounds_, half)};
}

VectorShape VectorShape::inflated(float by) const {
    // Shrinking keeps the old box, which still holds the smaller shape.
    return {[a = distance_, by](glm::vec2 p) { return a(p) - by; }, grown(bounds_, std::max(by, 0.0f))};
}

VectorShape VectorShape::rotated(glm::vec2 center, float degrees) const {
    const float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
    // The box of the turned box's corners.
    const glm::vec2 corners[4] = {bounds_.min(), {bounds_.x + bounds_.width, bounds_.y}, bounds_.max(),
                                  {bounds_.x, bounds_.y + bounds_.height}};
    glm::vec2 low = turn(corners[0], center, c, s), high = low;
    for (const glm::vec2& corner : corners) {
        low = glm::min(low, turn(corner, center, c, s));
        high = glm::max(high, turn(corner, center, c, s));
    }
    // The shape stays put and the sampled point is turned back by the opposite angle, hence -s
    // here but s for the box corners. At 90 degrees a corner at (1, 0) from the centre goes to (0,
    // 1), downward in the picture.
    return {[a = distance_, center, c, s](glm::vec2 p) { return a(turn(p, center, c, -s)); }, boxOf(low, high)};
}

VectorShape VectorShape::moved(glm::vec2 offset) const {
    return {[a = distance_, offset](glm::vec2 p) { return a(p - offset); },
            {bounds_.x + offset.x, bounds_.y + offset.y, bounds_.width, bounds_.height}};
}

}  // namespace eng
