// game/flow/Save: the stored progress, kept as JSON text under the preference "save".
// Owns the one declaration of the saved fields (SavedProgress) and the stored record (Save), whose
// fields() is their one list of keys, in the order a save writes them. LoadManager derives from
// SavedProgress, so the screens reach the fields on the holder (`LoadManager::instance->currentMoney`)
// and a save or a load copies them with one assignment; Save derives from it too and adds the two
// keys the holder has no field for. A field added to either needs its key in fields(), beside it.
// Built by LoadManager::SaveGame and read back by LoadManager::LoadSave.
// Of the stored levels only levelId and completed are read back; askUnlockIndex is always 0.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/flow/Level.h"

// One level of the stored list. A save writes the catalogue's own level, every key of it, without
// copying it; loading reads back only the two fields the choice of the next level uses.
struct SavedLevel {
    std::int32_t levelId = 0;
    bool completed = false;
    std::shared_ptr<const Level> level;  // the catalogue's level, when saving
};

template <>
struct eng::JsonCodec<SavedLevel> {
    static JsonValue write(const SavedLevel& saved) {
        if (saved.level) return JsonCodec<Level>::write(*saved.level);
        Level level;
        level.levelId = saved.levelId;
        level.completed = saved.completed;
        return JsonCodec<Level>::write(level);
    }
    static JsonResult read(const JsonValue& in, SavedLevel& saved) {
        if (!in.is_object()) return detail::jsonWrongType("an object", in);
        detail::JsonFieldReader reader{in, {}};
        reader("levelId", saved.levelId);
        reader("completed", saved.completed);
        return reader.result;
    }
};

// The player's progress that a save keeps and a load restores whole: coins, levels won, keys toward
// the chest room, what is owned and what is selected. The catalogue's won flags travel apart, by level.
struct SavedProgress {
    std::int32_t currentMoney = 0;
    std::int32_t levelCount = 0;
    std::int32_t currentSkin = 0;
    std::int32_t currentGun = 0;
    std::int32_t currentTheme = 0;
    std::int32_t collectedKey = 0;
    std::int32_t keyPassedLevel = 0;
    std::vector<bool> unlockedSkin;
    std::vector<bool> unlockedGun;
    std::vector<bool> unlockedTheme;
    bool isUsedRewardedBonus = false;

    // These fields alone, as one value: what a save copies out and a load copies in.
    SavedProgress& savedProgress() { return *this; }
    const SavedProgress& savedProgress() const { return *this; }
};

struct Save : SavedProgress {
    std::int32_t askUnlockIndex = 0;
    std::vector<SavedLevel> levels;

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
