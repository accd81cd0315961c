// content/scenes/StateDump: what --dump-state tells of the game: the progress holder, the level
// controller, every live enemy and pickup, and the screens that show.
// Owns nothing: reads the single instances and the live objects of the running engine.
// Called by the app once at exit when a dump is asked for; one key per field, one array item per object.
#pragma once

#include <nlohmann/json.hpp>

namespace content {

// Adds "LoadManager" and "GameManager" (null when there is none), "enemies", "pickups", "screens"
// (every screen that shows, bottom first) and "screen" (the one on top) to the dump.
void dumpGameState(nlohmann::ordered_json& state);

}  // namespace content
