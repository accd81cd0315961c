// content/ui/unlockpath/UnlockPathBuilder: the start screen's unlock path: a line of numbered level
// boxes ending in a gift, across the top of the screen under the counters.
// Owns nothing after the build: the objects belong to the scene; UIManager shows and hides the path.
// Called once per build of the game scene by the UI builder. What the path shows is UIPath's.
#pragma once

class UIManager;
namespace eng {
class GameObject;
}

namespace content::ui {

void buildUnlockPath(UIManager& ui, eng::GameObject& root);

}  // namespace content::ui
