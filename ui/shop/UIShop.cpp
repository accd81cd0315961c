/*
 * Runs two purchases: a random gun for coins, and coins for a video. A gun purchase goes from
 * OnClickUnlockGun through StartSelection to the routine ChangeSelection, and ends in
 * FinishSelection, which grants, saves and reprices. A video goes from OnClickReward to
 * RewardedCallback, which pays and later reopens the button. Two flags keep them apart:
 * isRandomSelecting also blocks tabs and closing, and rewardPending blocks a new roulette. Both
 * prices are worked out again from the guns owned, so SetUnlockButtons has to follow any change to
 * those flags.
 */
#include "ui/shop/UIShop.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "game/flow/GameManager.h"
#include "game/flow/LoadManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "services/KorvelAdaptor.h"
#include "services/NVRManager.h"
#include "services/facades/Gravelin.h"
#include "services/facades/Haptics.h"
#include "services/facades/RemoteConfig.h"
#include "services/facades/ServiceGuard.h"
#include "services/facades/SocialSDK.h"
#include "ui/UIManager.h"
#include "ui/endlevel/UICoin.h"

namespace {

constexpr const char* kRewardedCallback = "RewardedCallback";

Nuvoro::KorvelAdaptor* adAdaptor() {
    Nuvoro::NVRManager* hub = Nuvoro::NVRManager::instance.get();
    return hub ? hub->ad.get() : nullptr;
}

void setInteractable(const eng::Ref<eng::Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
}

}  // namespace

void UIShop::awake() {
    BindCallback(kRewardedCallback, [this](bool isRewarded) { RewardedCallback(isRewarded); });
    // The pages are stacked on the same spot, and OnClickTab then shows one of them at a time.
    for (const eng::Ref<eng::GameObject>& page : pages) {
        if (!page) continue;
        if (auto* rect = page->getComponent<eng::RectTransform>()) rect->setAnchoredPosition({0.0f, 0.0f});
    }
    randomSelectId = -1;
    animateSelectId = -1;
    unlockInitMoney = UnlockBasePrice();
    const IntRange range = LoadManager::instance ? LoadManager::instance->limits.shopMoney : ValueLimits{}.shopMoney;
    rewardInitMoney = RemoteConfig::GetInt("ShopRewardMoney", tuning.rewardMoney, range.least, range.most);
    unlockMoney = 0;
    rewardMoney = 0;
}

void UIShop::start() {
    OnClickTab(0);
    SetUnlockButtons();
}

void UIShop::update() {
    const LoadManager* progress = LoadManager::instance.get();
    if (!btnUnlockGun || !progress) return;
    if (progress->currentMoney >= unlockMoney) {
        // The coins left may well cover the price while the light is still moving, so without the
        // roulette check this would reopen the button that StartSelection closed.
        if (!btnUnlockGun->interactable && !isRandomSelecting) btnUnlockGun->interactable = true;
    } else {
        btnUnlockGun->interactable = false;
    }
}

void UIShop::OnClickShop() {
    const int level = LoadManager::instance ? LoadManager::instance->levelCount : 0;
    ServiceGuard::Run("shop: opened event", [level] { Gravelin::Event("Shop_Opened", level); });
    ServiceGuard::Run("shop: app event", [] { SocialSDK::LogAppEvent("Shop"); });
    if (uiManager) uiManager->ShowShop();
    if (trnCamera) eng::Tweens::localRotate(trnCamera->transform(), shopCameraRot, tuning.cameraTurnSeconds);
}

void UIShop::OnCloseShop() {
    // By now the price has been taken and the gun not yet granted, so the shop stays open until
    // FinishSelection has run.
    if (isRandomSelecting) return;
    if (trnCamera && GameManager::instance) {
        eng::Tweens::localRotate(trnCamera->transform(), GameManager::instance->cameraDefaultRot, tuning.cameraTurnSeconds);
    }
    if (uiManager) uiManager->ShowStart(false);
    gameObject().setActive(false);
}

void UIShop::OnClickTab(std::int32_t index) {
    if (isRandomSelecting) return;
    for (size_t i = 0; i < pages.size(); ++i) {
        // An index that matches no page hides them all.
        if (pages[i]) pages[i]->setActive(static_cast<std::int32_t>(i) == index);
    }
    for (size_t i = 0; i < imgTabs.size(); ++i) {
        if (imgTabs[i]) imgTabs[i]->color = clrTabs[static_cast<std::int32_t>(i) == index ? 1 : 0];
    }
}

bool UIShop::GunOwned(std::int32_t id) {
    const LoadManager* progress = LoadManager::instance.get();
    if (!progress || id < 0 || static_cast<size_t>(id) >= progress->unlockedGun.size()) return false;
    return progress->unlockedGun[static_cast<size_t>(id)];
}

