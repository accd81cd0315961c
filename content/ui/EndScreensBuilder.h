// content/ui/EndScreensBuilder: the screens over the game: victory with its claim, defeat with its
// second chance, the unlock offer, the shop and the chest room, each on a darkened backdrop.
// Owns nothing after the build: the objects belong to the scene; UIManager holds the roots.
// Called once per build of the game scene; every screen is built closed.
// What each screen does is its component's (ui/endlevel, ui/shop, ui/chest).
#pragma once

class UIManager;
namespace eng {
class GameObject;
}

namespace content::ui {

void buildEndScreens(UIManager& ui, eng::GameObject& root);

}  // namespace content::ui
