// content/pickups/PickupKit: the pieces the falling pickups share: a parachute with its lines, the
// gentle swing under it, and the shootable box around a pickup.
// Owns nothing after a build; meshes are made once and shared by every copy.
// Called only while a pickup template's builder runs, never per frame.
// What hangs under the parachute, and how strong it is, is each template's.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace eng {
class GameObject;
}
class HitPart;

namespace content::PickupKit {

// A parachute for a pickup: the canopy at the mesh's origin, its lines down to `canopyHeight` below it.
// `stripe` paints the rim and the crown. A template makes its own once and shares it.
std::shared_ptr<eng::Mesh> parachuteMesh(float canopyHeight, float radius, const glm::vec4& canopy, const glm::vec4& stripe);
// The child "Swing" every part of the pickup hangs from; the root's animator sways it a little, as a
// load under a parachute does.
eng::GameObject* swing(eng::GameObject* root);
// The part the gun shoots: a box on the enemy layer, of `health`.
HitPart* shootable(eng::GameObject* root, float health, const glm::vec3& size, const glm::vec3& centre);

}  // namespace content::PickupKit
