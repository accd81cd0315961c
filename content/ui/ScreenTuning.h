// content/ui/ScreenTuning: the numbers of the screens, one row per screen component: rewards and
// their multipliers, defaults the remote settings may replace, and the timings of their animations.
// Owns the numbers only; the screen builders hand each component its row as they make it.
// What the screens show and when is the ui's; where things stand on them is each builder's.
#pragma once

#include "ui/UIConfetti.h"
#include "ui/UIManager.h"
#include "ui/chest/UIChest.h"
#include "ui/chest/UIChestItem.h"
#include "ui/endlevel/UIClaim.h"
#include "ui/endlevel/UICoin.h"
#include "ui/endlevel/UIGiftBox.h"
#include "ui/endlevel/UISecondChance.h"
#include "ui/endlevel/UIUnlock.h"
#include "ui/shop/UIShopItem.h"
#include "ui/unlockpath/UIPath.h"

namespace content::ui {

// A gun skin is won every five levels, unless the remote settings say otherwise: the gift box fills in
// fifths and the unlock path shows five levels to it.
inline constexpr std::int32_t kUnlockLevels = 5;

// The publisher's card waits from the first level; the rewarded bonus asks for the bonus level at once
// (the counter jumps past the bonus pace); the health bar closes a fifth of the gap a frame.
inline constexpr UIManagerTuning kManagerRow{
    .showCrossPromo = true,
    .crossPromoLevel = 1,
    .rewardedBonusCounter = 100,
    .pulseSeconds = 0.5f,
    .promptGrowth = 1.1f,
    .healthFollow = 0.2f,
};

// A claimed video pays three times the level's coins.
inline constexpr UIClaimTuning kClaimRow{
    .claimFactor = 3,
    .pulseScale = 1.05f,
    .pulseSeconds = 0.4f,
    .noThanksDelay = 2.0f,
    .completedDelay = 1.8f,
    .unlockDelay = 0.8f,
};

inline constexpr UISecondChanceTuning kSecondChanceRow{.pulseScale = 0.8f, .pulseSeconds = 0.4f, .noThanksDelay = 2.0f};

inline constexpr UIUnlockTuning kUnlockRow{
    .sunDegrees = -40.0f,
    .sunSeconds = 10.0f,
    .pulseScale = 1.05f,
    .pulseSeconds = 0.4f,
    .loseItDelay = 2.0f,
};

inline constexpr UIGiftBoxTuning kGiftBoxRow{
    .defaultUnlockLevel = kUnlockLevels,
    .fillSeconds = 1.0f,
    .swellScale = 1.4f,
    .swellSeconds = 0.1f,
    .vanishSeconds = 0.3f,
};

// The path shows from three to six levels, whatever the remote settings ask.
inline constexpr UIPathTuning kPathRow{
    .defaultUnlockLevel = kUnlockLevels,
    .shortest = 3,
    .longest = 6,
    .lineStep = 0.3f,
    .giftHeight = -59.0f,
    .giftLevelScale = 1.2f,
};

// A payout flies as ten coins, whatever its sum.
inline constexpr UICoinTuning kCoinRow{
    .coinsPerPayout = 10,
    .totalDelay = 1.0f,
    .growSeconds = 0.1f,
    .scatterSeconds = 0.25f,
    .scatterDelayMax = 0.4f,
    .flightDelay = 0.3f,
    .flightSeconds = 0.6f,
    .shrinkDelay = 0.2f,
    .shrinkSeconds = 1.0f,
    .arrivedScale = 0.4f,
};

// The nine chests hold from 10 to 160 coins, unless the remote settings say otherwise.
inline constexpr UIChestTuning kChestRow{
    .chestCoins = "10,20,40,60,80,100,120,140,160",
    .missingChestCoins = 120,
    .noThanksDelaySeconds = 3.0f,
};

inline constexpr UIChestItemTuning kChestItemRow{
    .squashScale = 0.7f,
    .squashSeconds = 0.1f,
    .shrinkScale = 0.4f,
    .shrinkSeconds = 0.2f,
    .openSeconds = 0.3f,
    .coinDelaySeconds = 0.3f,
    .coinLayerHidden = {0.0f, -65.0f},
    .coinLayerShownY = 80.0f,
    .coinLayerSeconds = 0.3f,
    .coinPunch = 0.2f,
    .coinPunchSeconds = 0.2f,
};

inline constexpr UIShopItemTuning kShopItemRow{.unlockPunch = 0.3f, .unlockPunchSeconds = 0.5f};

// Bits spin more than a turn, fly out for the first 55% of the burst and fall as they fade.
inline constexpr UIConfettiTuning kConfettiRow{.spinDegrees = 420.0f, .flyShare = 0.55f, .fall = 70.0f};

}  // namespace content::ui
