// content/levels/DefaultLevels: the built-in level list, played when the remote list cannot be.
// Owns the list: forty Survive levels that ramp up from a few planes to every kind, an airship boss
// every tenth level standing out as a peak of its ten; tuned with `deckgun playtest` (README).
// Read by the game scene builder into LoadManager.defaultLevel.
// Each level names a kind once; which template a name means is the enemy table's.
#pragma once

#include <vector>

#include "game/flow/RemoteLevelItem.h"

namespace content {

const std::vector<RemoteLevelItem>& defaultLevels();

}  // namespace content