// With no page counts set there are no guns on offer, so AnyGunLocked is false and the unlock
// button is hidden.
std::int32_t UIShop::OfferedGuns() const { return itemCount.empty() ? 0 : itemCount[0]; }

bool UIShop::AnyGunLocked() const {
    for (std::int32_t id = 0; id < OfferedGuns(); ++id) {
        if (!GunOwned(id)) return true;
    }
    return false;
}

std::int32_t UIShop::OwnedForSale() const {
    std::int32_t owned = 0;
    // Starts at 1 because gun 0 is the starting gun and must not raise the price.
    for (std::int32_t id = 1; id < OfferedGuns(); ++id) owned += GunOwned(id) ? 1 : 0;
    return owned;
}

std::int32_t UIShop::UnlockBasePrice() const {
    // A price below 0 would pay the buyer; the bounds are the progress holder's.
    const IntRange range = LoadManager::instance ? LoadManager::instance->limits.shopMoney : ValueLimits{}.shopMoney;
    return RemoteConfig::GetInt("ShopUnlockMoney", tuning.unlockMoney, range.least, range.most);
}

// Multiplied wide: the base figure comes from the remote settings.
std::int32_t UIShop::UnlockPrice(std::int64_t base) const {
    constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max();
    // With a base of 500 and guns 0, 1 and 3 owned, OwnedForSale is 2 and the price 500 * 3 =
    // 1500. A product beyond the 32-bit range stops at its maximum instead of wrapping to a
    // negative price.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(base * (1 + OwnedForSale()), 0, most));
}

void UIShop::SetUnlockButtons() {
    if (btnUnlockGun) btnUnlockGun->gameObject().setActive(AnyGunLocked());
    // Always worked out from the first price, not from the last one, so calling this repeatedly
    // does not compound it.
    unlockMoney = UnlockPrice(unlockInitMoney);
    // Each gun owned adds half the first payout, rounded up.
    const std::int64_t reward = rewardInitMoney + OwnedForSale() * ((static_cast<std::int64_t>(rewardInitMoney) + 1) / 2);
    constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max();
    // A first payout of 101 grows by 51 per gun: with two guns owned it is 101 + 2 * 51 = 203.
    rewardMoney = static_cast<std::int32_t>(std::clamp<std::int64_t>(reward, 0, most));
    if (txtUnlockGun) txtUnlockGun->setText(std::to_string(unlockMoney));
    if (txtReward) txtReward->setText(std::to_string(rewardMoney));
}

// The price leaves the purse now, but nothing is saved until the roulette has stopped: the coins
// and the gun they bought are written together, so a game closed mid-roulette keeps both or neither.
void UIShop::OnClickUnlockGun() {
    LoadManager* progress = LoadManager::instance.get();
    // A video still on its way would pay and save in the middle of the roulette.
    if (!progress || isRandomSelecting || rewardPending || progress->currentMoney < unlockMoney || !AnyGunLocked()) return;
    if (asClaim) asClaim->play();
    // Taken before the selection starts, because FinishSelection's save is what records the lower
    // balance.
    progress->currentMoney -= unlockMoney;
    StartSelection();
    const int level = progress->levelCount;
    ServiceGuard::Run("shop: unlock events", [level] {
        Gravelin::Event("Gun_Unlocked", level);
        SocialSDK::LogAppEvent("ShopUnlock");
    });
}

void UIShop::StartSelection() {
    // One before the first gun, so the first advance lands on gun 0.
    randomSelectId = -1;
    // Has to be set before the routine starts, as ChangeSelection returns at once when it finds
    // the flag down.
    isRandomSelecting = true;
    for (const eng::Ref<eng::Button>& tab : bntTabs) setInteractable(tab, false);
    setInteractable(btnUnlockGun, false);
    setInteractable(btnReward, false);
    startRoutine(ChangeSelection());
}

// Each step moves the light to the next gun not yet owned, wrapping at the end. With 4 guns on
// offer and 0 and 2 owned, it goes from -1 past 0 to 1, then past 2 to 3, then past 0 to 1 again.
// The gun under the light when the roulette ends is the one granted, so the random running time
// decides the prize.
eng::Routine UIShop::ChangeSelection() {
    float t = 0.0f;
    const float limit = eng::Random::global().range(tuning.shortestRoulette, tuning.longestRoulette);
    // The light cycles over the guns on sale, whatever the page shows.
    const std::int32_t offered = OfferedGuns();
    for (;;) {
        if (!isRandomSelecting || offered <= 0) {
            // With nothing on offer randomSelectId is still -1: FinishSelection then reopens the
            // buttons but grants and saves nothing.
            if (isRandomSelecting) FinishSelection();
            co_return;
        }
        // Counts nominal steps rather than measured time: at 0.1 s a step and a limit of 2 s, the
        // light stops at about the twentieth step.
        t += tuning.stepSeconds;
        const std::int32_t from = randomSelectId;
        std::int32_t advances = 0;
        do {
            randomSelectId = (randomSelectId + 1) % offered;
            Haptics::Play(HapticTypes::Selection);
            ++advances;
        } while (GunOwned(randomSelectId) && advances < tuning.mostAdvancesPerStep);
        // When a single gun is still locked, a full lap brings the light back to where it was, and
        // the roulette ends there instead of ticking in place until the limit.
        if (randomSelectId == from || t >= limit || GunOwned(randomSelectId)) {
            FinishSelection();
            co_return;
        }
        co_await eng::waitRealSeconds(tuning.stepSeconds);
    }
}

