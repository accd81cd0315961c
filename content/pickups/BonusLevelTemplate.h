// content/pickups/BonusLevelTemplate: the bonus level the set-up places under the spawn point: the
// supply run with its drop line, its planes and boxes, and its own display over the HUD (the hit
// counter and the shrinking timer bar), hidden until the player starts the level.
// Owns nothing after a build; the copy belongs to the level's scene.
// How the bonus runs is BonusAirdrop's; how long and how often is PickupTuning's.
#pragma once

#include "platform/core/Template.h"

namespace content {

eng::Template bonusLevelTemplate();

}  // namespace content
