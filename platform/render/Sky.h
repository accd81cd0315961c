// platform/render/Sky: the scene's sky material, drawn behind everything a sky-clearing camera sees.
// Holds a shared_ptr to one material of kind Sky (a theme); the game swaps it when the player picks
// another theme, and every scene build sets its own.
// Read by the renderer each drawn frame (its colours also tint the fog and the ambient light).
// Which themes exist is content/'s.
#pragma once

#include <memory>

#include "platform/render/Material.h"

namespace eng::Sky {

void setMaterial(std::shared_ptr<Material> material);
const std::shared_ptr<Material>& material();

}  // namespace eng::Sky
