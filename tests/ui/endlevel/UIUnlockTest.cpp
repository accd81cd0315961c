// The unlock offer on the real game scene: a locked skin offered after a full gift box, owned and worn
// once its video is watched, or let go.
#include <gtest/gtest.h>

#include "platform/canvas/UIImage.h"
#include "tests/ui/endlevel/EndLevelFixture.h"
#include "ui/endlevel/UIClaim.h"
#include "ui/endlevel/UIUnlock.h"

namespace test {
namespace {

class UIUnlockTest : public EndLevelFixture {
protected:
    UIUnlock& offer() { return *ui().unlock->getComponent<UIUnlock>(); }

    // The fifth level won fills the box: the claim leads to the offer.
    void reachOffer(std::vector<bool> skins) {
        bootWith(4, 0, 0, std::move(skins));
        winLevel(10);
        ui().victory->getComponent<UIClaim>()->OnClickNoThanks();
        // The offer opens some time after the claim, so this polls frame by frame, for at most 240
        // frames or four seconds. The ASSERT after it leaves only this helper; the calling test
        // would still run on.
        for (int i = 0; i < 60 * 4 && !shown(ui().unlock); ++i) step();
        ASSERT_TRUE(shown(ui().unlock));
        step();
    }
};

TEST_F(UIUnlockTest, OffersALockedSkinAndWatchedItIsOwnedWornAndSaved) {
    reachOffer(skinsOwned({0, 2, 3, 5}));
    const int offered = offer().objectId;
    ASSERT_GE(offered, 0);
    // With 0, 2, 3 and 5 owned, the locked skins are 1, 4 and those from 6 up. Which of them is
    // offered is left open, so a change in how it is picked does not break the test.
    EXPECT_TRUE(offered == 1 || offered == 4 || offered >= 6) << offered;
    ASSERT_LT(static_cast<size_t>(offered), offer().sprObject.size());
    EXPECT_EQ(offer().imgObject->sprite, offer().sprObject[static_cast<size_t>(offered)]);
    EXPECT_FALSE(shown(offer().goLoseIt));

    // Taken before the tap, as reloaded() needs the count from before the scene can load again.
    const int loads = engine->scenes().loadsCompleted();
    ASSERT_TRUE(tap(offer().trnButton));
    video(eng::RewardedResult::Finished);
    EXPECT_TRUE(progress().unlockedSkin[static_cast<size_t>(offered)]);
    EXPECT_EQ(progress().currentSkin, offered);
    // The store is read before the reload is waited for, so the skin must already be saved when
    // the video's answer returns.
    EXPECT_TRUE(storedSave().unlockedSkin[static_cast<size_t>(offered)]);
    EXPECT_EQ(storedSave().currentSkin, offered);
    EXPECT_EQ(game().mtrGun->mainTexture, game().txtSkins[static_cast<size_t>(offered)]);
    ASSERT_EQ(appEvents("GetIt").size(), 1u);
    EXPECT_TRUE(reloaded(loads));
    EXPECT_EQ(progress().currentSkin, offered);
}

TEST_F(UIUnlockTest, VideoNotWatchedOffersTheDeclineAtOnceAndDecliningLeadsOn) {
    for (const eng::RewardedResult result : {eng::RewardedResult::Skipped, eng::RewardedResult::Failed}) {
        freshRun();
        reachOffer(skinsOwned({0}));
        ASSERT_TRUE(tap(offer().trnButton));
        video(result);
        EXPECT_TRUE(shown(offer().goLoseIt));
        EXPECT_EQ(progress().unlockedSkin, skinsOwned({0}));
        const int loads = engine->scenes().loadsCompleted();
        ASSERT_TRUE(tap(offer().goLoseIt));
        // One event is expected in both passes, which relies on freshRun() starting with no
        // recorded events.
        EXPECT_EQ(appEvents("LoseIt").size(), 1u);
        EXPECT_TRUE(reloaded(loads));
        EXPECT_EQ(storedSave().unlockedSkin, skinsOwned({0}));
    }
}

TEST_F(UIUnlockTest, OpenedWithEverySkinOwnedItGoesStraightOn) {
    bootWith(4, 0, 0, std::vector<bool>(9, true));
    const int loads = engine->scenes().loadsCompleted();
    // Opened directly, because a claim with every skin owned leads to the next level and not here.
    // With nothing to offer, objectId is -1 and the scene reloads without a tap.
    ui().ShowUnlock();
    step();
    EXPECT_EQ(offer().objectId, -1);
    EXPECT_TRUE(reloaded(loads));
}

}  // namespace
}  // namespace test
