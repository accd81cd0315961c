// content/ui/endlevel/EndLevelScreens: the screens after a level: victory with its kills, claim panel
// and gift box; defeat with its second chance; the unlock offer; and the coin counter's flying coins
// lifted over them all.
// Owns nothing after the build: the objects belong to the scene; UIManager holds the screen roots.
// Called once per build of the game scene by the UI builder, after the HUD and the counters exist;
// every screen is built closed. What each screen does is its component's (ui/endlevel).
#pragma once

class UIManager;
namespace eng {
class GameObject;
}

namespace content::ui {

void buildEndLevelScreens(UIManager& ui, eng::GameObject& root);

}  // namespace content::ui
