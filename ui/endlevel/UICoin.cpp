#include "ui/endlevel/UICoin.h"

#include <string>

#include "game/flow/LoadManager.h"

void UICoin::update() {
    if (!LoadManager::instance || LoadManager::instance->currentMoney == money) return;
    money = LoadManager::instance->currentMoney;
    if (label) label->setText(std::to_string(money));
}
