#include "ui/chest/UIChestItem.h"

#include <string>

#include "game/flow/GameManager.h"
#include "game/flow/LoadManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "services/facades/Haptics.h"
#include "ui/endlevel/UICoin.h"
#include "ui/UIConfetti.h"

namespace {


void show(eng::Component* part, bool active) {
    if (part) part->gameObject().setActive(active);
}

}  // namespace

void UIChestItem::awake() {
    if (rtLocked) lockedScale = rtLocked->transform().localScale();
    if (rtUnlocked) unlockedScale = rtUnlocked->transform().localScale();
}

void UIChestItem::Build() {
    stopAllRoutines();
    coin = 0;
    if (uiChest) {
        auto& values = uiChest->itemCoins;
        // Draws until a value not yet taken turns up, so the chests take the values in random order.
        bool anyLeft = false;
        for (std::int32_t value : values) anyLeft = anyLeft || value != 0;
        while (anyLeft) {
            const auto drawn = static_cast<size_t>(eng::Random::global().range(0, static_cast<int>(values.size())));
            if (values[drawn] == 0) continue;
            coin = values[drawn];
            values[drawn] = 0;
            break;
        }
    }
    if (lblCoin) lblCoin->setText(std::to_string(coin));
    for (eng::RectTransform* part : {rtLocked.get(), rtUnlocked.get()}) {
        if (part) eng::Tweens::killAll(part->transform());
    }
    if (rtLocked) rtLocked->transform().setLocalScale(lockedScale);
    if (rtUnlocked) rtUnlocked->transform().setLocalScale(unlockedScale);
    show(rtLocked.get(), true);
    show(rtUnlocked.get(), false);
    show(rtCoinLyr.get(), false);
    show(imgTheme.get(), false);
    if (rtCoinLyr) rtCoinLyr->setAnchoredPosition(tuning.coinLayerHidden);
    if (uiChest && imgTheme && uiChest->best >= 0 && static_cast<size_t>(uiChest->best) < uiChest->sprBest.size()) {
        imgTheme->sprite = uiChest->sprBest[static_cast<size_t>(uiChest->best)];
    }
    isOpened = false;
}

// What the key found is the player's, and saved, before anything is shown: leaving the room with
// Continue while the chest still opens loses neither the coins nor the prize.
void UIChestItem::OnClick() {
    if (isOpened || !uiChest) return;
    const UIChest::KeyType found = uiChest->UseKey();
    if (found == UIChest::KeyType::NONE) return;
    if (LoadManager* progress = LoadManager::instance.get()) {
        if (found == UIChest::KeyType::BEST) {
            const auto theme = static_cast<size_t>(uiChest->best);
            if (progress->unlockedTheme.size() <= theme) progress->unlockedTheme.resize(theme + 1, false);
            progress->unlockedTheme[theme] = true;
            progress->currentTheme = uiChest->best;
            progress->SaveGame();
        } else if (uiChest->uiCoin) {
            uiChest->uiCoin->Pay(coin);
        } else {
            progress->AddMoney(coin);
            progress->SaveGame();
        }
    }
    startRoutine(AnimateChest(found));
    Haptics::Play(HapticTypes::LightImpact);
    isOpened = true;
    if (asChoice) asChoice->play();
    Haptics::Play(HapticTypes::LightImpact);
}

// Each tween is made in a statement of its own before it is awaited: gcc 12 destroys the temporaries
// of a co_await expression twice, and a tween's callbacks hold Refs.
eng::Routine UIChestItem::AnimateChest(UIChest::KeyType found) {
    if (rtLocked) {
        const eng::Tween squash = eng::Tweens::scale(rtLocked->transform(), tuning.squashScale, tuning.squashSeconds);
        co_await squash.waitForCompletion();
    }
    if (rtLocked) {
        const eng::Tween shrink = eng::Tweens::scale(rtLocked->transform(), tuning.shrinkScale, tuning.shrinkSeconds);
        co_await shrink.waitForCompletion();
    }
    show(rtLocked.get(), false);
    if (psConfetti) psConfetti->play();
    if (found == UIChest::KeyType::BEST) {
        SetBest();
        co_return;
    }
    if (rtUnlocked) {
        eng::Transform& open = rtUnlocked->transform();
        open.setLocalScale(glm::vec3(tuning.shrinkScale));
        show(rtUnlocked.get(), true);
        if (asOpen) asOpen->play();
        const eng::Tween grow = eng::Tweens::scale(open, unlockedScale, tuning.openSeconds);
        co_await grow.waitForCompletion();
    }
    co_await eng::waitSeconds(tuning.coinDelaySeconds);
    co_await AnimateCoin();
}

// The prize is already owned and saved (OnClick); here it is revealed and worn.
void UIChestItem::SetBest() {
    show(imgTheme.get(), true);
    if (GameManager* game = GameManager::instance.get()) game->SetTheme();
    if (asBest) asBest->play();
    Haptics::Play(HapticTypes::Success);
}

// The coins are already in the purse (OnClick); the layer and the flight show them.
eng::Routine UIChestItem::AnimateCoin() {
    if (rtCoinLyr) {
        show(rtCoinLyr.get(), true);
        const eng::Ref<eng::RectTransform> layer = rtCoinLyr;
        const eng::Tween rise = eng::Tweens::to(
                                    &layer->gameObject(), [layer] { return layer ? layer->anchoredPosition().y : 0.0f; },
                                    [layer](float y) {
                                        if (layer) layer->setAnchoredPosition({layer->anchoredPosition().x, y});
                                    },
                                    tuning.coinLayerShownY, tuning.coinLayerSeconds)
                                    .setEase(eng::Ease::OutQuad);
        co_await rise.waitForCompletion();
    }
    if (!trnCoin) co_return;
    const eng::Tween punch = eng::Tweens::punchScale(trnCoin->transform(), glm::vec3(tuning.coinPunch), tuning.coinPunchSeconds, 10, 1.0f);
    co_await punch.waitForCompletion();
    if (trnCoin && uiChest && uiChest->uiCoin) uiChest->uiCoin->Fly(trnCoin->transform().position(), coin);
}
