#include "ui/endlevel/UISecondChance.h"

#include "game/flow/GameManager.h"
#include "game/flow/LoadManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "services/KorvelAdaptor.h"
#include "services/NVRManager.h"
#include "services/facades/ServiceGuard.h"
#include "services/facades/SocialSDK.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kCallback = "RewardedCallback";

Nuvoro::KorvelAdaptor* adAdaptor() {
    Nuvoro::NVRManager* hub = Nuvoro::NVRManager::instance.get();
    return hub ? hub->ad.get() : nullptr;
}

int levelNumber() { return LoadManager::instance ? LoadManager::instance->levelCount : 0; }

}  // namespace

void UISecondChance::awake() {
    if (goNoThanks) goNoThanks->setActive(false);
    BindCallback(kCallback, [this](bool rewarded) { RewardedCallback(rewarded); });
}

void UISecondChance::start() {
    if (trnButton) {
        pulse = eng::Tweens::scale(trnButton->transform(), tuning.pulseScale, tuning.pulseSeconds)
                    .setEase(eng::Ease::OutFlash)
                    .setLoops(-1, eng::LoopType::Yoyo);
    }
    eng::Time::setTimeScale(1.0f);
    invoke("ShowNoThanks", tuning.noThanksDelay, [this] { ShowNoThanks(); });
    shown = true;
}

// A player who took the second chance and lost again has pressed continue already, and the decline
// was put off for the video: without it the only way on would be another video.
void UISecondChance::onEnable() {
    if (!shown) return;
    eng::Time::setTimeScale(1.0f);
    cancelInvoke("ShowNoThanks");
    invoke("ShowNoThanks", tuning.noThanksDelay, [this] { ShowNoThanks(); });
}

void UISecondChance::ShowNoThanks() {
    if (goNoThanks) goNoThanks->setActive(true);
}

void UISecondChance::OnClickContinue() {
    const int level = levelNumber();
    ServiceGuard::Run("ui: continue app event", [level] { SocialSDK::LogAppEvent("Continue", {{"fb_level", level}}); });
    cancelInvoke("ShowNoThanks");
    Nuvoro::KorvelAdaptor* ad = adAdaptor();
    if (!ad) {
        eng::Log::error("ui: no ad adaptor in this scene; the second-chance video cannot be asked for");
        RewardedCallback(false);
        return;
    }
    ad->ShowRewarded(Nuvoro::RewardedType::SecondChance, eng::Ref<eng::Component>(this), kCallback);
}

void UISecondChance::RewardedCallback(bool rewarded) {
    if (!rewarded) {
        ShowNoThanks();
        return;
    }
    GameManager* game = GameManager::instance.get();
    if (game) game->SecondChance();
    // Only a Survive mission can take the level up where it was lost; any other would leave the
    // player on this screen with nothing to press, so the level starts again instead.
    const bool resumes = game && game->currentLevel && game->currentLevel->levelType == Level::LevelType::Survive;
    if (resumes) return;
    eng::Log::info("ui: this mission cannot go on after a second chance; the level starts again");
    if (uiManager) uiManager->Restart();
}

void UISecondChance::OnClickNoThanks() {
    const int level = levelNumber();
    ServiceGuard::Run("ui: restart app event", [level] { SocialSDK::LogAppEvent("Resart", {{"fb_level", level}}); });
    if (Nuvoro::KorvelAdaptor* ad = adAdaptor()) ad->ShowInterstitial(Nuvoro::KorvelAdaptor::Placement::None);
    if (uiManager) uiManager->Restart();
}

bool UISecondChance::IsShown() const { return gameObject().activeInHierarchy(); }

void UISecondChance::ListButtons(std::vector<NamedButton>& out) const {
    AddButton(out, "Continue", trnButton);
    AddButton(out, "NoThanks", goNoThanks);
}
