// content/ui/EndScreensBuilder: the screens over the game: victory with its claim, defeat with its
// second chance and the unlock offer, each on a darkened backdrop (the shop and the chest room have
// builders of their own).
// Owns nothing after the build: the objects belong to the scene; UIManager holds the roots.
// Called once per build of the game scene; every screen is built closed.
// What each screen does is its component's (ui/endlevel).
#pragma once

class UIManager;
namespace eng {
class GameObject;
}

namespace content::ui {

void buildEndScreens(UIManager& ui, eng::GameObject& root);

}  // namespace content::ui
