// content/kit/MeshKit: builders of the low-poly, flat-shaded pieces (metres, faces outward) models are made of.
// Owns nothing: each returns a new eng::Mesh in one vertex colour, so one white material serves all models.
// Called once per run for each model, never per frame: builders keep the shared result in a static, so
// a level load reuses the models of the last. Join pieces with Mesh::append and at().
// Namespace content, not eng: models are the game's content. Each builder says where its origin and axes are.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace content::MeshKit {

// A placement for Mesh::append: moved, then turned (Euler degrees, z-x-y), then scaled.
glm::mat4 at(const glm::vec3& position, const glm::vec3& eulerDegrees = glm::vec3(0.0f),
             const glm::vec3& scale = glm::vec3(1.0f));

// Centred on the origin.
eng::Mesh box(const glm::vec3& size, const glm::vec4& color);
// Along y, centred on the origin; `sides` around (3 or more).
eng::Mesh cylinder(float radius, float height, int sides, const glm::vec4& color);
// Base on y = 0, tip at y = height.
eng::Mesh cone(float radius, float height, int sides, const glm::vec4& color);
// Centred; detail 0 is an icosahedron (20 faces), each step splits every face in four.
eng::Mesh sphere(float radius, int detail, const glm::vec4& color);
// One wing from its root at x = 0 out to x = span, chord along z (leading edge toward +z), the tip
// swept back by `sweep` metres; mirror it with at(..., {-1, 1, 1}) for the other side.
eng::Mesh wing(float span, float rootChord, float tipChord, float thickness, float sweep, const glm::vec4& color);
// A ship's hull along z, bow toward +z, keel at y = 0 and deck at y = height; below the waterline
// (a third of the height) it is painted `bottomColor`, the deck `deckColor`.
eng::Mesh shipHull(float length, float beam, float height, const glm::vec4& hullColor, const glm::vec4& deckColor,
                   const glm::vec4& bottomColor);
// Blades in the xy plane around a hub pointing along +z: it spins about z.
eng::Mesh propeller(float radius, int blades, const glm::vec4& bladeColor, const glm::vec4& hubColor);
// A flat square in the xz plane facing up, `cells` along each side, finer toward the middle: the sea
// (its waves are the water material's). Shared vertices; the water shades its facets itself.
eng::Mesh seaPlane(float halfSize, int cells, const glm::vec4& color);

// One mesh for every renderer that shows it; nobody edits a shared mesh.
std::shared_ptr<eng::Mesh> share(eng::Mesh mesh);
// The same, every triangle given its own face normal first: the low-poly look.
std::shared_ptr<eng::Mesh> shareFlat(eng::Mesh mesh);

}  // namespace content::MeshKit
