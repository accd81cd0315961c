// ui/chest/UIChest: the chest room, where collected keys open chests of coins.
// Owns nothing yet: for now the room only lets the player go on to the next level.
// Built by UIManager.ShowChest each time the room opens; its button leaves through UIManager.Restart.
// TODO(issue 11): the nine chests, the keys, the rewarded keys and the best prize.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class UIManager;

class UIChest : public eng::Component {
public:
    eng::Ref<UIManager> uiManager;

    void Build();
    void OnClickContinue();
};
