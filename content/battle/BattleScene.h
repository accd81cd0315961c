// content/battle/BattleScene: what the battle adds to a built game scene, in one call: its layers,
// the pool of rounds and effects, the player's round settings, the wreck trail, a Gun on every gun
// model, the muzzle flash, the ammunition belts, the hull the enemies strike and the overlay markers.
// Owns nothing after the call; everything it makes belongs to the scene being built.
// Called by the game scene's builder after the ship and the screens exist; the rest is theirs.
#pragma once

class GameManager;
class UIManager;

namespace content::battle {

void equipGameScene(GameManager& game, UIManager* ui);

}  // namespace content::battle
