// game/flow/Level: one level of the catalogue: its mission, its enemies and whether it was won.
// Owns its enemy list by value; the layout template is a reference.
// Made by the catalogue and by the bonus rule; written inside every save (keys in field order).
// Which level is played is LoadManager's choice; how it is played is GameManager's.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/flow/DestroyAmount.h"
#include "game/flow/TemplateJson.h"

using DestroyAmountList = std::optional<std::vector<DestroyAmount>>;

// An absent list is written as null and read back as absent.
template <>
struct eng::JsonCodec<DestroyAmountList> {
    static JsonValue write(const DestroyAmountList& value) {
        if (!value) return nullptr;
        return JsonCodec<std::vector<DestroyAmount>>::write(*value);
    }
    static JsonResult read(const JsonValue& in, DestroyAmountList& value) {
        if (in.is_null()) {
            value.reset();
            return {};
        }
        std::vector<DestroyAmount> list;
        JsonResult result = JsonCodec<std::vector<DestroyAmount>>::read(in, list);
        if (result) value = std::move(list);
        return result;
    }
};

struct Level {
    enum class LevelType : std::int32_t {
        EliminateAllTargets = 0,
        DestroyAmountOf = 1,
        Survive = 2,
        BonusAirdrop = 3,
    };

    std::int32_t levelId = 0;
    bool isTemp = false;
    bool completed = false;
    eng::Template level;
    // Absent, not empty, in a level made without data (the bonus level).
    DestroyAmountList requiredKills;
    float planeDistances = 150.0f;
    LevelType levelType = LevelType::EliminateAllTargets;

    template <class V>
    void fields(V& v) {
        v("levelId", levelId);
        v("isTemp", isTemp);
        v("completed", completed);
        v("level", level);
        v("requiredKills", requiredKills);
        v("planeDistances", planeDistances);
        v("levelType", levelType);
    }
};

// The mission's name as the command line and the bot's summary spell it.
inline const char* levelTypeName(Level::LevelType type) {
    switch (type) {
        case Level::LevelType::EliminateAllTargets: return "EliminateAllTargets";
        case Level::LevelType::DestroyAmountOf: return "DestroyAmountOf";
        case Level::LevelType::Survive: return "Survive";
        case Level::LevelType::BonusAirdrop: return "BonusAirdrop";
    }
    return "?";
}
