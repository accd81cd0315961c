// content/levels/TestLevels: the levels a designer tries one mission kind with (--test-level).
// Owns one level per mission kind and the hand-placed layout of the eliminate-all-targets one.
// Read by the game scene builder into its TestManager, afresh at every load of the scene.
// Which enemies a name means is the enemy table's; how a mission plays is GameManager's.
#pragma once

#include <memory>
#include <string_view>

#include "game/flow/Level.h"
#include "platform/core/Template.h"

namespace content {

// The test level of the mission kind of that name ("Survive", ...), or none for another name.
std::shared_ptr<Level> testLevel(std::string_view mission);

// A layout of enemies that stay where they stand, round the spot the level places it at.
eng::Template testLayoutTemplate();

}  // namespace content
