// content/scenes/GameScene: builds the game scene: the ship and its rig, the progress map, the
// managers with their tuning, the sun and the cameras. Loaded again for every level.
// Owns nothing after the build: the scene owns its objects; LoadManager's first copy outlives it.
// `toony` builds the same layout dressed in toon materials.
#pragma once

namespace content {

void buildGameScene(bool toony);

}  // namespace content
