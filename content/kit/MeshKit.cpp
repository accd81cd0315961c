/*
 * Makes simple coloured meshes by computing corners and joining them into triangles. The closed
 * shapes go through Solid, which turns each triangle to face away from a point inside the piece,
 * so those builders need corners that go round a face but not a particular direction. The
 * propeller is put together from finished pieces with at(), and the sea writes its vertex and
 * index arrays itself, so there the winding is kept by hand. share and shareFlat come last, when a
 * mesh is finished and ready to be held by several owners.
 */
#include "content/kit/MeshKit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Rotation.h"

namespace content::MeshKit {
namespace {

// Triangles of one convex piece: each is turned to face away from a point inside the piece, so the
// builders below can list corners in any order.
class Solid {
public:
    // The mesh is kept by reference and must outlive this helper. The inside point has to lie
    // strictly within the piece: on a face's own plane it can't tell that face's two sides apart.
    Solid(eng::Mesh& mesh, const glm::vec3& inside) : mesh_(mesh), inside_(inside) {}

    void tri(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& color) {
        const glm::vec3 normal = glm::cross(b - a, c - a);
        // The cross product's length is twice the triangle's area, so this compares a squared
        // length and needs no root. It also drops the collapsed triangles of a shape with zero
        // radius or size.
        if (glm::dot(normal, normal) < 1e-12f) return;  // degenerate: nothing to see
        const glm::vec3 middle = (a + b + c) / 3.0f;
        // A normal pointing the same way as the line from the inside point to the triangle's
        // middle already faces out; otherwise swapping b and c reverses it.
        if (glm::dot(normal, middle - inside_) >= 0.0f) mesh_.addTriangle(a, b, c, color);
        else mesh_.addTriangle(a, c, b, color);
    }
    // Corners in order around the quad.
    void quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, const glm::vec4& color) {
        // Split along the diagonal a to c. Corners given crosswise would make overlapping
        // triangles, and a quad that isn't flat folds along this line.
        tri(a, b, c, color);
        tri(a, c, d, color);
    }
    void fan(const std::vector<glm::vec3>& ring, const glm::vec4& color) {
        // All triangles share the first corner, so the ring must be convex: 8 corners give 6
        // triangles, and fewer than 3 give none.
        for (size_t i = 1; i + 1 < ring.size(); ++i) tri(ring[0], ring[i], ring[i + 1], color);
    }

private:
    eng::Mesh& mesh_;
    glm::vec3 inside_;
};

std::vector<glm::vec3> circle(float radius, float y, int sides) {
    std::vector<glm::vec3> ring;
    ring.reserve(static_cast<size_t>(sides));
    for (int i = 0; i < sides; ++i) {
        // Starts on +x and turns toward +z. The first corner isn't repeated at the end, so callers
        // wrap the index; two rings with the same number of sides match corner for corner.
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        ring.emplace_back(radius * std::cos(a), y, radius * std::sin(a));
    }
    return ring;
}

}  // namespace

glm::mat4 at(const glm::vec3& position, const glm::vec3& eulerDegrees, const glm::vec3& scale) {
    const glm::mat4 moved = glm::translate(glm::mat4(1.0f), position);
    const glm::mat4 turned = glm::mat4_cast(eng::Rotation::fromEuler(eulerDegrees));
    // Applied right to left: the scale works along the piece's own axes before it is turned, and
    // the move comes last, so the position is neither turned nor scaled.
    return moved * turned * glm::scale(glm::mat4(1.0f), scale);
}

