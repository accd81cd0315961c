// content/pickups/KeyDropTemplate: the falling key: a golden key under a red parachute.
// Owns the key's and the parachute's shared meshes; each copy gets its shootable part, the key model
// (which flies to the key display when collected) and the sway under the canopy.
// Built when the key spawner drops a copy; the progress holder keeps the template.
// How the key falls and pays is KeyDrop's; its numbers are PickupTuning's.
#pragma once

#include <memory>

#include "platform/core/Template.h"
#include "platform/render/Mesh.h"

namespace content {

eng::Template keyDropTemplate();
// The key alone, one unit tall in the xy plane, bow up, shared by every copy of the drop.
std::shared_ptr<eng::Mesh> keyMesh();

}  // namespace content
