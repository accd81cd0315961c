// game/flow/Save: the stored progress, kept as JSON text under the preference "save".
// Owns copies of LoadManager's saved fields and of the whole catalogue, keys in field order.
// Built by LoadManager::SaveGame and read back by LoadManager::LoadSave.
// Of the stored levels only levelId and completed are used on loading; askUnlockIndex is always 0.
#pragma once

#include <cstdint>
#include <vector>

#include "game/flow/Level.h"

struct Save {
    std::int32_t currentMoney = 0;
    std::int32_t levelCount = 0;
    std::int32_t currentSkin = 0;
    std::int32_t currentGun = 0;
    std::int32_t currentTheme = 0;
    std::int32_t askUnlockIndex = 0;
    std::int32_t collectedKey = 0;
    std::int32_t keyPassedLevel = 0;
    std::vector<bool> unlockedSkin;
    std::vector<bool> unlockedGun;
    std::vector<bool> unlockedTheme;
    bool isUsedRewardedBonus = false;
    std::vector<Level> levels;

    template <class V>
    void fields(V& v) {
        v("currentMoney", currentMoney);
        v("levelCount", levelCount);
        v("currentSkin", currentSkin);
        v("currentGun", currentGun);
        v("currentTheme", currentTheme);
        v("askUnlockIndex", askUnlockIndex);
        v("collectedKey", collectedKey);
        v("keyPassedLevel", keyPassedLevel);
        v("unlockedSkin", unlockedSkin);
        v("unlockedGun", unlockedGun);
        v("unlockedTheme", unlockedTheme);
        v("isUsedRewardedBonus", isUsedRewardedBonus);
        v("levels", levels);
    }
};