eng::Mesh box(const glm::vec3& size, const glm::vec4& color) {
    eng::Mesh mesh;
    Solid solid(mesh, glm::vec3(0.0f));
    const glm::vec3 h = size * 0.5f;
    std::array<glm::vec3, 8> c;
    // The bits of the index choose the signs: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5,
    // binary 101, is +x, -y, +z.
    for (int i = 0; i < 8; ++i) c[i] = {(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
    // The last two are exchanged because 0, 1, 2, 3 would zigzag across the face; 0, 1, 3, 2 goes
    // round it.
    solid.quad(c[0], c[1], c[3], c[2], color);  // -z
    solid.quad(c[4], c[5], c[7], c[6], color);  // +z
    solid.quad(c[0], c[1], c[5], c[4], color);  // -y
    solid.quad(c[2], c[3], c[7], c[6], color);  // +y
    solid.quad(c[0], c[2], c[6], c[4], color);  // -x
    solid.quad(c[1], c[3], c[7], c[5], color);  // +x
    return mesh;
}

eng::Mesh cylinder(float radius, float height, int sides, const glm::vec4& color) {
    eng::Mesh mesh;
    // Two sides enclose nothing, so smaller counts are raised to a triangle.
    sides = std::max(3, sides);
    Solid solid(mesh, glm::vec3(0.0f));
    const auto bottom = circle(radius, -height * 0.5f, sides);
    const auto top = circle(radius, height * 0.5f, sides);
    for (int i = 0; i < sides; ++i) {
        // The last side joins back to corner 0.
        const int j = (i + 1) % sides;
        solid.quad(bottom[i], bottom[j], top[j], top[i], color);
    }
    solid.fan(bottom, color);
    solid.fan(top, color);
    return mesh;
}

eng::Mesh cone(float radius, float height, int sides, const glm::vec4& color) {
    eng::Mesh mesh;
    sides = std::max(3, sides);
    // The base lies on y = 0, so the origin would be in its plane and couldn't tell up from down;
    // a quarter of the way up is inside the cone.
    Solid solid(mesh, {0.0f, height * 0.25f, 0.0f});
    const auto base = circle(radius, 0.0f, sides);
    const glm::vec3 tip{0.0f, height, 0.0f};
    for (int i = 0; i < sides; ++i) solid.tri(base[i], base[(i + 1) % sides], tip, color);
    solid.fan(base, color);
    return mesh;
}

eng::Mesh sphere(float radius, int detail, const glm::vec4& color) {
    // The golden ratio: the points (1, t) and their mirror images in the three coordinate planes
    // are the 12 corners of a regular icosahedron.
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<glm::vec3> points = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                                     {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    std::vector<std::array<int, 3>> faces = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                             {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                             {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                             {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    // On the unit sphere first; the radius is applied when the triangles are written, so splitting
    // works with unit lengths throughout.
    for (glm::vec3& p : points) p = glm::normalize(p);
    // Faces grow fourfold a step, from 20 to 5120 at the limit of 4, so the clamp bounds the cost
    // of a large detail.
    for (int step = 0; step < std::clamp(detail, 0, 4); ++step) {
        std::vector<std::array<int, 3>> finer;
        finer.reserve(faces.size() * 4);
        auto middle = [&](int a, int b) {
            // Pushed out to the sphere; left on the straight edge, the new corners would add faces
            // without making it rounder. Neighbouring faces each add their own copy of a shared
            // midpoint, at the same place, so no gap opens.
            points.push_back(glm::normalize(points[static_cast<size_t>(a)] + points[static_cast<size_t>(b)]));
            return static_cast<int>(points.size()) - 1;
        };
        for (const auto& f : faces) {
            const int ab = middle(f[0], f[1]), bc = middle(f[1], f[2]), ca = middle(f[2], f[0]);
            // Three small triangles at the corners, then the one between the midpoints.
            finer.push_back({f[0], ab, ca});
            finer.push_back({f[1], bc, ab});
            finer.push_back({f[2], ca, bc});
            finer.push_back({ab, bc, ca});
        }
        faces = std::move(finer);
    }
    eng::Mesh mesh;
    Solid solid(mesh, glm::vec3(0.0f));
    for (const auto& f : faces) {
        solid.tri(points[static_cast<size_t>(f[0])] * radius, points[static_cast<size_t>(f[1])] * radius,
                  points[static_cast<size_t>(f[2])] * radius, color);
    }
    return mesh;
}

eng::Mesh wing(float span, float rootChord, float tipChord, float thickness, float sweep, const glm::vec4& color) {
    // A lozenge in section: leading edge, top, trailing edge, bottom; the tip is thinner.
    auto section = [](float x, float zCentre, float chord, float thick) {
        // The thickest point is 0.15 of the chord ahead of the middle, so 35% of the way back from
        // the leading edge.
        return std::array<glm::vec3, 4>{glm::vec3(x, 0.0f, zCentre + chord * 0.5f),
                                        glm::vec3(x, thick * 0.5f, zCentre + chord * 0.15f),
                                        glm::vec3(x, 0.0f, zCentre - chord * 0.5f),
                                        glm::vec3(x, -thick * 0.5f, zCentre + chord * 0.15f)};
    };
    const auto root = section(0.0f, 0.0f, rootChord, thickness);
    // The sweep moves the tip's whole section toward -z, and its thickness is 60% of the root's.
    const auto tip = section(span, -sweep, tipChord, thickness * 0.6f);
    eng::Mesh mesh;
    // The average of both sections' leading and trailing edges lies midway along the span; the
    // origin would be in the plane of the root's end cap.
    Solid solid(mesh, (root[0] + root[2] + tip[0] + tip[2]) * 0.25f);
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        solid.quad(root[i], root[j], tip[j], tip[i], color);
    }
    solid.fan({root.begin(), root.end()}, color);
    solid.fan({tip.begin(), tip.end()}, color);
    return mesh;
}

eng::Mesh shipHull(float length, float beam, float height, const glm::vec4& hullColor, const glm::vec4& deckColor,
                   const glm::vec4& bottomColor) {
    // Stations from stern to bow; each ring runs deck-left, deck-right, waterline-right, keel-right,
    // keel-left, waterline-left. The bow closes on a stem line at the middle.
    struct Station {
        float z, deckHalf, waterHalf, keelHalf, keelY;
    };
    const float waterline = height / 3.0f;
    // Full beam is reached at the second station, and the keel rises at the stern. These end at
    // 0.15 of the length; the bow fills the rest.
    const Station stations[] = {
        {-0.50f * length, 0.42f * beam, 0.38f * beam, 0.26f * beam, 0.12f * height},
        {-0.20f * length, 0.50f * beam, 0.46f * beam, 0.30f * beam, 0.00f},
        {0.15f * length, 0.48f * beam, 0.42f * beam, 0.24f * beam, 0.00f},
    };
    auto ring = [&](const Station& s) {
        return std::array<glm::vec3, 6>{glm::vec3(-s.deckHalf, height, s.z),   glm::vec3(s.deckHalf, height, s.z),
                                        glm::vec3(s.waterHalf, waterline, s.z), glm::vec3(s.keelHalf, s.keelY, s.z),
                                        glm::vec3(-s.keelHalf, s.keelY, s.z),  glm::vec3(-s.waterHalf, waterline, s.z)};
    };
    // The stem leans forward as it rises: 0.30 of the length at the keel, 0.44 at the waterline,
    // 0.50 at the deck, which also lifts slightly above the hull's height.
    const glm::vec3 stemTop{0.0f, height * 1.08f, 0.5f * length};
    const glm::vec3 stemWater{0.0f, waterline, 0.44f * length};
    const glm::vec3 stemKeel{0.0f, 0.25f * height, 0.30f * length};
    // Colour of the face between ring corners i and i+1: deck on top, bottom below the waterline.
    auto colorOf = [&](int i) {
        // Faces 1 and 5 are the sides above water; 2 and 4 slope from waterline to keel, and 3 is
        // the flat keel between them.
        if (i == 0) return deckColor;
        if (i == 2 || i == 3 || i == 4) return bottomColor;
        return hullColor;
    };

    eng::Mesh mesh;
    // One point serves the whole hull, so new station shapes must leave every face turned away
    // from it.
    Solid solid(mesh, {0.0f, height * 0.5f, 0.0f});
    const size_t count = std::size(stations);
    for (size_t s = 0; s + 1 < count; ++s) {
        const auto a = ring(stations[s]);
        const auto b = ring(stations[s + 1]);
        for (int i = 0; i < 6; ++i) {
            const int j = (i + 1) % 6;
            // Joins the same corner in neighbouring rings, so all stations must list their corners
            // in the same order.
            solid.quad(a[i], a[j], b[j], b[i], colorOf(i));
        }
    }
    const auto stern = ring(stations[0]);
    // Two quads rather than one cap, so the paint changes at the waterline here too.
    solid.quad(stern[0], stern[1], stern[2], stern[5], hullColor);
    solid.quad(stern[5], stern[2], stern[3], stern[4], bottomColor);
    // The bow: each side narrows to the stem.
    const auto last = ring(stations[count - 1]);
    solid.tri(last[0], last[1], stemTop, deckColor);
    for (int side = 0; side < 2; ++side) {
        // Ring corners 1, 2, 3 are the right side from deck to keel; 0, 5, 4 are the left.
        const glm::vec3& deck = last[side == 0 ? 1 : 0];
        const glm::vec3& water = last[side == 0 ? 2 : 5];
        const glm::vec3& keel = last[side == 0 ? 3 : 4];
        solid.quad(deck, water, stemWater, stemTop, hullColor);
        solid.quad(water, keel, stemKeel, stemWater, bottomColor);
    }
    solid.tri(last[3], last[4], stemKeel, bottomColor);
    return mesh;
}

eng::Mesh propeller(float radius, int blades, const glm::vec4& bladeColor, const glm::vec4& hubColor) {
    eng::Mesh mesh;
    const float hub = radius * 0.18f;
    // The cone points up y; the quarter turn about x aims its tip along +z.
    mesh.append(cone(hub, hub * 2.2f, 8, hubColor), at({0.0f, 0.0f, 0.0f}, {90.0f, 0.0f, 0.0f}));
    blades = std::max(1, blades);
    for (int i = 0; i < blades; ++i) {
        const float around = 360.0f * static_cast<float>(i) / static_cast<float>(blades);
        // Each blade is a thin slab from the hub outward, pitched a little to bite the air.
        const eng::Mesh blade = box({radius * 0.22f, radius - hub * 0.5f, radius * 0.05f}, bladeColor);
        // The blade is pitched about its own length and moved out first, then turned to its place
        // round the hub. With radius 1 the hub is 0.18, and the slab runs from 0.09, inside the
        // hub, to exactly 1.
        const glm::mat4 place = at(glm::vec3(0.0f), {0.0f, 0.0f, around}) *
                                at({0.0f, (radius + hub * 0.5f) * 0.5f, 0.0f}, {0.0f, 20.0f, 0.0f});
        mesh.append(blade, place);
    }
    return mesh;
}

eng::Mesh seaPlane(float halfSize, int cells, const glm::vec4& color) {
    cells = std::max(1, cells);
    eng::Mesh mesh;
    const int n = cells + 1;
    mesh.positions.reserve(static_cast<size_t>(n * n));
    // Fine near the middle, where the camera looks; coarse toward the horizon, where fog hides it.
    auto spread = [&](int i) {
        const float t = static_cast<float>(i) / static_cast<float>(cells) * 2.0f - 1.0f;
        // The factors add up to 1, so the edges land exactly on halfSize. For a half size of 100,
        // halfway out in cells (t = 0.5) is only 15.5 from the middle.
        return halfSize * (0.08f * t + 0.92f * t * t * t);
    };
    for (int iz = 0; iz < n; ++iz) {
        for (int ix = 0; ix < n; ++ix) mesh.positions.emplace_back(spread(ix), 0.0f, spread(iz));
    }
    mesh.normals.assign(mesh.positions.size(), glm::vec3(0.0f, 1.0f, 0.0f));
    mesh.colors.assign(mesh.positions.size(), color);
    mesh.uvs.resize(mesh.positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        // Taken from the position, not the cell number, so the uneven spacing doesn't stretch a
        // texture.
        mesh.uvs[i] = glm::vec2(mesh.positions[i].x, mesh.positions[i].z) / (2.0f * halfSize) + 0.5f;
    }
    mesh.indices.reserve(static_cast<size_t>(cells * cells * 6));
    for (int iz = 0; iz < cells; ++iz) {
        for (int ix = 0; ix < cells; ++ix) {
            // Vertices are stored row by row along x, so b is n further on. Toward +z crossed with
            // toward +x gives +y, the same facing rule Solid uses.
            const auto a = static_cast<std::uint32_t>(iz * n + ix);
            const auto b = a + static_cast<std::uint32_t>(n);  // one row toward +z
            // Clockwise seen from above: toward +z, then toward +x.
            mesh.indices.insert(mesh.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
    mesh.changed();
    return mesh;
}

std::shared_ptr<eng::Mesh> share(eng::Mesh mesh) { return std::make_shared<eng::Mesh>(std::move(mesh)); }

std::shared_ptr<eng::Mesh> shareFlat(eng::Mesh mesh) {
    // Done on this function's own copy, before anyone else can hold it.
    mesh.makeFlatShaded();
    return share(std::move(mesh));
}

}  // namespace content::MeshKit
