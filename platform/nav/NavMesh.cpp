/*
 * Looks up the current surface afresh on every call, so with none enabled a sample gives nullopt
 * and a path comes back empty and Invalid.
 */
#include "platform/nav/NavMesh.h"

namespace eng::NavMesh {

std::optional<glm::vec3> samplePosition(const glm::vec3& point, float maxDistance) {
    const NavSurface* surface = NavSurface::current();
    return surface ? surface->samplePosition(point, maxDistance) : std::nullopt;
}

NavPath calculatePath(const glm::vec3& from, const glm::vec3& to) {
    const NavSurface* surface = NavSurface::current();
    return surface ? surface->calculatePath(from, to) : NavPath{};
}

}  // namespace eng::NavMesh
