// content/ui/shop/ShopBuilder: the shop screen: the tabs, the pages of gun, skin and sky tiles, the
// coin unlock and rewarded coins buttons, and the close button, over the lower part of the screen so
// the camera's view of the gun shows above it.
// Owns nothing after the build: the objects belong to the scene; UIManager holds the root.
// Called once per build of the game scene, after the start screen (whose shop button opens it).
#pragma once

class UIManager;
namespace eng {
class GameObject;
}

namespace content::ui {

void buildShop(UIManager& ui, eng::GameObject& root);

}  // namespace content::ui
