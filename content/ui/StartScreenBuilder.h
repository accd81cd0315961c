// content/ui/StartScreenBuilder: the start screen: the level badge, the settings button and its
// switches, the shop button with its badge, the bonus button, and the play hint over a start button
// that covers the screen.
// Owns nothing after the build: the objects belong to the scene; UIManager holds its references.
// Called once per build of the game scene; what shows when is UIManager's.
#pragma once

class UIManager;
namespace eng {
class GameObject;
}

namespace content::ui {

void buildStartScreen(UIManager& ui, eng::GameObject& root);

}  // namespace content::ui
