// ui/endlevel/UISecondChance: the defeat screen's offer: for now, only the way on to the next try.
// Owns nothing: the level is LoadManager's to reload, and the lost level is chosen again.
// Puts game time back to normal before its first frame (the defeat slowed it); its button restarts.
// TODO(issue 10): the continue button and its rewarded video, the decline shown after 2 s.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class UIManager;

class UISecondChance : public eng::Component {
public:
    eng::Ref<UIManager> uiManager;

    void OnClickNoThanks();

protected:
    void start() override;
};
