// The autoplay bot against the enemies that come by sea and from the drop: a Survive level of boats,
// towers and parachuters on the real game scene, headless, through the bot's pointer alone.
#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "tests/game/flow/GameSceneFixture.h"

namespace {

class AutoplaySeaEnemiesTest : public test::GameSceneFixture {};

TEST_F(AutoplaySeaEnemiesTest, WinsALevelOfBoatsTowersAndParachuters) {
    const nlohmann::ordered_json levels = {
        {"level",
         {{{"enemies",
            {{{"type", "Boat"}, {"amount", 2}}, {{"type", "Tower"}, {"amount", 2}}, {{"type", "Parachute"}, {"amount", 3}}}}}}}};
    remote({{"level", levels.dump()}});
    app::Autoplay bot(*engine);
    engine->scenes().loadSceneNow(content::tuning::kGameScene);
    // Four minutes of play at most: the ship would have gone down long before.
    for (int frame = 0; frame < 60 * 60 * 4 && bot.results().empty(); ++frame) {
        engine->step();
        bot.think();
    }
    ASSERT_EQ(bot.results().size(), 1u);
    const app::Autoplay::LevelResult& result = bot.results().front();
    EXPECT_TRUE(result.won) << app::Autoplay::describe(result);
    EXPECT_EQ(result.kills, 7);
    EXPECT_GT(result.shipHealth, 0.0f);
}

}  // namespace
