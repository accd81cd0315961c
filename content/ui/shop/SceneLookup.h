// content/ui/shop/SceneLookup: the GameManager of the game scene being built, for the builders that
// dress the screens with the ship's own pieces (its gun models, its camera).
// Owns nothing; finds the ship among the objects the scene's builder has made so far.
// Called while the game scene is built, after the ship: nothing is awake yet, so no single instance is set.
#pragma once

class GameManager;

namespace content::ui {

// None outside a scene build or before the ship is built.
GameManager* gameBeingBuilt();

}  // namespace content::ui
