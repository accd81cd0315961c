// ui/endlevel/UIUnlock: the unlock offer after a full gift box: for now, only the way on.
// Owns nothing: the skins are LoadManager's.
// Shown by UIManager.ShowUnlock; its button goes on to the next level.
// TODO(issue 10): the random locked skin offered for a rewarded video.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class UIManager;

class UIUnlock : public eng::Component {
public:
    eng::Ref<UIManager> uiManager;

    void OnClickLoseIt();
};
