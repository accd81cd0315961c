/*
 * Checks mesh edits that can spoil which way a face points or leave derived data stale: flat
 * shading, appending with a transform, and bounds. A small square facing up serves as input, and
 * normals computed from the corner order are compared with the stored ones.
 */
#include "platform/render/Mesh.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace {

// A unit square in the xz plane facing up, two triangles sharing two corners.
eng::Mesh upwardSquare() {
    eng::Mesh mesh;
    mesh.positions = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}};
    mesh.indices = {0, 1, 2, 2, 1, 3};
    mesh.colors.assign(4, glm::vec4(1, 0, 0, 1));
    return mesh;
}

// The order of the corners decides the sign. For the first triangle the edges (0, 0, 1) and (1, 0,
// 0) give (0, 1, 0), which is up.
glm::vec3 faceNormal(const eng::Mesh& mesh, size_t triangle) {
    const glm::vec3& a = mesh.positions[mesh.indices[triangle * 3]];
    const glm::vec3& b = mesh.positions[mesh.indices[triangle * 3 + 1]];
    const glm::vec3& c = mesh.positions[mesh.indices[triangle * 3 + 2]];
    return glm::normalize(glm::cross(b - a, c - a));
}

TEST(Mesh, FlatShadingGivesEachTriangleItsOwnCornersAndFaceNormal) {
    eng::Mesh mesh = upwardSquare();
    // Corner 3 belongs to the second triangle only, so the two faces now need different normals.
    // The two shared corners must be split, making 6 vertices out of 4.
    mesh.positions[3].y = 0.5f;  // bend the second triangle
    const auto before = mesh.version();
    mesh.makeFlatShaded();
    ASSERT_EQ(mesh.vertexCount(), 6);
    EXPECT_GT(mesh.version(), before);
    for (size_t t = 0; t < 2; ++t) {
        const glm::vec3 n = faceNormal(mesh, t);
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_NEAR(glm::distance(mesh.normals[mesh.indices[t * 3 + k]], n), 0.0f, 1e-5f);
            EXPECT_EQ(mesh.colors[mesh.indices[t * 3 + k]], glm::vec4(1, 0, 0, 1));
        }
    }
    EXPECT_NEAR(mesh.normals[0].y, 1.0f, 1e-6f);  // clockwise seen from above faces up
}

// The other wing is the first one mirrored; its faces must still point outward, not inward.
TEST(Mesh, AppendingAMirrorImageKeepsFacesPointingOut) {
    const eng::Mesh square = upwardSquare();
    eng::Mesh both;
    both.append(square, glm::translate(glm::mat4(1.0f), {2, 0, 0}));
    // Negating x reverses the winding, so append has to swap the corner order back, or these faces
    // would give -1.
    both.append(square, glm::scale(glm::mat4(1.0f), {-1, 1, 1}));
    ASSERT_EQ(both.triangleCount(), 4);
    for (size_t t = 0; t < 4; ++t) {
        EXPECT_NEAR(faceNormal(both, t).y, 1.0f, 1e-5f) << "triangle " << t;
        EXPECT_NEAR(both.normals[both.indices[t * 3]].y, 1.0f, 1e-5f) << "triangle " << t;
    }
}

TEST(Mesh, BoundsFollowEditsAndTransforms) {
    eng::Mesh mesh = upwardSquare();
    EXPECT_EQ(mesh.bounds().max(), glm::vec3(1, 0, 1));
    mesh.positions[3] = {4, 2, 1};
    // Positions were written directly, so the mesh has to be told before its bounds are read
    // again.
    mesh.changed();
    EXPECT_EQ(mesh.bounds().max(), glm::vec3(4, 2, 1));

    // The turn lays the box's length of 4 along z and its depth of 1 along x. Shifted by 10, x
    // runs from 10 to 11, with its centre at 10.5.
    const glm::mat4 turned = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0, 1, 0));
    const eng::Bounds world = mesh.bounds().transformed(glm::translate(glm::mat4(1.0f), {10, 0, 0}) * turned);
    EXPECT_NEAR(world.size().x, 1.0f, 1e-5f);
    EXPECT_NEAR(world.size().z, 4.0f, 1e-5f);
    EXPECT_NEAR(world.center.x, 10.5f, 1e-5f);
}

}  // namespace
