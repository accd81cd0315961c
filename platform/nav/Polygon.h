// platform/nav/Polygon: plain 2-D polygon helpers for the sea plane (x, z), either winding.
// Owns nothing; pure functions used to turn outlines and obstacles into triangles for Recast.
// Polygons are simple (no edge crosses another); a polygon that is not gives no triangles.
// Meaning of the shapes (sea edge, island, rock) is the caller's.
#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

namespace eng::Polygon {

// Positive when the points turn from +x toward +z.
float signedArea(const std::vector<glm::vec2>& points);
bool contains(const std::vector<glm::vec2>& points, const glm::vec2& point);
// Ear clipping: index triples into points; empty when the polygon cannot be cut.
std::vector<std::array<int, 3>> triangulate(const std::vector<glm::vec2>& points);

}  // namespace eng::Polygon
