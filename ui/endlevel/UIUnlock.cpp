/*
 * Picks one locked skin at random and then waits for one of two ways out, a rewarded video or a
 * decline, both of which end in UIManager's Restart. The chosen index stays in objectId from start
 * until the skin is granted. The flag leaving is the gate between the paths: the first exit to set
 * it makes later clicks, callbacks and the delayed decline button do nothing. A video that fails
 * or cannot be asked for leaves the gate open and brings the decline button up at once.
 */
#include "ui/endlevel/UIUnlock.h"

#include <string>

#include "game/flow/GameManager.h"
#include "game/flow/LoadManager.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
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

}  // namespace

void UIUnlock::awake() {
    if (goLoseIt) goLoseIt->setActive(false);
    objectId = -1;
    BindCallback(kCallback, [this](bool rewarded) { RewardedCallback(rewarded); });
}

void UIUnlock::start() {
    const LoadManager* progress = LoadManager::instance.get();
    std::vector<std::int32_t> locked;
    if (progress) {
        for (size_t i = 0; i < progress->unlockedSkin.size(); ++i) {
            if (!progress->unlockedSkin[i]) locked.push_back(static_cast<std::int32_t>(i));
        }
    }
    // Also taken when there is no LoadManager, since the list then stays empty; leaving is set
    // first so that a click during the restart finds the gate closed.
    if (locked.empty()) {
        leaving = true;
        if (uiManager) uiManager->Restart();
        return;
    }
    // The draw is over positions in locked, not over skin numbers: with skins 2 and 5 locked,
    // position 1 offers skin 5.
    objectId = locked[static_cast<size_t>(eng::Random::global().range(0, static_cast<int>(locked.size())))];
    // With fewer pictures than skins the image keeps the sprite it had, and the offer still
    // stands.
    if (imgObject && static_cast<size_t>(objectId) < sprObject.size()) imgObject->sprite = sprObject[static_cast<size_t>(objectId)];
    if (trnSun) {
        eng::Tweens::localRotate(trnSun->transform(), glm::vec3(0.0f, 0.0f, tuning.sunDegrees), tuning.sunSeconds)
            .setEase(eng::Ease::Linear)
            .setLoops(-1, eng::LoopType::Incremental);
    }
    if (trnButton) {
        pulse = eng::Tweens::scale(trnButton->transform(), tuning.pulseScale, tuning.pulseSeconds)
                    .setEase(eng::Ease::OutFlash)
                    .setLoops(-1, eng::LoopType::Yoyo);
    }
    eng::Time::setTimeScale(1.0f);
    invoke("ShowLoseIt", tuning.loseItDelay, [this] { ShowLoseIt(); });
}

void UIUnlock::ShowLoseIt() {
    if (goLoseIt && !leaving) goLoseIt->setActive(true);
}

void UIUnlock::OnClickGetIt() {
    if (leaving) return;
    const std::int32_t offered = objectId;
    ServiceGuard::Run("ui: get-it app event", [offered] { SocialSDK::LogAppEvent("GetIt", {{"ObjectId", offered}}); });
    // Keeps the decline button from popping up while the video is being asked for;
    // RewardedCallback shows it again if no reward comes.
    cancelInvoke("ShowLoseIt");
    Nuvoro::KorvelAdaptor* ad = adAdaptor();
    if (!ad) {
        eng::Log::error("ui: no ad adaptor in this scene; the skin's video cannot be asked for");
        RewardedCallback(false);
        return;
    }
    ad->ShowRewarded(Nuvoro::RewardedType::GetIt, eng::Ref<eng::Component>(this), kCallback);
}

void UIUnlock::RewardedCallback(bool rewarded) {
    if (leaving) return;
    if (!rewarded) {
        ShowLoseIt();
        return;
    }
    LoadManager* progress = LoadManager::instance.get();
    if (!progress || objectId < 0 || static_cast<size_t>(objectId) >= progress->unlockedSkin.size()) return;
    // Set before the grant, so a repeated callback returns at the top instead of saving and
    // restarting twice.
    leaving = true;
    if (trnButton) trnButton->setActive(false);
    progress->unlockedSkin[static_cast<size_t>(objectId)] = true;
    progress->currentSkin = objectId;
    // Saved after both the flag and the selection are changed, and before Restart, so the stored
    // progress holds the new skin as the chosen one.
    progress->SaveGame();
    if (GameManager::instance) GameManager::instance->SetSkin();
    if (uiManager) uiManager->Restart();
}

void UIUnlock::OnClickLoseIt() {
    if (leaving) return;
    leaving = true;
    const std::int32_t offered = objectId;
    ServiceGuard::Run("ui: lose-it app event", [offered] { SocialSDK::LogAppEvent("LoseIt", {{"ObjectId", offered}}); });
    if (Nuvoro::KorvelAdaptor* ad = adAdaptor()) ad->ShowInterstitial(Nuvoro::KorvelAdaptor::Placement::AfterLC);
    if (uiManager) uiManager->Restart();
}

bool UIUnlock::IsShown() const { return gameObject().activeInHierarchy(); }

void UIUnlock::ListButtons(std::vector<NamedButton>& out) const {
    AddButton(out, "GetIt", trnButton);
    AddButton(out, "LoseIt", goLoseIt);
}
