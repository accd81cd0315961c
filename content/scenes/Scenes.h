// content/scenes/Scenes: what the app needs from the game's content to start: the scenes.
// Owns nothing: registers the loader and the two game scenes under their names.
// Called by the app once at start-up, before the first scene loads.
// What --dump-state reads is StateDump's.
#pragma once

#include <string>

namespace eng {
class Engine;
}

namespace content {

// The scene the app loads first.
const char* firstScene();
// With a mission kind's name the game scenes play its test level at every load.
void registerScenes(eng::Engine& engine, const std::string& testLevel = {});

}  // namespace content
