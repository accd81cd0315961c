// content/pickups/SupplyPlaneTemplate: the bonus level's supply plane: a fat twin-engined transport.
// Owns its shared airframe and propeller meshes; each copy flies itself across the sky below the drop
// line, propellers turning, and folds away out of sight once past (an animator clip, no game code).
// Built when the bonus level sends a copy with each drop.
// When a plane is sent, and the box it seems to drop, is BonusAirdrop's.
#pragma once

#include "platform/core/Template.h"

namespace content {

eng::Template supplyPlaneTemplate();

}  // namespace content
