#include "ui/endlevel/UIClaim.h"

#include <string>

#include "game/flow/GameManager.h"
#include "game/flow/LoadManager.h"
#include "platform/core/Time.h"
#include "ui/UIManager.h"

namespace {

constexpr std::int32_t kKeysForChest = 3;

}  // namespace

void UIClaim::start() {
    earnMoney = GameManager::instance ? GameManager::instance->levelMoney : 0;
    if (lblLevelMoney) lblLevelMoney->setText(std::to_string(earnMoney));
    eng::Time::setTimeScale(1.0f);
}

void UIClaim::OnClickNoThanks() {
    if (paid || !LoadManager::instance) return;
    paid = true;
    LoadManager::instance->currentMoney += earnMoney;
    LoadManager::instance->SaveGame();
    Completed();
}

void UIClaim::Completed() {
    LoadManager* progress = LoadManager::instance.get();
    if (!uiManager || !progress) return;
    if (progress->collectedKey < kKeysForChest) {
        uiManager->Restart();
        return;
    }
    progress->collectedKey = 0;
    progress->keyPassedLevel = 0;
    progress->SaveGame();
    uiManager->ShowChest();
}
