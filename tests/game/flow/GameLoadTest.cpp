/*
 * Runs the loader scene once for each value of the isToony setting and follows it until the chosen
 * game scene has taken its place. The log tells when loading is done, the bar's fill is sampled
 * frame by frame up to that point, and counted frames then measure the hold. Each case takes down
 * the old engine, replaces the remote settings and builds a new engine, in that order, so that the
 * loader starts with the case's own value.
 */
#include <string>
#include <vector>

#include "game/flow/GameLoad.h"
#include "tests/game/flow/GameSceneFixture.h"

namespace {

using test::GameSceneFixture;

struct LoaderCase {
    const char* name;
    bool toony;
    const char* scene;
};

TEST_F(GameSceneFixture, TheLoaderShowsTheProgressAndBringsUpTheChosenSceneOneSecondAfterNinetyPercent) {
    const float loadShare = content::tuning::kLoadbarLoadShare;
    const LoaderCase cases[] = {
        {"normal", false, content::tuning::kGameScene},
        {"toon style", true, content::tuning::kToonScene},
    };
    for (const LoaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine.reset();
        remote({{"isToony", c.toony}});
        engine = std::make_unique<eng::Engine>();
        content::registerScenes(*engine);
        eng::LogCapture capture;
        engine->scenes().loadSceneNow(content::tuning::kLoaderScene);
        GameLoad* loader = engine->findObjectOfType<GameLoad>();
        ASSERT_NE(loader, nullptr);
        eng::Ref<eng::UIImage> bar = loader->loadbar;
        std::vector<float> fills;
        int frames = 0;
        // The limit of 20 frames ends the wait if the word is never logged, so the test cannot
        // hang here.
        while (!capture.contains("loaded") && frames < 20) {
            step();
            ++frames;
            if (bar) fills.push_back(bar->fillAmount);
        }
        EXPECT_EQ(eng::Time::targetFrameRate(), 60);
        EXPECT_TRUE(capture.contains("0.3"));
        EXPECT_TRUE(capture.contains("0.6"));
        EXPECT_TRUE(capture.contains("0.9"));
        ASSERT_FALSE(fills.empty());
        EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
        // The load fills its share of the bar; the second's hold runs the bar on to the end.
        EXPECT_FLOAT_EQ(fills.back(), loadShare);
        // At 60 frames a second 30 frames are half of the hold, the 58 reached next fall just
        // short of a second, and the 62 after that lie just past it.
        step(30);
        ASSERT_TRUE(bar);
        EXPECT_GT(bar->fillAmount, loadShare + 0.2f);
        EXPECT_LT(bar->fillAmount, 0.9f);
        step(28);
        EXPECT_GT(bar->fillAmount, 0.95f);
        // Held for a second of game time, then the game scene replaces the loader.
        EXPECT_EQ(engine->scenes().activeSceneName(), content::tuning::kLoaderScene);
        step(4);
        EXPECT_EQ(engine->scenes().activeSceneName(), c.scene);
        step();
        EXPECT_TRUE(GameManager::instance);
        EXPECT_TRUE(GameManager::instance->currentLevel);
        engine.reset();
    }
}

}  // namespace
