/*
 * Measures, tests and triangulates polygons given as point lists in either winding, without
 * keeping any state. triangulate() cuts off one ear at a time: signedArea() settles the direction
 * of travel, cross() finds the left turns and inTriangle() rejects those that hold another corner.
 */
#include "platform/nav/Polygon.h"

#include <cmath>

namespace eng::Polygon {
namespace {

// Twice the signed area of the triangle: positive when o, a, b turn left, zero when they are in
// line.
float cross(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Needs a, b, c counter-clockwise; points on an edge count as inside.
bool inTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    return cross(a, b, p) >= 0.0f && cross(b, c, p) >= 0.0f && cross(c, a, p) >= 0.0f;
}

}  // namespace

// Shoelace sum: the unit square taken counter-clockwise gives 0.5 * 2 = 1, and clockwise -1.
float signedArea(const std::vector<glm::vec2>& points) {
    float twice = 0.0f;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        twice += points[j].x * points[i].y - points[i].x * points[j].y;
    }
    return 0.5f * twice;
}

bool contains(const std::vector<glm::vec2>& points, const glm::vec2& point) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const glm::vec2& a = points[i];
        const glm::vec2& b = points[j];
        // The first test rules out level edges, so the division never meets zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

std::vector<std::array<int, 3>> triangulate(const std::vector<glm::vec2>& points) {
    std::vector<std::array<int, 3>> triangles;
    if (points.size() < 3) return triangles;
    // Work counter-clockwise, so that an ear is a left turn.
    std::vector<int> ring(points.size());
    const bool reversed = signedArea(points) < 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        ring[i] = static_cast<int>(reversed ? points.size() - 1 - i : i);
    }
    // Counts the corners refused since the last cut. After a full round, points in line may go
    // too; after two rounds the outline is given up and the result is empty, which bake takes as
    // not simple.
    std::size_t misses = 0;
    std::size_t i = 0;
    while (ring.size() > 3) {
        const std::size_t n = ring.size();
        const int ia = ring[(i + n - 1) % n];
        const int ib = ring[i % n];
        const int ic = ring[(i + 1) % n];
        const glm::vec2& a = points[static_cast<std::size_t>(ia)];
        const glm::vec2& b = points[static_cast<std::size_t>(ib)];
        const glm::vec2& c = points[static_cast<std::size_t>(ic)];
        const float turn = cross(a, b, c);
        bool ear = turn > 0.0f;
        for (std::size_t k = 0; ear && k < n; ++k) {
            const int ik = ring[k];
            if (ik == ia || ik == ib || ik == ic) continue;
            if (inTriangle(points[static_cast<std::size_t>(ik)], a, b, c)) ear = false;
        }
        // A point in line with its neighbours adds nothing: drop it, once no ear is left.
        const bool flat = std::abs(turn) <= 1e-9f * (glm::dot(c - a, c - a) + 1.0f);
        if (ear || (flat && misses >= n)) {
            if (ear) triangles.push_back({ia, ib, ic});
            // The index stays put, since the next corner has moved into this place.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % n));
            misses = 0;
            continue;
        }
        if (++misses > 2 * n) return {};
        i = (i + 1) % n;
    }
    triangles.push_back({ring[0], ring[1], ring[2]});
    return triangles;
}

}  // namespace eng::Polygon
