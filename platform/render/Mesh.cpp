/*
 * Edits a mesh's triangle arrays and keeps the parallel ones in step, so one index reads the same
 * vertex in each. Adding or splitting triangles first pads missing normals, colours and uvs. Each
 * editing method ends with changed(), and bounds() compares that version with the one its kept box
 * was measured at. Smoothing sums face normals on shared vertices, while flat shading gives up the
 * sharing.
 */
#include "platform/render/Mesh.h"

#include <limits>

namespace eng {

// An array longer than positions is cut, a shorter one keeps its entries and gains defaults;
// callers bump the version themselves.
void Mesh::fillMissing() {
    const size_t n = positions.size();
    if (colors.size() != n) colors.resize(n, glm::vec4(1.0f));
    if (uvs.size() != n) uvs.resize(n, glm::vec2(0.0f));
    if (normals.size() != n) normals.resize(n, glm::vec3(0.0f, 1.0f, 0.0f));
}

void Mesh::addTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& color) {
    fillMissing();
    // Taken before the pushes: with 6 vertices already there, the new corners are 6, 7 and 8.
    const auto base = static_cast<std::uint32_t>(positions.size());
    const glm::vec3 cross = glm::cross(b - a, c - a);
    const float length = glm::length(cross);
    // Corners in a line give a zero cross product; dividing by its length would make NaN, so up
    // stands in.
    const glm::vec3 normal = length > 0.0f ? cross / length : glm::vec3(0.0f, 1.0f, 0.0f);
    for (const glm::vec3& p : {a, b, c}) {
        positions.push_back(p);
        normals.push_back(normal);
        colors.push_back(color);
        uvs.emplace_back(0.0f);
    }
    indices.insert(indices.end(), {base, base + 1, base + 2});
    changed();
}

void Mesh::append(const Mesh& other, const glm::mat4& matrix) {
    fillMissing();
    // A copy can be padded though `other` is const, and lets a mesh append itself while its own
    // arrays grow.
    Mesh copy = other;
    copy.fillMissing();
    const auto base = static_cast<std::uint32_t>(positions.size());
    // The inverse transpose keeps normals square to stretched faces: scaling x by 2 turns (1, 1,
    // 0) into (0.5, 1, 0), before normalising.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    // A mirroring matrix turns clockwise faces anticlockwise; swap two corners to keep them front.
    const bool mirrors = glm::determinant(glm::mat3(matrix)) < 0.0f;
    for (size_t i = 0; i < copy.positions.size(); ++i) {
        positions.push_back(glm::vec3(matrix * glm::vec4(copy.positions[i], 1.0f)));
        const glm::vec3 n = normalMatrix * copy.normals[i];
        normals.push_back(glm::length(n) > 0.0f ? glm::normalize(n) : n);
        colors.push_back(copy.colors[i]);
        uvs.push_back(copy.uvs[i]);
    }
    for (size_t i = 0; i + 2 < copy.indices.size(); i += 3) {
        const std::uint32_t a = base + copy.indices[i], b = base + copy.indices[i + 1], c = base + copy.indices[i + 2];
        if (mirrors) indices.insert(indices.end(), {a, c, b});
        else indices.insert(indices.end(), {a, b, c});
    }
    changed();
}

void Mesh::setColor(const glm::vec4& color) {
    colors.assign(positions.size(), color);
    changed();
}

void Mesh::clear() {
    positions.clear();
    normals.clear();
    colors.clear();
    uvs.clear();
    indices.clear();
    changed();
}

void Mesh::recalculateNormals() {
    // Sums start from zero, so old normals don't leak in; a vertex no triangle uses ends up
    // pointing up.
    normals.assign(positions.size(), glm::vec3(0.0f));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const glm::vec3& a = positions[indices[i]];
        const glm::vec3& b = positions[indices[i + 1]];
        const glm::vec3& c = positions[indices[i + 2]];
        const glm::vec3 weighted = glm::cross(b - a, c - a);  // its length is twice the area
        for (size_t k = 0; k < 3; ++k) normals[indices[i + k]] += weighted;
    }
    for (glm::vec3& n : normals) {
        const float length = glm::length(n);
        n = length > 0.0f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    changed();
}

// A quad of 4 vertices and 6 indices becomes 6 vertices indexed 0 to 5; vertices no triangle uses
// are dropped.
void Mesh::makeFlatShaded() {
    fillMissing();
    Mesh flat;
    flat.positions.reserve(indices.size());
    flat.normals.reserve(indices.size());
    flat.colors.reserve(indices.size());
    flat.uvs.reserve(indices.size());
    flat.indices.reserve(indices.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const glm::vec3& a = positions[indices[i]];
        const glm::vec3& b = positions[indices[i + 1]];
        const glm::vec3& c = positions[indices[i + 2]];
        const glm::vec3 cross = glm::cross(b - a, c - a);
        const float length = glm::length(cross);
        const glm::vec3 normal = length > 0.0f ? cross / length : glm::vec3(0.0f, 1.0f, 0.0f);
        for (size_t k = 0; k < 3; ++k) {
            const std::uint32_t source = indices[i + k];
            flat.indices.push_back(static_cast<std::uint32_t>(flat.positions.size()));
            flat.positions.push_back(positions[source]);
            flat.normals.push_back(normal);
            flat.colors.push_back(colors[source]);
            flat.uvs.push_back(uvs[source]);
        }
    }
    positions = std::move(flat.positions);
    normals = std::move(flat.normals);
    colors = std::move(flat.colors);
    uvs = std::move(flat.uvs);
    indices = std::move(flat.indices);
    changed();
}

Bounds Mesh::bounds() const {
    // Versions start at 1 and boundsVersion_ at 0, so the first call measures; positions edited
    // without changed() keep the old box.
    if (boundsVersion_ == version_) return bounds_;
    boundsVersion_ = version_;
    bounds_ = {};
    if (positions.empty()) return bounds_;
    glm::vec3 lo(std::numeric_limits<float>::max());
    glm::vec3 hi(std::numeric_limits<float>::lowest());
    for (const glm::vec3& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bounds_ = Bounds::fromMinMax(lo, hi);
    return bounds_;
}

}  // namespace eng
