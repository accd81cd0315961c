// platform/render/Mesh: triangles with positions, normals, colours and texture coordinates.
// Owns its arrays; renderers share it (a shared_ptr); call changed() after editing so the GPU copy follows.
// Built when templates and scenes are; front faces wind clockwise seen from outside, normals point out.
// What the triangles depict is content/'s: the kit there builds the game's low-poly models.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Bounds.h"

namespace eng {

class Mesh {
public:
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;   // one per position, or empty: filled by recalculateNormals
    std::vector<glm::vec4> colors;    // one per position, or empty: white
    std::vector<glm::vec2> uvs;       // one per position, or empty: (0, 0); v = 0 at the picture's bottom
    std::vector<std::uint32_t> indices;  // three per triangle

    int vertexCount() const { return static_cast<int>(positions.size()); }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }

    // Appends one triangle of its own three vertices (clockwise seen from its front), all one colour.
    void addTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& color);
    // Appends `other` moved by `matrix`, its normals turned with it.
    void append(const Mesh& other, const glm::mat4& matrix = glm::mat4(1.0f));
    void setColor(const glm::vec4& color);
    void clear();

    // Smooth normals: each vertex gets the area-weighted average of the faces that share it.
    void recalculateNormals();
    // Gives every triangle its own three vertices carrying the face's normal: the low-poly look.
    void makeFlatShaded();

    // Kept until the next changed(): renderers ask for it every frame.
    Bounds bounds() const;

    std::uint64_t version() const { return version_; }
    void changed() { ++version_; }

private:
    void fillMissing();

    std::uint64_t version_ = 1;
    mutable Bounds bounds_;
    mutable std::uint64_t boundsVersion_ = 0;
};

}  // namespace eng
