// platform/nav/NavMesh: the game's questions to the current navigation surface.
// Owns nothing: forwards to NavSurface::current(), and answers "nowhere" when there is none.
// Called from game code at any time; each call is one Detour query.
// Baking the surface is the scene's; steering is NavMeshAgent's.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "platform/nav/NavSurface.h"

namespace eng::NavMesh {

std::optional<glm::vec3> samplePosition(const glm::vec3& point, float maxDistance);
NavPath calculatePath(const glm::vec3& from, const glm::vec3& to);

}  // namespace eng::NavMesh
