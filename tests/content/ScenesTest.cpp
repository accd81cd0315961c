/*
 * Checks the content the game ships with: the built-in levels, the two game scenes with their nine
 * guns and looks, the firing rates and the state dump. Apart from the level list, which is read
 * directly, the checks boot a scene and follow the references held by GameManager and LoadManager.
 * These managers belong to the running scene, so a reference to one must not outlive its engine.
 */
#include <set>
#include <string>

#include "content/levels/DefaultLevels.h"
#include "content/levels/EnemyTable.h"
#include "content/scenes/StateDump.h"
#include "game/flow/GameManager.h"
#include "game/flow/LoadManager.h"
#include "game/weapon/Gun.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "tests/game/flow/GameSceneFixture.h"

namespace {

using test::GameSceneFixture;

// Walks the whole list once, collecting the kinds and the total of each level.
TEST(DefaultLevels, FortySurviveLevelsThatNameEachKindOnceWithAnAirshipEveryTenth) {
    const auto& levels = content::defaultLevels();
    ASSERT_GE(levels.size(), 40u);
    int previousTotal = 0, firstTotal = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        // Must stop the test here, since reading an empty optional in the next loop is undefined.
        ASSERT_TRUE(levels[i].enemies.has_value());
        std::set<std::string> kinds;
        int total = 0;
        for (const RemoteLevelEnemy& enemy : *levels[i].enemies) {
            // insert reports false in second when the kind is already in the set, which catches a
            // kind listed twice in a level.
            EXPECT_TRUE(kinds.insert(enemy.type).second) << enemy.type << " listed twice";
            EXPECT_GT(enemy.amount, 0);
            total += enemy.amount;
        }
        // Compares two truths, so an airship in a level that should have none fails as well. Index
        // 9 is level 10, the first to need one.
        EXPECT_EQ(kinds.count(content::enemy::kAirShip) == 1, (i + 1) % 10 == 0);
        if (i == 0) firstTotal = total;
        previousTotal = total;
    }
    // After the loop previousTotal holds the last level's total. With 3 enemies in the first
    // level, the last would need at least 16.
    EXPECT_GT(previousTotal, firstTotal * 5);
}

struct SceneCase {
    const char* name;
    const char* scene;
    eng::ShaderKind paint;
};

TEST_F(GameSceneFixture, BothGameScenesHoldTheShipRigGunsLooksAndMap) {
    const SceneCase cases[] = {
        {"normal", content::tuning::kGameScene, eng::ShaderKind::Lit},
        {"toon style", content::tuning::kToonScene, eng::ShaderKind::Toon},
    };
    for (const SceneCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each scene gets a new engine, and the old one is destroyed before the next is built, so
        // the instances read below come from this scene.
        engine.reset();
        engine = std::make_unique<eng::Engine>();
        content::registerScenes(*engine);
        bootGame(c.scene);
        const GameManager& game = *GameManager::instance;
        // The braces form a list of one element type, so every member named here must have the
        // same type; the others are checked one by one below.
        for (const auto* ref : {&game.horizontalRotator, &game.verticalRotator, &game.targetRotator, &game.verticalWheel,
                                &game.HorizontalWheel, &game.targetPoint, &game.gameoverCameraPoint,
                                &game.victoryCameraPoint, &game.oldVictoryCamera, &game.SpawnPoint,
                                &game.crosshairPosition, &game.cameraDefaultParent}) {
            EXPECT_TRUE(*ref);
        }
        EXPECT_TRUE(game.bombingPoint);
        EXPECT_TRUE(game.shipObject);
        EXPECT_TRUE(game.destroyedShipOriginal);
        EXPECT_TRUE(game.uiCam);
        // The paint is what tells the two scenes apart here; the rest of the loop asks the same of
        // both.
        EXPECT_EQ(game.mtrGun->shader, c.paint);
        ASSERT_EQ(game.goGuns.size(), 9u);
        ASSERT_EQ(game.txtSkins.size(), 9u);
        ASSERT_EQ(game.themes.size(), 9u);
        std::set<int> barrelCounts;
        for (const auto& gun : game.goGuns) {
            int barrels = 0;
            for (eng::Transform* part : gun->transform().children()) {
                // A barrel is known by its name's beginning, so a renamed part would drop out of
                // the count. Each one needs a "Muzzle" below it.
                if (part->gameObject().name().rfind("Barrel", 0) == 0) {
                    ++barrels;
                    EXPECT_NE(part->find("Muzzle"), nullptr);
                }
            }
            EXPECT_GT(barrels, 0);
            barrelCounts.insert(barrels);
        }
        // Nine guns must show at least five different barrel counts, so that they do not all look
        // alike.
        EXPECT_GE(barrelCounts.size(), 5u);
        // Four bytes a pixel: a 2 by 2 skin must hold 16.
        for (const auto& skin : game.txtSkins) EXPECT_EQ(skin->rgba.size(), static_cast<size_t>(skin->width * skin->height * 4));
        EXPECT_EQ(game.crosshairPosition->transform().parent()->gameObject().name(), "CrosshairHolder");
        // The two lists must stay equally long for an index into one to be valid in the other.
        EXPECT_TRUE(LoadManager::instance->enemyNames.size() == LoadManager::instance->enemyPlanes.size());
        EXPECT_EQ(LoadManager::instance->enemyNames.front(), content::enemy::kPlane);
        engine.reset();
    }
}

