/*
 * Holds the JSON dump of the game's state against the live game it describes. The test boots a
 * layout whose enemies stand still, compares the dump with the plane list, then kills one enemy,
 * drops a key and starts the level. A second dump must show all three changes. Each dump is a
 * snapshot, so it has to be taken again after the game has moved on.
 */
#include <set>
#include <string>

#include "content/scenes/StateDump.h"
#include "game/enemies/EnemyPlane.h"
#include "game/enemies/HitPart.h"
#include "game/flow/GameManager.h"
#include "game/flow/LoadManager.h"
#include "tests/game/flow/GameSceneFixture.h"

namespace {

class StateDumpTest : public test::GameSceneFixture {
protected:
    nlohmann::ordered_json dump() {
        nlohmann::ordered_json state;
        content::dumpGameState(state);
        return state;
    }
};

// The test layout's enemies stand still, so the dump can be held against them one by one: kind,
// template, place, parts and boss flag; a dead one leaves the list, a falling key joins the pickups.
TEST_F(StateDumpTest, ListsEveryLiveEnemyAndPickupAndTheScreenOnTop) {
    // The scenes are registered again with this layout's name before the boot, as the boot is what
    // builds the level from them.
    content::registerScenes(*engine, "EliminateAllTargets");
    bootGame();
    step(2);
    GameManager& game = *GameManager::instance;
    ASSERT_EQ(game.planes.size(), 7u);

    nlohmann::ordered_json state = dump();
    ASSERT_EQ(state["enemies"].size(), game.planes.size());
    const std::set<std::string> kinds = {"Attacker", "Bomber", "Helicopter", "EnemyBoat", "EnemyTower"};
    for (const auto& enemy : state["enemies"]) {
        EXPECT_EQ(kinds.count(enemy["kind"].get<std::string>()), 1u) << enemy.dump();
        EXPECT_FALSE(enemy["name"].get<std::string>().empty());
        EXPECT_EQ(enemy["position"].size(), 3u);
        EXPECT_FALSE(enemy["isBoss"].get<bool>());
        EXPECT_TRUE(enemy["counted"].get<bool>());
        ASSERT_FALSE(enemy["parts"].empty()) << enemy.dump();
        EXPECT_GT(enemy["parts"][0]["health"].get<float>(), 0.0f);
    }
    const EnemyPlane& first = *game.planes.front();
    // The dump keeps the order of planes, so entry 0 is the front plane. This reference points
    // into state and must not be used once state is assigned again below.
    const auto& listed = state["enemies"][0];
    EXPECT_EQ(listed["name"], first.gameObject().name());
    EXPECT_FLOAT_EQ(listed["position"][0].get<float>(), first.transform().position().x);
    EXPECT_FLOAT_EQ(listed["position"][2].get<float>(), first.transform().position().z);
    EXPECT_TRUE(state["pickups"].empty());
    EXPECT_EQ(state["screen"], "start");

    // With every part at zero the plane dies during the steps below, which takes the list from 7
    // to 6.
    for (const eng::Ref<HitPart>& part : game.planes.front()->hitParts) part->PartHealth = 0.0f;
    ASSERT_TRUE(LoadManager::instance->keyDropPrefab);
    LoadManager::instance->keyDropPrefab.instantiate(glm::vec3(-100.0f, 150.0f, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    game.StartGame();
    step(2);

    state = dump();
    EXPECT_EQ(state["enemies"].size(), 6u) << "a shot-down enemy is no longer listed";
    ASSERT_EQ(state["pickups"].size(), 1u);
    EXPECT_EQ(state["pickups"][0]["kind"], "KeyDrop");
    // The key was dropped from a height of 150, and two frames later it must still be well up in
    // the air.
    EXPECT_GT(state["pickups"][0]["position"][1].get<float>(), 100.0f);
    EXPECT_EQ(state["screen"], "game");
    EXPECT_EQ(state["screens"], nlohmann::ordered_json::array({"game"}));
}

}  // namespace
