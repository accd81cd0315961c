// content/ui/SaveNoticeBuilder: the notice shown while the progress cannot be saved.
// Owns nothing after the build: the panel belongs to the scene, UISaveNotice shows and hides it.
// Called once per build of the game scene, after every screen, so the notice is drawn over them all.
// When it shows is UISaveNotice's.
#pragma once

namespace eng {
class GameObject;
}

namespace content::ui {

void buildSaveNotice(eng::GameObject& root);

}  // namespace content::ui
