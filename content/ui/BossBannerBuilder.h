// content/ui/BossBannerBuilder: the banner that greets the boss and sees it fall, with its two sounds.
// Owns nothing after the build; when it shows is BossBanner's.
// Called once per game scene build, after the HUD, so the banner lies over the HUD.
#pragma once

class UIManager;
namespace eng {
class GameObject;
}

namespace content::ui {

void buildBossBanner(UIManager& ui, eng::GameObject& root);

}  // namespace content::ui
