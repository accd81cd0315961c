/*
 * Lays out and tints the block of levels that holds the one to play. start() settles the block
 * length and all that is sized by it, then SetPath() fills in numbers and colours; update()
 * repeats only SetPath(), when levelCount has moved.
 */
#include "ui/unlockpath/UIPath.h"

#include <algorithm>
#include <string>

#include "game/flow/LoadManager.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UIImage.h"
#include "services/facades/RemoteConfig.h"

namespace {

enum Tint { Ahead = 0, Passed = 1, Current = 2 };

std::int32_t levelToPlay() { return (LoadManager::instance ? LoadManager::instance->levelCount : 0) + 1; }

}  // namespace

void UIPath::awake() { level = -1; }

void UIPath::start() {
    unlockLevel = std::clamp(RemoteConfig::GetInt("unlockLevel", tuning.defaultUnlockLevel), tuning.shortest, tuning.longest);
    // The last level of a block is the gift: one box fewer than the block is long.
    for (size_t i = 0; i < imgBox.size(); ++i) {
        // A length of 5 shows boxes 0 to 3.
        if (imgBox[i]) imgBox[i]->gameObject().setActive(static_cast<std::int32_t>(i) < unlockLevel - 1);
    }
    if (imgLine) imgLine->fillAmount = static_cast<float>(unlockLevel - tuning.shortest) * tuning.lineStep + tuning.lineStep;
    // With shortest at 3, a length of 5 gives index 2, so x is 170.
    if (rtGift) rtGift->setAnchoredPosition({giftPos[static_cast<size_t>(unlockLevel - tuning.shortest)], tuning.giftHeight});
    SetPath();
}

void UIPath::update() {
    if (level >= 0 && level != levelToPlay()) SetPath();
}

void UIPath::SetPath() {
    level = levelToPlay();
    // Integer division finds the block: with unlockLevel 5, level 7 gives 1 + (6 / 5) * 5 = 6, so
    // the boxes count from 6.
    const std::int32_t blockStart = 1 + ((level - 1) / unlockLevel) * unlockLevel;
    const size_t boxes = std::max(imgBox.size(), txtLabel.size());
    for (size_t i = 0; i < boxes; ++i) {
        const std::int32_t number = blockStart + static_cast<std::int32_t>(i);
        if (i < txtLabel.size() && txtLabel[i]) txtLabel[i]->setText(std::to_string(number));
        const Tint tint = number == level ? Current : (number < level ? Passed : Ahead);
        if (i < imgBox.size() && imgBox[i]) imgBox[i]->color = clrBox[tint];
    }
    if (rtGift) rtGift->transform().setLocalScale(glm::vec3(level == unlockLevel ? tuning.giftLevelScale : 1.0f));
}