TEST_F(GameSceneFixture, EachGunTheShopSellsOutShootsTheStartingOneAndTheViewTurnsWithTheTurret) {
    bootGame(content::tuning::kGameScene);
    const GameManager& game = *GameManager::instance;
    // One round a shot; a gun whose rate is 0 takes the level's, as it does when first enabled.
    auto roundsPerSecond = [&](int slot) {
        const Gun* gun = game.goGuns[static_cast<size_t>(slot)]->getComponent<Gun>();
        const float rate = gun->overrideSpeed == 0.0f ? game.firePerSecond : gun->overrideSpeed;
        // The rate is shared among the gun's entries in guns: a rate of 12 with 3 of them counts
        // as 4.
        return rate / static_cast<float>(gun->guns.size());
    };
    // Slots 1 to 5 are each compared with slot 0, not with one another, so a later gun may be
    // slower than an earlier one.
    for (int slot = 1; slot <= 5; ++slot) {
        SCOPED_TRACE("gun " + std::to_string(slot));
        EXPECT_GT(roundsPerSecond(slot), roundsPerSecond(0));
    }
    const eng::Camera* camera = eng::Camera::main();
    ASSERT_NE(camera, nullptr);
    // As a descendant of the horizontal rotator, the camera takes over its rotation.
    EXPECT_TRUE(camera->transform().isChildOf(game.horizontalRotator->transform()));
}

TEST_F(GameSceneFixture, TheDumpCarriesTheProgressAndTheLevel) {
    // Before the boot there is no LoadManager, and the dump must write null for it instead of
    // reading through it.
    nlohmann::ordered_json before;
    content::dumpGameState(before);
    EXPECT_TRUE(before["LoadManager"].is_null());
    bootGame();
    // A new object, so that nothing from the first dump can stand in for a key the second one
    // fails to write.
    nlohmann::ordered_json state;
    content::dumpGameState(state);
    // levelCount is the player's progress, 0 for a new one, while levels is the length of the
    // list.
    EXPECT_EQ(state["LoadManager"]["levelCount"], 0);
    EXPECT_EQ(state["LoadManager"]["levels"], content::defaultLevels().size());
    EXPECT_EQ(state["LoadManager"]["unlockedGun"].size(), 9u);
    EXPECT_EQ(state["GameManager"]["currentLevel"]["levelType"], 2);
    EXPECT_EQ(state["GameManager"]["killed"].size(), 1u);
    EXPECT_EQ(state["GameManager"]["gameStarted"], false);
}

}  // namespace
