// The bonus level on the real game scene: nothing before the start, a plane and a box every two
// seconds along the drop line, the shrinking timer bar, and the end that hands over to the victory.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/pickups/BonusAirdrop.h"
#include "game/pickups/BonusPlane.h"
#include "game/pickups/DropBox.h"
#include "platform/canvas/UIImage.h"
#include "tests/game/pickups/PickupsFixture.h"
#include "ui/UIManager.h"

namespace test {
namespace {

// The fixture plays the bonus frame by frame and records when and where each new box first
// appears, until the bonus has ended and its display is hidden. The tests boot the bonus level
// before they touch BonusAirdrop::instance, and the countdown waits for StartGame, which one test
// leaves out on purpose. Results are then read from the bonus itself, from the level money in
// GameManager and from the progress in LoadManager, both live and as stored.
class BonusAirdropTest : public PickupsFixture {
protected:
    // The time is the engine's running clock, not seconds into the bonus, so a test subtracts its
    // own starting time.
    struct Drop {
        double time;
        glm::vec3 at;
    };
    // Steps until the bonus's routine has hidden its display, noting each box where it appears.
    std::vector<Drop> playBonus(double limitSeconds = 30.0) {
        std::vector<Drop> drops;
        // Kept across frames, because the search below returns every living box again each time.
        std::vector<eng::Ref<DropBox>> seen;
        // The limit ends the loop even if the bonus never does; the caller then gets the drops so
        // far and has to check isEnd itself.
        const double until = eng::Time::time() + limitSeconds;
        while (eng::Time::time() < until) {
            step();
            // A box made by the routine has had no physics step yet: it stands where it was dropped.
            for (DropBox* box : engine->findObjectsOfType<DropBox>()) {
                bool known = false;
                for (const auto& ref : seen) known = known || ref.get() == box;
                if (known) continue;
                seen.emplace_back(box);
                drops.push_back({eng::Time::time(), box->transform().position()});
            }
            BonusAirdrop& bonus = *BonusAirdrop::instance;
            // Both conditions are needed: the display is also hidden before the start, and isEnd
            // alone could stop while it is still showing. Checking after the search keeps a box
            // that appears in the last frame.
            if (bonus.isEnd && !bonus.Canvas->activeSelf()) break;
        }
        return drops;
    }
};

TEST_F(BonusAirdropTest, NothingRunsBeforeTheGameStarts) {
    bootBonusLevel();
    BonusAirdrop& bonus = *BonusAirdrop::instance;
    stepSeconds(5.0);
    EXPECT_FLOAT_EQ(bonus.timer, 20.0f);
    EXPECT_FLOAT_EQ(bonus.timerUI->fillAmount, 1.0f) << "the bar is left as it was";
    EXPECT_FALSE(bonus.Canvas->activeSelf());
    EXPECT_TRUE(engine->findObjectsOfType<DropBox>().empty());
    EXPECT_FALSE(bonus.isEnd);
}

TEST_F(BonusAirdropTest, DropsEveryTwoSecondsAlongTheLineUntilTheTimeIsUp) {
    bootBonusLevel();
    BonusAirdrop& bonus = *BonusAirdrop::instance;
    const glm::vec3 start = bonus.startpos->transform().position();
    const glm::vec3 end = bonus.endpos->transform().position();
    GameManager::instance->StartGame();
    const double started = eng::Time::time();
    step();
    EXPECT_TRUE(bonus.Canvas->activeSelf());
    EXPECT_TRUE(bonus.timerUI->transform().parent()->gameObject().activeSelf());

    const std::vector<Drop> drops = playBonus();
    // Twenty seconds at one box every two gives drops at 0, 2, up to 18, which is ten; an eleventh
    // at 20 depends on whether the time runs out before that pass.
    ASSERT_TRUE(drops.size() == 10 || drops.size() == 11) << drops.size() << " boxes";
    EXPECT_EQ(engine->findObjectsOfType<BonusPlane>().size(), drops.size()) << "a plane with every box";
    for (size_t i = 0; i < drops.size(); ++i) {
        SCOPED_TRACE(i);
        // Box 3, for example, is due 6 seconds after the start; the tolerance leaves room for
        // drops being noticed only at whole frames.
        EXPECT_NEAR(drops[i].time - started, 2.0 * static_cast<double>(i), 0.05);
        const float shift = drops[i].at.x - start.x;
        EXPECT_NEAR(shift, std::round(shift), 1e-3f) << "a whole number of units";
        EXPECT_GE(shift, -30.0f);
        EXPECT_LE(shift, 69.0f);
        // Either end of the line may be the higher one, hence the min and max; the small margin
        // absorbs float rounding.
        EXPECT_GE(drops[i].at.y, std::min(start.y, end.y) - 1e-3f);
        EXPECT_LE(drops[i].at.y, std::max(start.y, end.y) + 1e-3f);
        EXPECT_GE(drops[i].at.z, std::min(start.z, end.z) - 1e-3f);
        EXPECT_LE(drops[i].at.z, std::max(start.z, end.z) + 1e-3f);
    }
    EXPECT_TRUE(bonus.isEnd);
    EXPECT_FALSE(bonus.Canvas->activeSelf()) << "the display goes with the last pass";
    EXPECT_EQ(engine->findObjectsOfType<DropBox>().size(), drops.size()) << "falling boxes are left falling";
}

TEST_F(BonusAirdropTest, TimerBarShowsTheShareOfTimeLeft) {
    bootBonusLevel();
    BonusAirdrop& bonus = *BonusAirdrop::instance;
    GameManager::instance->StartGame();
    stepSeconds(5.0);
    EXPECT_NEAR(bonus.timer, 15.0f, 0.05f);
    // The bar is the time left over the full 20 seconds: 15 / 20 here, and 5 / 20 after ten more.
    EXPECT_NEAR(bonus.timerUI->fillAmount, 0.75f, 0.01f);
    stepSeconds(10.0);
    EXPECT_NEAR(bonus.timerUI->fillAmount, 0.25f, 0.01f);
}

TEST_F(BonusAirdropTest, EndOfTheBonusIsAVictoryThatSavesTheCoinsToClaim) {
    bootBonusLevel();
    GameManager& game = *GameManager::instance;
    game.StartGame();
    stepSeconds(1.0);
    // One second in, only the box dropped at the start exists, so the level money below is the pay
    // for a single box.
    for (DropBox* box : engine->findObjectsOfType<DropBox>()) shoot(*box->hitpoint);
    step();
    EXPECT_EQ(game.levelMoney, 20);
    EXPECT_EQ(LoadManager::instance->bonusCounter, 0) << "the bonus level's set-up starts the count again";
    stepSeconds(20.0);
    EXPECT_TRUE(BonusAirdrop::instance->isEnd);
    stepSeconds(1.2);
    EXPECT_TRUE(game.gameOver);
    EXPECT_EQ(LoadManager::instance->levelCount, 4);
    // Reading the stored save as well catches a victory that changes only the progress in memory.
    EXPECT_EQ(storedSave().levelCount, 4);
    EXPECT_EQ(LoadManager::instance->bonusCounter, 0) << "a bonus victory does not count toward the next bonus";
    stepSeconds(4.0);
    EXPECT_TRUE(UIManager::instance->victory->activeInHierarchy());
}

}  // namespace
}  // namespace test
