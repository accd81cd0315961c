// ui/UIFirstRunHint: how to play, shown on the start screen of the very first level only.
// Owns nothing but the showing of its panel; the level count it reads is LoadManager's.
// Every frame: the panel shows while no level has been won yet and the level waits for its first
// drag; the drag that starts the level takes it away, and so does the shop while it is open.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class UIFirstRunHint : public eng::Component {
public:
    eng::Ref<eng::GameObject> panel;

protected:
    void update() override;
};
