// ui/shop/UIShop: the shop: tabbed pages of guns, gun skins and sky themes, the coin unlock that runs
// a roulette over the locked guns, and coins for a rewarded video.
// Owns the prices, the roulette's state and the tab state; what is owned and chosen is LoadManager's.
// Opened from the start screen and closed back to it; made ready at its first opening, it keeps the
// unlock button's state every frame; the roulette runs in real time, a step at a time.
// The tiles (UIShopItem) select what is owned; the coin counter (UICoin) pays the rewarded coins.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "services/CallbackTarget.h"
#include "ui/UIScreen.h"

class UICoin;
class UIManager;
namespace eng {
class AudioSource;
class Button;
class GameObject;
class Text;
class UIImage;
}  // namespace eng

// The shop's numbers, one row from content: first prices (the remote settings may replace them), the
// roulette's pace and the feedback's timings.
struct ShopTuning {
    std::int32_t unlockMoney = 0;          // a random gun, before any gun is bought
    std::int32_t rewardMoney = 0;          // the coins a video pays, likewise
    std::int32_t mostAdvancesPerStep = 0;  // the roulette's light skips owned guns, up to this many a step
    float stepSeconds = 0.0f;
    float shortestRoulette = 0.0f;         // seconds; each roulette runs a random time between the two
    float longestRoulette = 0.0f;
    float cameraTurnSeconds = 0.0f;        // toward the gun as the shop opens, and back as it closes
    float rewardPunch = 0.0f;              // the coin's bounce before the paid coins fly
    float rewardPunchSeconds = 0.0f;
    float rewardReopenSeconds = 0.0f;      // before the video button takes a tap again
};

class UIShop : public eng::Component, public Nuvoro::CallbackTarget, public UIScreen {
public:
    ShopTuning tuning;
    eng::Ref<UIManager> uiManager;
    std::vector<eng::Ref<eng::UIImage>> imgTabs;
    std::vector<eng::Ref<eng::Button>> bntTabs;
    std::vector<eng::Ref<eng::GameObject>> pages;
    eng::Ref<eng::Text> txtUnlockGun;
    eng::Ref<eng::Text> txtReward;
    eng::Ref<eng::Button> btnUnlockGun;
    eng::Ref<eng::Button> btnReward;
    eng::Ref<eng::Button> btnClose;
    eng::Ref<eng::GameObject> trnCamera;  // the camera turned toward the gun while the shop is open
    eng::Ref<UICoin> uiCoin;
    eng::Ref<eng::GameObject> trnCoin;   // where the rewarded coins fly from
    std::vector<std::int32_t> itemCount;  // items per page; element 0 is the number of guns offered
    eng::Ref<eng::AudioSource> asClaim;
    bool isRandomSelecting = false;
    std::int32_t randomSelectId = -1;
    std::int32_t animateSelectId = -1;
    std::int32_t unlockInitMoney = 0;
    std::int32_t rewardInitMoney = 0;
    std::int32_t unlockMoney = 0;
    std::int32_t rewardMoney = 0;
    // 0: the other tabs, 1: the open tab.
    std::array<glm::vec4, 2> clrTabs{glm::vec4(1.0f), glm::vec4(1.0f, 226.0f / 255.0f, 0.0f, 1.0f)};
    // The camera's local Euler angles while the shop is open: where this scene's rig sees the gun.
    glm::vec3 shopCameraRot{0.0f};

    void OnClickShop();
    void OnCloseShop();
    void OnClickTab(std::int32_t index);
    void OnClickUnlockGun();
    void OnClickReward();
    void RewardedCallback(bool isRewarded);

    void StartSelection();
    eng::Routine ChangeSelection();
    void FinishSelection();
    void SetUnlockButtons();

    // The first price of a random gun: the remote setting, else the row's.
    std::int32_t UnlockBasePrice() const;
    // What the next random gun costs: the base price once, and once more for every gun on sale
    // beyond the starting one that is owned already.
    std::int32_t UnlockPrice(std::int64_t base) const;

    // What a player sees of the shop: a "Tab" per page, "UnlockGun", "RewardCoins" and "Close"; the sign
    // "Roulette" while the coin unlock picks a gun.
    std::string_view ScreenName() const override { return "shop"; }
    bool IsShown() const override;
    void ListButtons(std::vector<NamedButton>& out) const override;
    bool ShowsSign(std::string_view sign) const override;

protected:
    void awake() override;   // prices from the remote settings; the roulette points nowhere
    void start() override;   // the first page, the unlock and reward buttons
    void update() override;  // the unlock button follows the coins

private:
    eng::Routine ReopenReward();
    bool AnyGunLocked() const;
    std::int32_t OfferedGuns() const;
    // How many of the guns on sale beyond the starting one are owned.
    std::int32_t OwnedForSale() const;
    // Whether gun `id` is owned (an index past the stored flags is not).
    static bool GunOwned(std::int32_t id);

    bool rewardPending = false;  // a coins video asked for and not yet answered
};
