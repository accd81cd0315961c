// ui/endlevel/UIClaim: the victory screen's claim panel: the level's coins, taken as they are or
// tripled for a rewarded video, then the way on (the unlock offer, the chest room or the next level).
// Owns the amount to pay and whether the video paid; the money is paid through UICoin, once, and is in
// the save before the coins start to fly. The level itself was already saved as won by the victory.
// Set up when the victory screen first shows; its buttons, the ad adaptor's callback and its own
// delayed calls (ShowNoThanks, Completed, ShowUnlock) drive it. The next screens are UIManager's.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "services/CallbackTarget.h"
#include "ui/UIScreen.h"

class UICoin;
class UIGiftBox;
class UIManager;
namespace eng {
class AudioSource;
class Text;
}  // namespace eng

// The victory card's reward and pace; one row from content.
struct UIClaimTuning {
    std::int32_t claimFactor = 0;  // a watched video multiplies the level's coins by this
    float pulseScale = 0.0f;       // the claim button's pulse
    float pulseSeconds = 0.0f;
    float noThanksDelay = 0.0f;    // seconds before "No thanks" shows
    float completedDelay = 0.0f;   // from the coins' flight to the next screen
    float unlockDelay = 0.0f;      // from a full gift box to the unlock offer
};

class UIClaim : public eng::Component, public Nuvoro::CallbackTarget, public UIScreen {
public:
    UIClaimTuning tuning;
    eng::Ref<eng::Text> lblLevelMoney;      // the coins to take
    eng::Ref<eng::Text> lblClaimMoney;      // three times as many, with the video
    eng::Ref<eng::GameObject> trnButton;    // the x3 button
    eng::Ref<eng::GameObject> trnCoin;      // the coin the payout flies from
    eng::Ref<eng::GameObject> goNoThanks;   // the decline button: takes the coins as they are
    eng::Ref<UIManager> uiManager;
    eng::Ref<UICoin> uiCoin;
    eng::Ref<UIGiftBox> uiGiftBox;
    eng::Ref<eng::AudioSource> asClaim;
    std::int32_t earnMoney = 0;
    bool isRewarded = false;

    void OnClickClaim();      // the x3 button: a rewarded video
    void OnClickNoThanks();   // the decline button
    void RewardedCallback(bool rewarded);
    void ShowNoThanks();
    // The payout is over: the full gift box opens the unlock offer, three keys the chest room, else
    // the next level.
    void Completed();
    void ShowUnlock();

    bool isPaid() const { return paid; }

    // What a player sees of the victory screen: "Claim3x" (the video) and "NoThanks".
    std::string_view ScreenName() const override { return "victory"; }
    bool IsShown() const override;
    void ListButtons(std::vector<NamedButton>& out) const override;

protected:
    void awake() override;  // the decline hidden; the callback named
    void start() override;  // the amounts shown, the x3 button pulsing, the decline after 2 s

private:
    void hideButtons();

    bool paid = false;        // the coins went to the player's money: nothing pays twice
    bool asking = false;      // a video is on its way
    eng::Tween pulse;
};
