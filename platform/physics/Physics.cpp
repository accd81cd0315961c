/*
 * Gives free-function access to the current engine's physics world. Each query and syncTransforms
 * goes through world(), which calls install, so the first use creates the world and later ones
 * find it again.
 */
#include "platform/physics/Physics.h"

#include <memory>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace eng::Physics {

// Safe to repeat: an existing PhysicsWorld is returned as it is, while a physics system of another
// type throws instead of being replaced.
PhysicsWorld& install(Engine& engine) {
    if (PhysicsSystem* existing = engine.physics()) {
        if (auto* world = dynamic_cast<PhysicsWorld*>(existing)) return *world;
        throw std::logic_error("physics: the engine already runs another physics system");
    }
    auto world = std::make_unique<PhysicsWorld>();
    // Taken before the move, which leaves the pointer null; the object itself stays at the same
    // address under the engine's ownership.
    PhysicsWorld& installed = *world;
    engine.setPhysics(std::move(world));
    return installed;
}

PhysicsWorld& world() { return install(Engine::current()); }

std::optional<RaycastHit> rayCast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                  std::uint32_t layerMask) {
    return world().rayCast(origin, direction, maxDistance, layerMask);
}

bool rayCast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
             std::uint32_t layerMask) {
    const std::optional<RaycastHit> found = world().rayCast(origin, direction, maxDistance, layerMask);
    // On a miss the caller's hit keeps its old contents, so check the result before reading it.
    if (found) hit = *found;
    return found.has_value();
}

std::vector<Collider*> overlapCapsule(const glm::vec3& point0, const glm::vec3& point1, float radius,
                                      std::uint32_t layerMask) {
    return world().overlapCapsule(point0, point1, radius, layerMask);
}

std::vector<Collider*> overlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask) {
    return world().overlapSphere(center, radius, layerMask);
}

void syncTransforms() { world().syncTransforms(); }

}  // namespace eng::Physics
