/*
 * Keeps one shop tile in step with the saved progress by polling: every frame the flags are read
 * again from LoadManager and the marks follow, so a change made elsewhere shows without any
 * notification. Gun tiles with a shop also watch the roulette through two ids on UIShop, one for
 * where it points and one for the unlock to play. A tap goes the other way: it writes the choice
 * into LoadManager, tells GameManager, then saves.
 */
#include "ui/shop/UIShopItem.h"

#include <string>
#include <vector>

#include "game/flow/GameManager.h"
#include "game/flow/LoadManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "services/facades/ServiceGuard.h"
#include "services/facades/SocialSDK.h"
#include "ui/UIConfetti.h"
#include "ui/shop/UIShop.h"

namespace {


// Points into LoadManager's own fields, so a write through current changes the progress itself.
// Use it at once and don't keep it.
struct Choice {
    std::vector<bool>* owned;
    std::int32_t* current;
};

Choice choiceOf(LoadManager& progress, UIShopItem::Type type) {
    switch (type) {
        case UIShopItem::Type::GUN: return {&progress.unlockedGun, &progress.currentGun};
        case UIShopItem::Type::SKIN: return {&progress.unlockedSkin, &progress.currentSkin};
        case UIShopItem::Type::THEME: return {&progress.unlockedTheme, &progress.currentTheme};
    }
    return {&progress.unlockedGun, &progress.currentGun};
}

// Calls setActive only on a real change, since update() asks for the same state every frame.
void show(const eng::Ref<eng::GameObject>& object, bool active) {
    if (object && object->activeSelf() != active) object->setActive(active);
}

}  // namespace

const char* UIShopItem::TypeName(Type type) {
    switch (type) {
        case Type::GUN: return "GUN";
        case Type::SKIN: return "SKIN";
        case Type::THEME: return "THEME";
    }
    return "GUN";
}

void UIShopItem::awake() {
    show(goLocked, true);
    show(goSelected, false);
}

void UIShopItem::start() {
    ReadProgress();
    show(goSelected, selected);
    if (unlocked) show(goLocked, false);
}

// Without a LoadManager the last values stay. An id outside the flags counts as not owned: with 5
// flags, both 5 and -1 give false.
void UIShopItem::ReadProgress() {
    LoadManager* progress = LoadManager::instance.get();
    if (!progress) return;
    const Choice choice = choiceOf(*progress, type);
    unlocked = id >= 0 && static_cast<size_t>(id) < choice.owned->size() && (*choice.owned)[static_cast<size_t>(id)];
    selected = *choice.current == id;
}

void UIShopItem::update() {
    ReadProgress();
    show(goSelected, selected);
    // Once owned, always owned: the cover never comes back.
    if (unlocked) show(goLocked, false);
    if (type == Type::GUN && uiShop) FollowRoulette();
}

void UIShopItem::FollowRoulette() {
    UIShop& shop = *uiShop;
    const bool pointedAt = shop.randomSelectId == id;
    if (imgLocked) imgLocked->color = clrLocked[pointedAt ? 0 : 1];
    // highlighted still holds the previous frame's answer here, so the sound plays once as the
    // roulette arrives, not on each frame it rests.
    if (pointedAt && !highlighted && asSelect) asSelect->play();
    highlighted = pointedAt;

    if (shop.animateSelectId != id || shop.isRandomSelecting) return;
    // Clearing the id uses up the request; left in place, the unlock would play again every frame.
    shop.animateSelectId = -1;
    if (asUnlock) asUnlock->play();
    if (rectTransform) {
        eng::Tweens::punchScale(rectTransform->transform(), glm::vec3(tuning.unlockPunch), tuning.unlockPunchSeconds, 10, 1.0f);
    }
    if (psConfetti) psConfetti->play();
}

void UIShopItem::OnClick() {
    LoadManager* progress = LoadManager::instance.get();
    ReadProgress();
    // While the roulette runs the purse already holds less than the save: no save may come between.
    if (!progress || !unlocked || (uiShop && uiShop->isRandomSelecting)) return;
    if (asSelect) asSelect->play();
    *choiceOf(*progress, type).current = id;
    if (GameManager* game = GameManager::instance.get()) {
        switch (type) {
            case Type::GUN: game->SetGun(); break;
            case Type::SKIN: game->SetSkin(); break;
            case Type::THEME: game->SetTheme(); break;
        }
    }
    progress->SaveGame();
    const std::string kind = TypeName(type);
    const int item = id;
    ServiceGuard::Run("shop: select event", [&kind, item] {
        SocialSDK::LogAppEvent("ShopSelect", {{"Type", kind}, {"Id", item}});
    });
}
