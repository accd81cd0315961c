// The claim panel on the real game scene: the level's coins taken as they are or tripled by a video,
// paid once and saved before they fly, and the way on to the next level, the chest room or the offer.
#include <gtest/gtest.h>

#include <optional>

#include "platform/canvas/Text.h"
#include "tests/ui/endlevel/EndLevelFixture.h"
#include "ui/endlevel/UIClaim.h"
#include "ui/endlevel/UICoin.h"
#include "ui/endlevel/UIGiftBox.h"

namespace test {
namespace {

class UIClaimTest : public EndLevelFixture {
protected:
    UIClaim& claim() { return *ui().victory->getComponent<UIClaim>(); }
    UICoin& coins() { return *ui().gameObject().getComponentInChildren<UICoin>(true); }
    int interstitialsShown() const { return sdk->ads.count("showInterstitial"); }
};

struct ClaimCase {
    const char* name;
    std::optional<eng::RewardedResult> video;  // the x3 video asked for, and how it ends
    bool available;                            // a video can be had at all
    int paid;
};
const ClaimCase kClaimCases[] = {
    {"declined", std::nullopt, true, 37},
    {"x3 watched", eng::RewardedResult::Finished, true, 111},
    {"x3 skipped, then declined", eng::RewardedResult::Skipped, true, 37},
    {"x3 failed, then declined", eng::RewardedResult::Failed, true, 37},
    {"no video to be had, then declined", std::nullopt, false, 37},
};

TEST_F(UIClaimTest, PaysTheLevelsCoinsOnceAndSavesThemBeforeTheyFly) {
    for (const ClaimCase& c : kClaimCases) {
        SCOPED_TRACE(c.name);
        freshRun();
        bootWith(3, 100);
        sdk->ads.rewardedAvailable = c.available;
        winLevel(37);
        EXPECT_EQ(claim().lblLevelMoney->text(), "37");
        EXPECT_EQ(claim().lblClaimMoney->text(), "111");
        EXPECT_FALSE(shown(claim().goNoThanks)) << "the decline waits a moment";

        const bool asked = c.video || !c.available;
        if (asked) {
            ASSERT_TRUE(tap(claim().trnButton));
            if (c.video) video(*c.video);
        }
        const bool watched = c.video == eng::RewardedResult::Finished;
        if (!watched) {
            if (!asked) stepSeconds(2.0);
            EXPECT_TRUE(shown(claim().goNoThanks)) << "the decline is offered";
            ASSERT_TRUE(tap(claim().goNoThanks));
        }
        EXPECT_EQ(progress().currentMoney, 100 + c.paid);
        EXPECT_EQ(storedSave().currentMoney, 100 + c.paid) << "saved as the coins start to fly";
        EXPECT_FALSE(shown(claim().trnButton));
        EXPECT_FALSE(shown(claim().goNoThanks));
        EXPECT_EQ(coins().label->text(), "100") << "the counter waits for the coins";
        EXPECT_FALSE(tap(claim().goNoThanks)) << "nothing left to press";

        stepSeconds(1.4);
        EXPECT_EQ(coins().label->text(), std::to_string(100 + c.paid));
        const int loads = engine->scenes().loadsCompleted();
        EXPECT_TRUE(reloaded(loads)) << "on to the next level";
        EXPECT_EQ(progress().currentMoney, 100 + c.paid) << "paid once";
        EXPECT_EQ(progress().levelCount, 4);
    }
}

// The player taps the decline twice, or the video answers twice: the coins are paid once.
TEST_F(UIClaimTest, SecondTapOrAnswerPaysNothingMore) {
    bootWith(3, 0);
    winLevel(50);
    claim().OnClickClaim();
    video(eng::RewardedResult::Finished);
    claim().RewardedCallback(true);
    claim().OnClickNoThanks();
    EXPECT_EQ(progress().currentMoney, 150);
}

// The ended program keeps what was paid and what was won, whatever screen it was on, and pays nothing
// twice when it starts again.
struct EndCase {
    const char* name;
    int claim;  // 0: not claimed, 1: declined, 3: the x3 video watched
    double flightSeconds;
};
const EndCase kEndCases[] = {
    {"on the claim panel, unclaimed", 0, 0.0},
    {"as the declined coins start to fly", 1, 0.0},
    {"in the middle of the declined coins' flight", 1, 0.5},
    {"as the video pays", 3, 0.0},
    {"while the tripled coins fly", 3, 0.8},
};

TEST_F(UIClaimTest, ProgramEndedAnywhereAfterTheVictoryKeepsTheLevelAndThePayout) {
    for (const EndCase& c : kEndCases) {
        SCOPED_TRACE(c.name);
        freshRun();
        bootWith(5, 10);
        winLevel(40);
        if (c.claim == 1) claim().OnClickNoThanks();
        if (c.claim == 3) {
            claim().OnClickClaim();
            video(eng::RewardedResult::Finished);
        }
        stepSeconds(c.flightSeconds);
        endProcessAndRestart();
        EXPECT_EQ(progress().levelCount, 6) << "the level stays won";
        EXPECT_EQ(progress().currentMoney, 10 + 40 * c.claim);
        EXPECT_FALSE(game().gameStarted) << "the next level waits at its start";
    }
}

struct ExitCase {
    const char* name;
    int levelCount;  // before the level won
    int keys;
    bool allSkins;
    bool unlockOffer;
    bool chestRoom;
    int keysAfter;
};
const ExitCase kExitCases[] = {
    {"a level on the way", 2, 1, false, false, false, 1},
    {"the gift box full", 4, 1, false, true, false, 1},
    {"three keys", 2, 3, false, false, true, 0},
    {"three keys and the gift box full: the offer wins, the keys wait", 4, 3, false, true, false, 3},
    {"the box would be full, but every skin is owned", 4, 0, true, false, false, 0},
};

TEST_F(UIClaimTest, AfterThePayoutTheFullBoxTheKeysOrTheNextLevel) {
    for (const ExitCase& c : kExitCases) {
        SCOPED_TRACE(c.name);
        freshRun();
        bootWith(c.levelCount, 0, c.keys, c.allSkins ? std::vector<bool>(9, true) : skinsOwned({0}));
        winLevel(10);
        const int loads = engine->scenes().loadsCompleted();
        claim().OnClickNoThanks();
        stepSeconds(1.8 + 0.9);
        EXPECT_EQ(shown(ui().unlock), c.unlockOffer);
        EXPECT_EQ(shown(ui().chest), c.chestRoom);
        EXPECT_FALSE(shown(ui().victory) && (c.unlockOffer || c.chestRoom));
        EXPECT_EQ(progress().collectedKey, c.keysAfter);
        EXPECT_EQ(storedSave().collectedKey, c.keysAfter);
        if (c.chestRoom) {
            EXPECT_EQ(storedSave().keyPassedLevel, 0);
        }
        if (!c.unlockOffer && !c.chestRoom) {
            EXPECT_TRUE(reloaded(loads));
        }
    }
}

// The pause between interstitials runs out at once, and they show where the screens are left.
TEST_F(UIClaimTest, WatchedVideoMeansNoInterstitialAfterTheClaim) {
    for (const bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "x3 watched" : "declined");
        freshRun();
        remote({{"adTimeout", 0}, {"adLocation", 1}});
        bootWith(3, 0);
        winLevel(20);
        const int before = interstitialsShown();
        if (watched) {
            claim().OnClickClaim();
            video(eng::RewardedResult::Finished);
        } else {
            claim().OnClickNoThanks();
        }
        stepSeconds(2.0);
        EXPECT_EQ(interstitialsShown() - before, watched ? 0 : 1);
    }
}

TEST_F(UIClaimTest, EndOfThePayoutIsReportedWithTheLevelsWon) {
    bootWith(0, 0);
    winLevel(5);
    claim().OnClickNoThanks();
    stepSeconds(2.0);
    EXPECT_EQ(analytics("Level_Ended").size(), 1u);
    EXPECT_EQ(analytics("Level_Ended").front().level, 1);
}

}  // namespace
}  // namespace test
