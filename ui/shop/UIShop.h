// ui/shop/UIShop: the shop, opened from the start screen.
// Owns nothing yet: for now the screen shows the player's coins and goes back to the start screen.
// Shown by UIManager.ShowShop; aiming holds still while it is open; closing it shows the start screen.
// TODO(issue 11): the pages of guns, skins and themes, the coin unlock and the rewarded coins.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class UIManager;

class UIShop : public eng::Component {
public:
    eng::Ref<UIManager> uiManager;

    void OnClickClose();
};
