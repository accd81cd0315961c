/*
 * Turns the number of finished levels into a percentage and animates toward it from the value one
 * level earlier. awake has to come first, because start divides by the increment it works out.
 * After that the picture's fill runs as a tween while the label counts up through the repeating
 * AnimateRate: two separate clocks with the same start and end values.
 */
#include "ui/endlevel/UIGiftBox.h"

#include <algorithm>
#include <string>

#include "game/flow/LoadManager.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UIImage.h"
#include "platform/tween/Tweens.h"
#include "services/facades/RemoteConfig.h"
#include "ui/UIConfetti.h"

namespace {

void show(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void UIGiftBox::awake() {
    show(goMadellion, false);
    show(trnBox, false);
    // A skin every 0 levels would divide by zero, and a number near the top of the range overflows the
    // rounding up: the setting is taken within its row, with an error line, like every remote number.
    const IntRange range = LoadManager::instance ? LoadManager::instance->limits.unlockLevel : ValueLimits{}.unlockLevel;
    const std::int32_t levels = RemoteConfig::GetInt("UnlockLevel", tuning.defaultUnlockLevel, range.least, range.most);
    // 5 levels give 104 / 5 = 20 percent a level; 1 level gives the whole 100.
    increment = (kFull + levels - 1) / levels;
}

void UIGiftBox::start() {
    const LoadManager* progress = LoadManager::instance.get();
    if (!progress) return;
    const std::vector<bool>& owned = progress->unlockedSkin;
    // An empty list passes all_of too, so with no skin flags stored the medallion shows.
    if (std::all_of(owned.begin(), owned.end(), [](bool skin) { return skin; })) {
        show(goMadellion, true);
        rate = 0;
        return;
    }
    show(trnBox, true);
    show(goMadellion, false);
    const std::int32_t period = kFull / increment;
    rate = (progress->levelCount % period) * increment;
    // Remainder 0 means a box just filled, not an empty one: with increment 20 the period is 5, so
    // levelCount 10 counts from 80 to 100, and levelCount 7 from 20 to 40.
    if (rate == 0) rate = kFull;
    currentRate = rate - increment;
    showRate();
    if (imgGift) {
        imgGift->fillAmount = static_cast<float>(currentRate) / kFull;
        const eng::Ref<eng::UIImage> gift = imgGift;
        eng::Tweens::to(
            &imgGift->gameObject(), [gift] { return gift ? gift->fillAmount : 0.0f; },
            [gift](float fill) {
                if (gift) gift->fillAmount = fill;
            },
            static_cast<float>(rate) / kFull, tuning.fillSeconds);
    }
    // One point per call and increment calls a second: the count takes about one second, whatever
    // fillSeconds says.
    invokeRepeating("AnimateRate", 0.0f, 1.0f / static_cast<float>(increment), [this] { AnimateRate(); });
}

void UIGiftBox::AnimateRate() {
    if (currentRate < rate) currentRate += 1;
    showRate();
    if (currentRate >= rate) cancelInvoke("AnimateRate");
}

void UIGiftBox::showRate() {
    if (lblRate) lblRate->setText("%" + std::to_string(currentRate));
}

void UIGiftBox::AnimateBox() {
    if (!trnBox) return;
    const eng::Ref<eng::GameObject> box = trnBox;
    const eng::Ref<UIConfetti> blast = psBlast;
    const float vanish = tuning.vanishSeconds;
    eng::Tweens::scale(box->transform(), tuning.swellScale, tuning.swellSeconds).onComplete([box, blast, vanish] {
        if (blast) blast->play();
        if (box) eng::Tweens::scale(box->transform(), 0.0f, vanish);
    });
}
