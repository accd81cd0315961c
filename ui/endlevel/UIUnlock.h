// ui/endlevel/UIUnlock: the unlock offer after a full gift box: a random skin not yet owned, for a
// rewarded video.
// Owns the skin offered (objectId, -1 until chosen) and one picture per skin; the skins owned and the
// one selected are LoadManager's, saved the moment the video pays.
// Set up when the unlock screen first shows; with every skin owned it goes straight on. Its buttons
// and the ad adaptor's callback lead on to the next level.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas/Sprite.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "services/CallbackTarget.h"
#include "ui/UIScreen.h"

class UIManager;
namespace eng {
class UIImage;
}

// The unlock offer's pace; one row from content.
struct UIUnlockTuning {
    float sunDegrees = 0.0f;    // the rays behind the prize turn this far
    float sunSeconds = 0.0f;    // in this long, over and over
    float pulseScale = 0.0f;    // the get-it button's pulse
    float pulseSeconds = 0.0f;
    float loseItDelay = 0.0f;   // seconds before "Lose it" shows
};

class UIUnlock : public eng::Component, public Nuvoro::CallbackTarget, public UIScreen {
public:
    UIUnlockTuning tuning;
    eng::Ref<eng::GameObject> trnButton;   // the get-it button
    eng::Ref<eng::GameObject> trnSun;      // the rays turning behind the item
    eng::Ref<eng::GameObject> goLoseIt;    // the decline button
    eng::Ref<eng::UIImage> imgObject;      // the offered skin's picture
    std::vector<eng::Sprite> sprObject;    // one picture per skin, indexed like LoadManager's unlockedSkin
    eng::Ref<UIManager> uiManager;
    std::int32_t objectId = -1;

    void OnClickGetIt();
    void OnClickLoseIt();
    void RewardedCallback(bool rewarded);
    void ShowLoseIt();

    // What a player sees of the unlock offer: "GetIt" (the video) and "LoseIt".
    std::string_view ScreenName() const override { return "unlock"; }
    bool IsShown() const override;
    void ListButtons(std::vector<NamedButton>& out) const override;

protected:
    void awake() override;  // the decline hidden, no skin chosen; the callback named
    void start() override;  // a locked skin chosen and shown, the rays turning, the decline after 2 s

private:
    eng::Tween pulse;
    bool leaving = false;  // on the way to the next level: no second grant, no second restart
};
