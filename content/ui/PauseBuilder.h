// content/ui/PauseBuilder: the battle's pause: a small button at the HUD's top-right corner and the
// pause screen it opens, with a resume button and the sound switch.
// Owns nothing after the build; the screen's behaviour is UIPause's.
// Called once per game scene build, after the HUD and the other screens, so the pause lies on top.
#pragma once

class UIManager;
namespace eng {
class GameObject;
}

namespace content::ui {

void buildPause(UIManager& ui, eng::GameObject& root);

}  // namespace content::ui
