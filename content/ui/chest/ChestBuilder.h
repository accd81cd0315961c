// content/ui/chest/ChestBuilder: the chest room: the best-prize banner, the row of keys, nine chests
// with their coins and the prize's picture, the more-keys, decline and continue buttons.
// Owns nothing after the build: the objects belong to the scene; UIManager holds the root and the room.
// Called once per build of the game scene, after the shop (whose sky pictures the prize shows).
#pragma once

class UIManager;
namespace eng {
class GameObject;
}

namespace content::ui {

void buildChest(UIManager& ui, eng::GameObject& root);

}  // namespace content::ui
