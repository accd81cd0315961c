// content/pickups/PickupsScene: what the pickups add to a built game scene: the bonus level's template,
// the spot on the key display that keys fly to, and the UI camera placed over the canvases to draw them.
// Owns nothing after the call; everything it makes belongs to the scene being built.
// Called by the game scene's builder once the ship and the screens exist; the key template is the
// progress holder's (keyDropTemplate).
#pragma once

class GameManager;
class UIManager;

namespace content::pickups {

void equipGameScene(GameManager& game, UIManager& ui);

}  // namespace content::pickups
