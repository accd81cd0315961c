// game/flow/ValueLimits: the bounds within which the game takes stored and remote numbers.
// Owns plain ranges, one per value a player's file or the remote settings can set to anything.
// Set on LoadManager by the scene and read where each value is loaded: the stored progress, the
// remote settings, the level lists, the shop and the chest room.
// A value outside its range is brought to the nearer bound with an error line by whoever reads it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

struct IntRange {
    std::int32_t least = 0;
    std::int32_t most = 0;

    bool holds(std::int64_t value) const { return value >= least && value <= most; }
    std::int32_t nearest(std::int64_t value) const {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, least, most));
    }
};

struct FloatRange {
    float least = 0.0f;
    float most = 0.0f;
};

struct ValueLimits {
    // Without the scene's bounds a count keeps only what the game's own sums need: a quarter of the
    // 32-bit range leaves room for every step and sum the game adds to it.
    static constexpr std::int32_t kRoomy = std::numeric_limits<std::int32_t>::max() / 4;

    // The stored progress. Coins, levels and keys are never negative.
    IntRange currentMoney{0, kRoomy};
    IntRange levelCount{0, kRoomy};
    IntRange collectedKey{0, kRoomy};
    IntRange keyPassedLevel{0, kRoomy};
    IntRange bonusCounter{0, kRoomy};
    // The remote settings. A bonus level or a chest room needs at least one level between two, a chest
    // holds at least one coin, a price or reward is never negative.
    IntRange bonusLevel{1, kRoomy};
    IntRange chestLevel{1, kRoomy};
    IntRange chestCoins{1, kRoomy};
    IntRange shopMoney{0, kRoomy};
    // Levels to a free skin: at least one, since the gift box fills 100 / levels a level.
    IntRange unlockLevel{1, kRoomy};
    FloatRange cursorScale{0.0f, std::numeric_limits<float>::max()};
    // The level lists: most of one kind in one level.
    std::int32_t mostOfOneKind = kRoomy;
};
