/*
 * Pays the level's coins once, plain or multiplied, and then picks the next screen. The claim
 * button goes through the ad adaptor and comes back in RewardedCallback, while the decline button
 * pays at once; both payouts end in a delayed Completed. A video that was not rewarded pays
 * nothing and leaves the panel open with the decline button shown. The paid and asking flags are
 * shared by these paths and keep out a second payout or a second video request.
 */
#include "ui/endlevel/UIClaim.h"

#include <string>

#include "game/flow/GameManager.h"
#include "game/flow/LoadManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/canvas/Text.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "services/KorvelAdaptor.h"
#include "services/NVRManager.h"
#include "services/RateAdaptor.h"
#include "services/facades/Gravelin.h"
#include "services/facades/ServiceGuard.h"
#include "services/facades/SocialSDK.h"
#include "ui/UIManager.h"
#include "ui/chest/UIChest.h"
#include "ui/endlevel/UICoin.h"
#include "ui/endlevel/UIGiftBox.h"

namespace {

constexpr const char* kCallback = "RewardedCallback";

Nuvoro::NVRManager* hub() { return Nuvoro::NVRManager::instance.get(); }
Nuvoro::KorvelAdaptor* adAdaptor() { return hub() ? hub()->ad.get() : nullptr; }

}  // namespace

void UIClaim::awake() {
    if (goNoThanks) goNoThanks->setActive(false);
    BindCallback(kCallback, [this](bool rewarded) { RewardedCallback(rewarded); });
}

void UIClaim::start() {
    earnMoney = GameManager::instance ? GameManager::instance->levelMoney : 0;
    if (lblLevelMoney) lblLevelMoney->setText(std::to_string(earnMoney));
    if (lblClaimMoney) lblClaimMoney->setText(std::to_string(earnMoney * tuning.claimFactor));
    if (trnButton) {
        pulse = eng::Tweens::scale(trnButton->transform(), tuning.pulseScale, tuning.pulseSeconds)
                    .setEase(eng::Ease::OutFlash)
                    .setLoops(-1, eng::LoopType::Yoyo);
    }
    eng::Time::setTimeScale(1.0f);
    invoke("ShowNoThanks", tuning.noThanksDelay, [this] { ShowNoThanks(); });
}

void UIClaim::ShowNoThanks() {
    if (goNoThanks && !paid) goNoThanks->setActive(true);
}

void UIClaim::OnClickClaim() {
    if (paid || asking) return;
    ServiceGuard::Run("ui: claim app event", [] { SocialSDK::LogAppEvent("Claimx3"); });
    cancelInvoke("ShowNoThanks");
    Nuvoro::KorvelAdaptor* ad = adAdaptor();
    // Without an adaptor the click counts as an unrewarded video, so the decline button shows at
    // once in place of the delayed call cancelled above.
    if (!ad) {
        eng::Log::error("ui: no ad adaptor in this scene; the x3 video cannot be asked for");
        RewardedCallback(false);
        return;
    }
    // Set before the request: a callback arriving inside ShowRewarded clears it, and setting it
    // afterwards would leave both buttons dead.
    asking = true;
    ad->ShowRewarded(Nuvoro::RewardedType::Claim3x, eng::Ref<eng::Component>(this), kCallback);
}

void UIClaim::RewardedCallback(bool rewarded) {
    asking = false;
    if (paid) return;
    isRewarded = rewarded;
    if (!rewarded) {
        ShowNoThanks();
        return;
    }
    if (asClaim) asClaim->play();
    hideButtons();
    // The amount is multiplied in place so that the label, Pay and Fly agree: 40 coins with a
    // factor of 3 become 120 in all three. Fly must get the sum that was paid, because UICoin
    // releases its held-back total by that amount.
    earnMoney *= tuning.claimFactor;
    if (lblLevelMoney) lblLevelMoney->setText(std::to_string(earnMoney));
    // The video has paid: the coins are saved now, and fly in once the coin has jumped.
    paid = true;
    if (uiCoin) uiCoin->Pay(earnMoney);
    const eng::Ref<UIClaim> self(this);
    auto flyIn = [self] {
        if (!self) return;
        if (self->uiCoin && self->trnCoin) self->uiCoin->Fly(self->trnCoin->transform().position(), self->earnMoney);
        self->invoke("Completed", self->tuning.completedDelay, [self] {
            if (self) self->Completed();
        });
    };
    // The jump is played on the coin's parent; with no parent the flight starts directly, so
    // Completed is still scheduled.
    eng::Transform* holder = trnCoin ? trnCoin->transform().parent() : nullptr;
    if (!holder) {
        flyIn();
        return;
    }
    eng::Tweens::punchScale(*holder, glm::vec3(0.5f), 0.3f, 10, 1.0f).onComplete(flyIn);
}

void UIClaim::OnClickNoThanks() {
    if (paid || asking) return;
    paid = true;
    if (asClaim) asClaim->play();
    hideButtons();
    if (uiCoin) uiCoin->Animate(trnCoin ? trnCoin->transform().position() : glm::vec3(0.0f), earnMoney);
    isRewarded = false;
    invoke("Completed", tuning.completedDelay, [this] { Completed(); });
}

void UIClaim::hideButtons() {
    // The pulse loops without end, so it has to be killed here.
    pulse.kill();
    if (trnButton) trnButton->setActive(false);
    if (goNoThanks) goNoThanks->setActive(false);
}

void UIClaim::Completed() {
    LoadManager* progress = LoadManager::instance.get();
    if (!progress) return;
    const std::int32_t level = progress->levelCount;
    ServiceGuard::Run("ui: level end report", [level] { Gravelin::Event("Level_Ended", level); });
    if (level == 1 && hub() && hub()->rate) hub()->rate->RequestReview();

    // A full box wins over the keys: they stay collected for a later level.
    if (uiGiftBox && uiGiftBox->rate == UIGiftBox::kFull) {
        uiGiftBox->AnimateBox();
        invoke("ShowUnlock", tuning.unlockDelay, [this] { ShowUnlock(); });
        return;
    }
    // With 2 keys the next level follows; with 3 the chest room opens.
    if (progress->collectedKey < UIChest::kKeysPerSet) {
        // A player who watched the x3 video has seen an ad enough for this level.
        if (!isRewarded) {
            if (Nuvoro::KorvelAdaptor* ad = adAdaptor()) ad->ShowInterstitial(Nuvoro::KorvelAdaptor::Placement::AfterLC);
        }
        if (uiManager) uiManager->Restart();
        return;
    }
    // The collected keys are cleared and saved before the room opens, so leaving the game there
    // cannot bring the same set back.
    progress->collectedKey = 0;
    progress->keyPassedLevel = 0;
    progress->SaveGame();
    if (uiManager) uiManager->ShowChest();
}

void UIClaim::ShowUnlock() {
    if (uiManager) uiManager->ShowUnlock();
}

bool UIClaim::IsShown() const { return gameObject().activeInHierarchy(); }

void UIClaim::ListButtons(std::vector<NamedButton>& out) const {
    AddButton(out, "Claim3x", trnButton);
    AddButton(out, "NoThanks", goNoThanks);
}
