// content/scenes/GameScene: builds the game scene: the ship and its rig, the progress map, the
// managers with their tuning, the sun and the cameras. Loaded again for every level.
// Owns nothing after the build: the scene owns its objects; LoadManager's first copy outlives it.
// `toony` builds the same layout dressed in toon materials; a test level's name adds a TestManager.
#pragma once

#include <string>

namespace content {

struct GameSceneOptions {
    bool toony = false;
    // A mission kind's name: its test level is played at every load instead of the catalogue's.
    std::string testLevel;
};

void buildGameScene(const GameSceneOptions& options);

}  // namespace content
