// ui/endlevel/UICoin: the coin counter: the player's coins, written again whenever they change.
// Owns the amount it last wrote; the coins are LoadManager's currentMoney.
// Checks every frame and lays the label out only on a change.
// TODO(issue 10): the flying coins and the payout that credits them.
#pragma once

#include <cstdint>

#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class UICoin : public eng::Component {
public:
    eng::Ref<eng::Text> label;
    std::int32_t money = -1;  // the amount last written; -1 at creation

protected:
    void update() override;
};