void UIShop::FinishSelection() {
    isRandomSelecting = false;
    for (const eng::Ref<eng::Button>& tab : bntTabs) setInteractable(tab, true);
    // Opened without looking at the purse; update closes it again if the coins left do not cover
    // the new price.
    setInteractable(btnUnlockGun, true);
    setInteractable(btnReward, true);
    Haptics::Play(HapticTypes::HeavyImpact);
    animateSelectId = randomSelectId;
    if (LoadManager* progress = LoadManager::instance.get(); progress && randomSelectId >= 0) {
        std::vector<bool>& guns = progress->unlockedGun;
        // GunOwned counts a gun past the stored flags as locked, so the light can stop on one:
        // with 5 flags and gun 7 drawn, the list grows to 8.
        if (guns.size() <= static_cast<size_t>(randomSelectId)) guns.resize(static_cast<size_t>(randomSelectId) + 1, false);
        guns[static_cast<size_t>(randomSelectId)] = true;
        progress->currentGun = randomSelectId;
        progress->SaveGame();
    }
    // Comes after the grant, since the new flag raises both figures and hides the unlock button
    // once no gun is left.
    SetUnlockButtons();
    // Called once currentGun holds the new gun.
    if (GameManager::instance) GameManager::instance->SetGun();
}

void UIShop::OnClickReward() {
    if (rewardPending) return;
    // Raised before the video is asked for: without an adaptor the callback runs inside this very
    // call and has to be the one that clears it.
    rewardPending = true;
    if (asClaim) asClaim->play();
    setInteractable(btnReward, false);
    ServiceGuard::Run("shop: app event", [] { SocialSDK::LogAppEvent("ShopReward"); });
    if (Nuvoro::KorvelAdaptor* ad = adAdaptor()) {
        ad->ShowRewarded(Nuvoro::RewardedType::Coin, eng::Ref<eng::Component>(this), kRewardedCallback);
    } else {
        eng::Log::error("shop: no ad adaptor in this scene; the coins video cannot be asked for");
        RewardedCallback(false);
    }
}

// The coins are the player's, and saved, the moment the video has been watched; the coins that fly
// to the counter afterwards only show it.
void UIShop::RewardedCallback(bool isRewarded) {
    rewardPending = false;
    // The button comes back either way: a video that was not watched may be tried again.
    startRoutine(ReopenReward());
    if (!isRewarded || !uiCoin) return;
    // A copy, because a gun unlocked before the coins fly would change rewardMoney, and the coins
    // shown must match the sum paid.
    const std::int32_t reward = rewardMoney;
    uiCoin->Pay(reward);
    // With no place to fly from, the coins are paid all the same and just the show is skipped.
    if (!trnCoin) return;
    eng::Ref<UICoin> coins = uiCoin;
    eng::Ref<eng::GameObject> from = trnCoin;
    eng::Tweens::punchScale(from->transform(), glm::vec3(tuning.rewardPunch), tuning.rewardPunchSeconds, 10, 1.0f).onComplete([coins, from, reward] {
        if (coins && from) coins->Fly(from->transform().position(), reward);
    });
}

// Runs beside the payout and holds the button shut for a moment after rewardPending has already
// dropped, so a new roulette can begin during the wait.
eng::Routine UIShop::ReopenReward() {
    co_await eng::waitRealSeconds(tuning.rewardReopenSeconds);
    // A roulette that started meanwhile keeps it closed; its end opens it.
    if (!isRandomSelecting) setInteractable(btnReward, true);
}

bool UIShop::IsShown() const { return gameObject().activeInHierarchy(); }

void UIShop::ListButtons(std::vector<NamedButton>& out) const {
    for (const eng::Ref<eng::Button>& tab : bntTabs) {
        if (tab) out.push_back({"Tab", tab});
    }
    // Pairs each name with a pointer to the member, so the loop can skip buttons that are not set.
    // They are listed even while they cannot be pressed.
    for (const auto& [name, button] : {std::pair{"UnlockGun", &btnUnlockGun}, std::pair{"RewardCoins", &btnReward},
                                       std::pair{"Close", &btnClose}}) {
        if (*button) out.push_back({name, *button});
    }
}

bool UIShop::ShowsSign(std::string_view sign) const { return sign == "Roulette" && isRandomSelecting; }
