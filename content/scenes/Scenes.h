// content/scenes/Scenes: what the app needs from the game's content: the scenes and the state dump.
// Owns nothing: registers the loader and the two game scenes under their names, and reads the
// progress holder and the level controller for --dump-state.
// Called by the app once at start-up, and at exit when a dump is asked for.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace eng {
class Engine;
}

namespace content {

// The scene the app loads first.
const char* firstScene();
// With a mission kind's name the game scenes play its test level at every load.
void registerScenes(eng::Engine& engine, const std::string& testLevel = {});
// Adds "LoadManager" and "GameManager" (null when there is none) to the dump.
void dumpGameState(nlohmann::ordered_json& state);

}  // namespace content
