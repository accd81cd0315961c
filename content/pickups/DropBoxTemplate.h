// content/pickups/DropBoxTemplate: the supply box of the bonus level: a crate of coins under a blue
// parachute, and the planks and coins it bursts into when shot.
// Owns the crate's and the parachute's shared meshes; each copy gets its shootable part, its reward and
// its hidden debris (planks that fall as rigid bodies, a burst of coins and the coin chime).
// Built when the bonus level drops a copy. How a box falls and pays is DropBox's.
#pragma once

#include "platform/core/Template.h"

namespace content {

eng::Template dropBoxTemplate();

}  // namespace content
