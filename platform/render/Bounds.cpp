#include "platform/render/Bounds.h"

#include <cmath>

namespace eng {

Bounds Bounds::transformed(const glm::mat4& matrix) const {
    // The box's half-size along each world axis is the sum of the absolute matrix columns' shares.
    const glm::vec3 c = glm::vec3(matrix * glm::vec4(center, 1.0f));
    glm::vec3 e{0.0f};
    for (int axis = 0; axis < 3; ++axis) {
        for (int column = 0; column < 3; ++column) e[axis] += std::abs(matrix[column][axis]) * extents[column];
    }
    return {c, e};
}

}  // namespace eng
