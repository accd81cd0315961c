// The second chance on the real game scene: a watched video takes a Survive level up where it was lost;
// any other mission starts again, as does declining; a video not watched offers the decline at once.
#include <gtest/gtest.h>

#include "tests/ui/endlevel/EndLevelFixture.h"
#include "ui/endlevel/UISecondChance.h"

namespace test {
namespace {

class UISecondChanceTest : public EndLevelFixture {
protected:
    UISecondChance& offer() { return *ui().defeat->getComponent<UISecondChance>(); }
};

struct ContinueCase {
    const char* name;
    Level::LevelType mission;
    bool resumes;
};
const ContinueCase kContinueCases[] = {
    {"survive", Level::LevelType::Survive, true},
    {"destroy an amount", Level::LevelType::DestroyAmountOf, false},
    {"eliminate all", Level::LevelType::EliminateAllTargets, false},
};

TEST_F(UISecondChanceTest, WatchedVideoResumesASurviveLevelAndStartsAnyOtherAgain) {
    for (const ContinueCase& c : kContinueCases) {
        SCOPED_TRACE(c.name);
        freshRun();
        bootWithMission(c.mission, 2);
        loseLevel();
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f) << "time runs again on the defeat screen";
        EXPECT_FALSE(shown(offer().goNoThanks));
        const int loads = engine->scenes().loadsCompleted();
        ASSERT_TRUE(tap(offer().trnButton));
        video(eng::RewardedResult::Finished);
        ASSERT_EQ(appEvents("Continue").size(), 1u);
        if (c.resumes) {
            step(2);
            EXPECT_FALSE(shown(ui().defeat));
            EXPECT_TRUE(shown(ui().ingameUI));
            EXPECT_FALSE(game().gameOver);
            EXPECT_FLOAT_EQ(game().shipHealth, 100.0f);
            EXPECT_EQ(engine->scenes().loadsCompleted(), loads);
        } else {
            EXPECT_TRUE(reloaded(loads)) << "not left on the defeat screen";
            EXPECT_EQ(progress().levelCount, 2) << "the same level again";
        }
    }
}

TEST_F(UISecondChanceTest, VideoNotWatchedOffersTheDeclineAtOnceAndDecliningStartsAgain) {
    for (const eng::RewardedResult result : {eng::RewardedResult::Skipped, eng::RewardedResult::Failed}) {
        freshRun();
        bootWithMission(Level::LevelType::Survive, 3);
        loseLevel();
        ASSERT_TRUE(tap(offer().trnButton));
        video(result);
        EXPECT_TRUE(shown(offer().goNoThanks));
        EXPECT_TRUE(shown(ui().defeat));
        const int loads = engine->scenes().loadsCompleted();
        ASSERT_TRUE(tap(offer().goNoThanks));
        ASSERT_EQ(appEvents("Resart").size(), 1u);
        EXPECT_TRUE(reloaded(loads));
        EXPECT_EQ(progress().levelCount, 3) << "the same level again";
    }
}

// Continued once and lost again: the decline comes back, or another video would be the only way on.
TEST_F(UISecondChanceTest, LostAgainAfterASecondChanceTheDeclineComesBack) {
    bootWithMission(Level::LevelType::Survive, 3);
    loseLevel();
    ASSERT_TRUE(tap(offer().trnButton));
    video(eng::RewardedResult::Finished);
    step(2);
    ASSERT_FALSE(shown(ui().defeat));
    game().shipHealth = 0.0f;
    for (int i = 0; i < 60 * 4 && !shown(ui().defeat); ++i) step();
    ASSERT_TRUE(shown(ui().defeat));
    EXPECT_FALSE(shown(offer().goNoThanks));
    stepSeconds(2.1);
    EXPECT_TRUE(shown(offer().goNoThanks));
    const int loads = engine->scenes().loadsCompleted();
    ASSERT_TRUE(tap(offer().goNoThanks));
    EXPECT_TRUE(reloaded(loads));
}

TEST_F(UISecondChanceTest, DeclineComesAfterTwoSeconds) {
    bootWithMission(Level::LevelType::DestroyAmountOf);
    loseLevel();
    stepSeconds(1.8);
    EXPECT_FALSE(shown(offer().goNoThanks));
    stepSeconds(0.3);
    EXPECT_TRUE(shown(offer().goNoThanks));
}

// A level lost stays not won, whatever the defeat screen was doing when the program ended.
TEST_F(UISecondChanceTest, ProgramEndedOnTheDefeatScreenPlaysTheSameLevelAgain) {
    bootWith(4, 30);
    loseLevel();
    endProcessAndRestart();
    EXPECT_EQ(progress().levelCount, 4);
    EXPECT_EQ(progress().currentMoney, 30);
}

}  // namespace
}  // namespace test
