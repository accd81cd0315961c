// content/ui/HudBuilder: the in-level display: mission number and texts, target icons, the boss bar,
// the targeted part's health, the ship's health bar, and the key and coin counters above it all.
// Owns nothing after the build: the objects belong to the scene; UIManager holds its references.
// Called once per build of the game scene, before the start screen and the end screens.
// What the HUD shows during a level is UIManager's.
#pragma once

class UIManager;
namespace eng {
class GameObject;
}

namespace content::ui {

void buildHud(UIManager& ui, eng::GameObject& root);
// The key display and the coin counter: above the HUD, on the start screen and in the screens.
void buildCounters(UIManager& ui, eng::GameObject& root);

}  // namespace content::ui
