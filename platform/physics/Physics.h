// platform/physics/Physics: the game's way into the physics world: install it, ask it questions.
// Owns nothing: the world belongs to the running engine (Engine::physics), installed on first use
// by any collider, rigid body or query, or up front by install(engine).
// Queries see colliders where the last physics step left them, plus those that joined since;
// syncTransforms() first when a transform moved this frame and the answer must see it.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Layers.h"
#include "platform/physics/RaycastHit.h"

namespace eng {

class Collider;
class Engine;
class PhysicsWorld;

namespace Physics {

// Every layer but "Ignore Raycast".
inline constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << 2);
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The engine's world; made and handed to the engine if it has none yet.
PhysicsWorld& install(Engine& engine);
// The running engine's world, installed if need be.
PhysicsWorld& world();

// The nearest collider on a masked layer that the ray meets within maxDistance.
std::optional<RaycastHit> rayCast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
                                  std::uint32_t layerMask = kDefaultRaycastLayers);
bool rayCast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance = kInfinity,
             std::uint32_t layerMask = kDefaultRaycastLayers);

// Colliders on masked layers that touch the capsule whose end spheres are centred on point0 and
// point1, or the ball; in the order they joined the world.
std::vector<Collider*> overlapCapsule(const glm::vec3& point0, const glm::vec3& point1, float radius,
                                      std::uint32_t layerMask = Layers::kAll);
std::vector<Collider*> overlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask = Layers::kAll);

// Brings every collider and kinematic body to where its transform stands now.
void syncTransforms();

}  // namespace Physics
}  // namespace eng
