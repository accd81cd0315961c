/*
 * Builds meshes with the kit and checks their geometry triangle by triangle, reading three indices
 * at a time. The solids are tested for outward faces, matching normals and closed edges; the hull
 * for its paint, and the sea for its winding and the spacing of its grid. Facing is judged from
 * the order of the corners through a cross product, so a change of winding in the kit shows up
 * here even when every position is right.
 */
#include "content/kit/MeshKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <tuple>

#include "content/kit/Palette.h"

namespace {

using content::MeshKit::at;
namespace P = content::Palette;

// A solid to build and a point within it. The facing test measures from that point, so it must lie
// strictly inside and move along when a piece's shape or origin changes.
struct PieceCase {
    const char* name;
    std::function<eng::Mesh()> build;
    glm::vec3 inside;  // a point inside the piece
};

const PieceCase kPieces[] = {
    {"box", [] { return content::MeshKit::box({2, 1, 3}, P::red); }, {0, 0, 0}},
    {"cylinder", [] { return content::MeshKit::cylinder(1, 2, 7, P::white); }, {0, 0, 0}},
    {"cone", [] { return content::MeshKit::cone(1, 2, 8, P::yellow); }, {0, 0.5f, 0}},
    {"sphere", [] { return content::MeshKit::sphere(2, 1, P::sky); }, {0, 0, 0}},
    {"wing", [] { return content::MeshKit::wing(3, 1.5f, 0.8f, 0.2f, 0.4f, P::blue); }, {1.5f, 0, -0.1f}},
    {"mirrored wing", [] {
         eng::Mesh m;
         // Scaling x by -1 reverses the winding of every triangle, so append has to turn it back
         // or all the faces would point in. The inside point is mirrored with it.
         m.append(content::MeshKit::wing(3, 1.5f, 0.8f, 0.2f, 0.4f, P::blue), at({}, {}, {-1, 1, 1}));
         return m;
     }, {-1.5f, 0, -0.1f}},
    {"hull", [] { return content::MeshKit::shipHull(14, 4, 2.4f, P::white, P::sand, P::red); }, {0, 1.2f, 0}},
};

// Each piece is a closed convex solid: every triangle faces away from its inside (so back-face
// culling never eats a visible face) and every edge is shared by exactly two triangles (no holes).
TEST(MeshKit, PiecesAreClosedWithEveryFacePointingOut) {
    for (const PieceCase& piece : kPieces) {
        SCOPED_TRACE(piece.name);
        const eng::Mesh mesh = piece.build();
        // Four triangles, a tetrahedron, are the fewest that can close a solid.
        ASSERT_GT(mesh.triangleCount(), 3);
        ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
        // Faces may keep their own copies of a shared corner, so corners are matched by position
        // rounded to a thousandth: 0.9999 and 1.0001 both become 1000.
        auto key = [](const glm::vec3& p) {
            return std::make_tuple(std::lround(p.x * 1000), std::lround(p.y * 1000), std::lround(p.z * 1000));
        };
        std::map<std::pair<decltype(key({})), decltype(key({}))>, int> edges;
        for (int t = 0; t < mesh.triangleCount(); ++t) {
            const glm::vec3 a = mesh.positions[mesh.indices[t * 3]];
            const glm::vec3 b = mesh.positions[mesh.indices[t * 3 + 1]];
            const glm::vec3 c = mesh.positions[mesh.indices[t * 3 + 2]];
            // Its length is twice the triangle's area, so a triangle with no area gives zero and
            // fails the strict comparisons below.
            const glm::vec3 face = glm::cross(b - a, c - a);
            EXPECT_GT(glm::dot(face, (a + b + c) / 3.0f - piece.inside), 0.0f) << "triangle " << t << " faces in";
            EXPECT_GT(glm::dot(mesh.normals[mesh.indices[t * 3]], face), 0.0f) << "normal of " << t << " points in";
            const glm::vec3 corners[3] = {a, b, c};
            for (int k = 0; k < 3; ++k) {
                // The smaller corner goes first, so the two neighbours that run along an edge in
                // opposite directions add to the same count.
                auto p = key(corners[k]), q = key(corners[(k + 1) % 3]);
                ++edges[p < q ? std::make_pair(p, q) : std::make_pair(q, p)];
            }
        }
        for (const auto& [edge, uses] : edges) EXPECT_EQ(uses, 2) << "an edge of a triangle is open or shared thrice";
    }
}

// The deck is tested first because it also lies above the water and would otherwise be taken for a
// side. Triangles that fit none of the three cases, such as steep ones reaching below 1.0, are not
// checked for colour.
TEST(MeshKit, TheHullIsPaintedDeckTopAndBottomBelowTheWaterline) {
    const eng::Mesh hull = content::MeshKit::shipHull(14, 4, 3, P::white, P::sand, P::red);
    for (int t = 0; t < hull.triangleCount(); ++t) {
        const glm::vec3& n = hull.normals[hull.indices[t * 3]];
        const glm::vec4& color = hull.colors[hull.indices[t * 3]];
        float lowest = 1e9f;
        for (int k = 0; k < 3; ++k) lowest = std::min(lowest, hull.positions[hull.indices[t * 3 + k]].y);
        if (n.y > 0.95f) {
            EXPECT_EQ(color, P::sand) << "deck triangle " << t;
        } else if (lowest >= 1.0f) {
            EXPECT_EQ(color, P::white) << "side above the water " << t;
        } else if (n.y < -0.5f) {
            EXPECT_EQ(color, P::red) << "bottom triangle " << t;
        }
    }
}

// Twenty cells a side need 21 vertices a side, so 441 in all, and two triangles per cell make 800.
TEST(MeshKit, TheSeaIsOneUpwardSheetFinestInTheMiddle) {
    const eng::Mesh sea = content::MeshKit::seaPlane(100, 20, P::white);
    EXPECT_EQ(sea.vertexCount(), 21 * 21);
    EXPECT_EQ(sea.triangleCount(), 20 * 20 * 2);
    for (int t = 0; t < sea.triangleCount(); ++t) {
        const glm::vec3 a = sea.positions[sea.indices[t * 3]];
        const glm::vec3 b = sea.positions[sea.indices[t * 3 + 1]];
        const glm::vec3 c = sea.positions[sea.indices[t * 3 + 2]];
        ASSERT_GT(glm::cross(b - a, c - a).y, 0.0f) << "triangle " << t;
    }
    const eng::Bounds bounds = sea.bounds();
    EXPECT_NEAR(bounds.extents.x, 100.0f, 1e-3f);
    // The first 21 vertices are one row, with index 10 in its middle. Even spacing would make each
    // cell 10 wide; here the edge cell must be over four times the middle one.
    const float middleCell = sea.positions[11].x - sea.positions[10].x;
    const float edgeCell = sea.positions[20].x - sea.positions[19].x;
    EXPECT_LT(middleCell * 4.0f, edgeCell);
}

}  // namespace
