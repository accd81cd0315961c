// platform/render/Sky: the scene's sky material, drawn behind everything a sky-clearing camera sees.
// Holds a shared_ptr to one material of kind Sky (a theme), swapped when the player picks another.
// Read by the renderer each drawn frame; its colours also tint the fog. Every scene build sets its own.
// Which themes exist is content/'s.
#pragma once

#include <memory>

#include "platform/render/Material.h"

namespace eng::Sky {

void setMaterial(std::shared_ptr<Material> material);
const std::shared_ptr<Material>& material();

}  // namespace eng::Sky
