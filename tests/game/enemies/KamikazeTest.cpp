// The kamikaze's dive into the ship, and what its crash costs.
#include <gtest/gtest.h>

#include <vector>

#include "game/enemies/Kamikaze.h"
#include "tests/game/enemies/AircraftFixture.h"

namespace aircraft {
namespace {

// Spawns each plane with its start equal to its entry point, so the dive is measured from a known
// place. Crashes are then played out by real collision steps and read from the shared game state.
class KamikazeTest : public AircraftFixture {
protected:
    // `parts` hit parts side by side, so that several can touch the ship in one step.
    static eng::Template kamikaze(int parts) {
        // The loop starts at 1 because the first hit part comes with the kind. Each wing box is
        // 1.5 wide and set 1.5 further along, so the wings lie edge to edge.
        return kind<Kamikaze>("Kamikaze", 30.0f, [parts](Kamikaze& plane) {
            plane.money = 15;
            for (int i = 1; i < parts; ++i) {
                eng::GameObject* wing = eng::GameObject::create("Wing", &plane.transform());
                wing->transform().setLocalPosition({1.5f * static_cast<float>(i), 0.0f, 0.0f});
                wing->setLayer(eng::Layers::nameToLayer(content::battle::kEnemyLayer));
                wing->addComponent<eng::BoxCollider>(glm::vec3(1.5f, 1.0f, 3.0f));
                plane.hitParts.emplace_back(wing->addComponent<HitPart>());
            }
        });
    }
};

TEST_F(KamikazeTest, DivesToTheShipsHeightThenThroughTheBombingPoint) {
    const glm::vec3 entry = kBombingPoint + glm::vec3(-150.0f, 40.0f, 30.0f);
    auto* plane = spawn<Kamikaze>(kamikaze(1), entry, entry);
    const std::vector<glm::vec3> dive = plane->diveWaypoints();
    ASSERT_EQ(dive.size(), 3u);
    // 60 short of the ship along the line from the entry point, at the ship's height.
    const glm::vec3 low = entry + (kBombingPoint - entry) * ((glm::distance(entry, kBombingPoint) - 60.0f) / glm::distance(entry, kBombingPoint));
    // From an entry offset of (-150, 40, 30) the distance is about 158, so the point lies 98 along
    // the line, some 57 short in x and 11 in z. Its height is replaced by the bombing point's, so
    // the plane levels out before it strikes.
    EXPECT_LT(glm::distance(dive[0], glm::vec3(low.x, kBombingPoint.y, low.z)), 1e-3f);
    EXPECT_LT(glm::distance(dive[1], kBombingPoint), 1e-3f);
    EXPECT_LT(glm::distance(dive[2], kBombingPoint - glm::vec3(0.0f, 5.0f, 0.0f)), 1e-3f);
}

struct CrashCase {
    const char* name;
    int parts;
};

const CrashCase kCrashCases[] = {
    {"a one-part kamikaze", 1},
    {"three parts striking together still crash once", 3},
};

TEST_F(KamikazeTest, CrashCosts50HealthAndIsNoKillOfThePlayers) {
    for (const CrashCase& c : kCrashCases) {
        SCOPED_TRACE(c.name);
        // All cases share one game object, so the totals an earlier crash changed are put back
        // first.
        game->shipHealth = 100.0f;
        game->levelMoney = 0;
        game->killed.clear();
        auto died = [this] {
            int count = 0;
            for (const auto& record : sdk->analytics.records) count += record.name == "Enemy_Died" ? 1 : 0;
            return count;
        };
        // Analytics records pile up over the cases, so the report is checked as a difference from
        // this count.
        const int diedBefore = died();
        const glm::vec3 entry = kBombingPoint + glm::vec3(-120.0f, 20.0f, 0.0f);
        auto* plane = spawn<Kamikaze>(kamikaze(c.parts), entry, entry);
        eng::Ref<Kamikaze> watched(plane);
        startGame();
        ASSERT_TRUE(stepUntil([&] { return watched->isDead; }, 10.0));
        // One crash takes 100 to 50. If each of three parts charged for its own contact, the ship
        // would lose 150.
        EXPECT_FLOAT_EQ(game->shipHealth, 50.0f);
        EXPECT_TRUE(game->killed.empty()) << "not counted for the player";
        EXPECT_EQ(game->levelMoney, 15) << "its coins are paid all the same";
        EXPECT_FALSE(watched->gameObject().activeSelf());
        EXPECT_EQ(died(), diedBefore + 1) << "Enemy_Died is still reported";
        // More frames after the crash show that no later contact charges the ship again.
        stepSeconds(1.0);
        EXPECT_FLOAT_EQ(game->shipHealth, 50.0f);
        eng::destroy(&watched->gameObject());
        // The next case's plane has to be spawned before the game starts, as this one was.
        game->gameStarted = false;
        step();
    }
}

TEST_F(KamikazeTest, OneShotDownBeforeItArrivesCostsNothing) {
    const glm::vec3 entry = kBombingPoint + glm::vec3(-120.0f, 20.0f, 0.0f);
    auto* plane = spawn<Kamikaze>(kamikaze(1), entry, entry);
    eng::Ref<Kamikaze> watched(plane);
    startGame();
    stepSeconds(1.0);
    // The only part is emptied, so the plane dies by damage and not by contact; unlike a crash,
    // this is recorded as a kill.
    watched->hitParts.front()->PartHealth = 0.0f;
    step();
    ASSERT_TRUE(watched->isDead);
    ASSERT_EQ(game->killed.size(), 1u);
    EXPECT_EQ(game->killed.front().amount, 1);
    // Six seconds in all is longer than the roughly 4 s that 122 units take at a speed of 30, so a
    // dive still going on would have reached the ship.
    stepSeconds(5.0);
    EXPECT_FLOAT_EQ(game->shipHealth, 100.0f);
}

}  // namespace
}  // namespace aircraft
