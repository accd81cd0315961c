// content/ValueLimitsTuning: how far the game goes along with a player's file or the remote settings.
// Owns the bounds set on LoadManager: each stored or remote number is taken within its row.
// Read by the game scene builder when it builds the progress holder.
// Bringing a value into range, and saying so in the log, is the game's.
#pragma once

#include "game/flow/ValueLimits.h"

namespace content::tuning {

inline ValueLimits valueLimits() {
    ValueLimits limits;
    // Nine digits fit the coin counter; a million levels is years of play.
    limits.currentMoney = {0, 999'999'999};
    limits.levelCount = {0, 1'000'000};
    limits.collectedKey = {0, 99};
    limits.keyPassedLevel = {0, 1'000'000};
    // The rewarded bonus sets the counter to 100, or to the bonus pace when that is higher.
    limits.bonusCounter = {0, 1'000};
    limits.bonusLevel = {1, 100};
    limits.chestLevel = {1, 100};
    limits.chestCoins = {1, 100'000};
    // A coin unlock costs the base price once for every gun owned, six at most.
    limits.shopMoney = {0, 10'000'000};
    // Past a hundred levels a skin the gift box fills one percent a level all the same.
    limits.unlockLevel = {1, 100};
    // Smaller, the crosshair is lost among the enemies; larger, it hides what it aims at.
    limits.cursorScale = {0.2f, 2.0f};
    limits.mostOfOneKind = 100;
    return limits;
}

}  // namespace content::tuning
