// platform/render/Bounds: an axis-aligned box, as meshes and renderers report their extent.
// Owns nothing; a small value.
// Made by Mesh (local) and MeshRenderer (world) on request; the renderer culls with it.
// Which box a caller wants (local or world) is the caller's choice.
#pragma once

#include <glm/glm.hpp>

namespace eng {

struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};  // half the size along each axis

    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    glm::vec3 size() const { return extents * 2.0f; }

    static Bounds fromMinMax(const glm::vec3& lo, const glm::vec3& hi) {
        return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    }
    // The box around this one after `matrix` moves, turns and scales it.
    Bounds transformed(const glm::mat4& matrix) const;
};

}  // namespace eng
