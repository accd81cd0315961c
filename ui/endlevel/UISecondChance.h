// ui/endlevel/UISecondChance: the defeat screen's offer: continue the level for a rewarded video, or
// start it again.
// Owns nothing: the second chance is GameManager's to grant and a Survive mission's to carry out; the
// level to play again is chosen anew after the reload.
// Set up when the defeat screen first shows (time back to normal, the decline after 2 s); shown again
// after a used second chance, it offers the decline again 2 s later. Its buttons and the callback drive it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "services/CallbackTarget.h"
#include "ui/UIScreen.h"

class UIManager;

// The defeat card's pace; one row from content.
struct UISecondChanceTuning {
    float pulseScale = 0.0f;     // the continue button's pulse
    float pulseSeconds = 0.0f;
    float noThanksDelay = 0.0f;  // seconds before the decline button shows
};

class UISecondChance : public eng::Component, public Nuvoro::CallbackTarget, public UIScreen {
public:
    UISecondChanceTuning tuning;
    eng::Ref<eng::GameObject> trnButton;   // the continue button
    eng::Ref<UIManager> uiManager;
    eng::Ref<eng::GameObject> goNoThanks;  // the decline button: the level again

    void OnClickContinue();
    void OnClickNoThanks();
    void RewardedCallback(bool rewarded);
    void ShowNoThanks();

    // What a player sees of the defeat screen: "Continue" (the video) and "NoThanks".
    std::string_view ScreenName() const override { return "defeat"; }
    bool IsShown() const override;
    void ListButtons(std::vector<NamedButton>& out) const override;

protected:
    void awake() override;     // the decline hidden; the callback named
    void onEnable() override;  // shown again after a second chance: the decline after 2 s once more
    void start() override;     // the continue button pulsing, time back to normal, the decline after 2 s

private:
    eng::Tween pulse;
    bool shown = false;  // the screen has been set up once
};
