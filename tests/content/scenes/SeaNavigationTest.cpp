// The boats' water in the game scene: baked where each level is played, on the first load and after
// a reload alike, and shaped so that a boat's agent brings it within 50 of the ship, in front of the gun.
#include <gtest/gtest.h>

#include <cmath>

#include "content/levels/EnemyTable.h"
#include "content/scenes/SeaNavigation.h"
#include "platform/nav/NavMesh.h"
#include "tests/game/enemies/SeaFixture.h"
#include "tests/game/flow/GameSceneFixture.h"

namespace {

class SeaWaterTest : public sea::SeaFixture {
protected:
    void SetUp() override {
        SeaFixture::SetUp();
        // As in the game: the ship heads for world -x, where the enemies come from.
        ship->transform().setEulerAngles({0.0f, 270.0f, 0.0f});
        const eng::Transform& at = ship->transform();
        ASSERT_TRUE(surface->bake(content::SeaNavigation::seaAhead(at.position(), at.forward())));
    }

    static const eng::Template& boatTemplate() {
        const content::EnemyTable& table = content::enemyTable();
        for (size_t i = 0; i < table.names.size(); ++i) {
            if (table.names[i] == content::enemy::kBoat) return table.planes[i];
        }
        static const eng::Template none;
        return none;
    }
};

TEST_F(SeaWaterTest, ABoatFromAnyBearingEndsWithinFiftyOfTheShipInFrontOfTheGun) {
    // The bearings the level cycles send enemies from, out to where a wave's fourth boat starts.
    struct Case {
        float degrees;
        float out;
    };
    const Case cases[] = {{105, 200}, {140, 340}, {180, 200}, {215, 620}, {250, 200}, {269, 480}};
    startGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const glm::vec3 dir(std::cos(glm::radians(c.degrees)), 0.0f, std::sin(glm::radians(c.degrees)));
        const glm::vec3 centre = kBombingPoint;
        auto* boat = spawn<EnemyBoat>(boatTemplate(), centre + dir * c.out + glm::vec3(0, 30, 0),
                                      centre + dir * 125.0f + glm::vec3(0, 30, 0));
        ASSERT_TRUE(stepUntil([boat] { return boat->arrived; }, 90.0));
        // It fires from there on, and its agent brings it to a stop a little further in.
        ASSERT_TRUE(stepUntil([boat] { return boat->agent->velocity() == glm::vec3(0.0f); }, 30.0));
        const glm::vec3 shipAt = ship->transform().position();
        const glm::vec3 at = boat->transform().position();
        EXPECT_LT(glm::distance(at, shipAt), 50.0f);
        EXPECT_EQ(logged("ship hit"), logged("Destination arrived")) << "steered in by its agent";
        // Within the camera's narrow view ahead: a few degrees off the ship's heading at most.
        const glm::vec3 ahead = ship->transform().forward();
        const glm::vec3 to = glm::normalize(glm::vec3(at.x - shipAt.x, 0.0f, at.z - shipAt.z));
        EXPECT_GT(glm::dot(ahead, to), std::cos(glm::radians(16.0f)));
        eng::destroy(&boat->gameObject());
        step();
    }
}

class SeaNavigationSceneTest : public test::GameSceneFixture {
protected:
    // Where the boats' water begins: just ahead of the ship, wherever the level put it.
    bool waterAheadOfTheShip() const {
        const eng::Transform& ship = GameManager::instance->shipObject->transform();
        const auto near = eng::NavMesh::samplePosition(ship.position(), 60.0f);
        if (!near) return false;
        const glm::vec3 d = *near - ship.position();
        return glm::dot(glm::normalize(glm::vec3(d.x, 0.0f, d.z)), ship.forward()) > 0.99f && std::abs(d.y) < 1e-3f;
    }
};

TEST_F(SeaNavigationSceneTest, TheWaterIsBakedWhereEachLevelIsPlayedBeforeItsBoatsComeIn) {
    bootGame();
    ASSERT_NE(eng::NavSurface::current(), nullptr);
    EXPECT_TRUE(eng::NavSurface::current()->baked());
    EXPECT_TRUE(waterAheadOfTheShip());

    // The next level is played further along the map, after the scene is loaded again.
    LoadManager::instance->levelCount = 25;
    LoadManager::instance->SaveGame();
    reload();
    ASSERT_TRUE(GameManager::instance->currentLevel);
    ASSERT_NE(eng::NavSurface::current(), nullptr);
    EXPECT_TRUE(waterAheadOfTheShip());
}

}  // namespace
