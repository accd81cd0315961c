// ui/endlevel/UIClaim: the victory screen's claim panel: the coins the level earned, paid out once.
// Owns the amount to pay; the player's money is LoadManager's.
// Reads the level's coins before its first frame; its button pays them, then the next screen follows:
// the chest room when three keys are collected, else the next level.
// TODO(issue 10): the tripled claim for a rewarded video, the gift box, the flying coins, the unlock offer.
#pragma once

#include <cstdint>

#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class UIManager;

class UIClaim : public eng::Component {
public:
    eng::Ref<eng::Text> lblLevelMoney;
    eng::Ref<UIManager> uiManager;
    std::int32_t earnMoney = 0;

    void OnClickNoThanks();  // takes the coins as they are
    void Completed();

protected:
    void start() override;

private:
    bool paid = false;
};
