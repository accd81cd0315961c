// platform/render/Ray: a half-line from an origin along a unit direction, as cameras hand them out.
// Owns nothing; a small value.
// Made by Camera::screenPointToRay; physics ray casts take its origin and direction.
// What the ray hits is for physics to say.
#pragma once

#include <glm/glm.hpp>

namespace eng {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    glm::vec3 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace eng
