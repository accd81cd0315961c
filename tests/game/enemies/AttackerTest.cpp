// The fighter's run: the waypoints it builds, the path it flies through them, where its guns fire,
// the bomb it drops over the ship and the escape when the level is lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/enemies/Attacker.h"
#include "tests/game/enemies/AircraftFixture.h"

namespace aircraft {
namespace {

// Fighters reach a test in two ways. `atEntry` puts one straight at its entry point with the game
// not started, enough to read its waypoints; the flight tests go through `spawn`, which calls
// `Init`, and then `startGame`.
class AttackerTest : public AircraftFixture {
protected:
    // Every fighter flies at 30 units a second, and the distances and time limits below rest on
    // that. A `fireRate` of 0 adds no gun at all, and bomb number i hangs 1.5 + i units under the
    // plane, so two hang at 1.5 and 2.5.
    static eng::Template fighter(bool turnBack, int bombs = 0, float fireRate = 0.0f) {
        return kind<Attacker>("Fighter", 30.0f, [turnBack, bombs, fireRate](Attacker& plane) {
            plane.turnBack = turnBack;
            if (fireRate > 0.0f) armed(plane, fireRate);
            for (int i = 0; i < bombs; ++i) carry(plane, 1.5f + static_cast<float>(i));
        });
    }

    // A fighter already at its entry point, turned toward the ship as it is before its first frame.
    Attacker* atEntry(bool turnBack, const glm::vec3& entry) {
        auto* plane = fighter(turnBack).instantiate(entry, glm::quat(1.0f, 0.0f, 0.0f, 0.0f))->getComponent<Attacker>();
        // The entry point has to be set before the step, since that step is the fighter's first
        // frame.
        plane->entryPoint = entry;
        step();
        return plane;
    }
};

void expectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance, const char* what) {
    EXPECT_LT(glm::distance(actual, expected), tolerance)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") expected (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

// The bombing point is at height 3, so a y of 25 here is a world height of 28.
struct WaypointCase {
    const char* name;
    bool turnBack;
    glm::vec3 entry;                  // relative to the bombing point
    std::vector<glm::vec3> expected;  // relative to the bombing point
};

// Heights are 25 above the bombing point on both sides of the pass; the far point is 100 beyond B
// along the line from the dive's end, which puts it 100 x 60 / 65 = 92.3 beyond horizontally.
const float kBeyond = 100.0f * 60.0f / 65.0f;

// A straight run has three points; turning back adds one in front, 50 from the entry toward the
// ship, and two at the end. The fifth point lies midway between the far point and the entry in x
// and height, (92.3 - 200) / 2 = -53.8 and 12.5 in the last case, while its z is the entry's z
// moved by 200: -200 + 200 = 0 in the third case, 0 - 200 = -200 in the fourth.
const WaypointCase kWaypointCases[] = {
    {"an entry 200 out at the ship's height dives to 60 short and flies on 92.3 beyond",
     false, {-200.0f, 0.0f, 0.0f}, {{-60.0f, 25.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {kBeyond, 25.0f, 0.0f}}},
    {"an entry within 60 dives from straight above its start",
     false, {-40.0f, 10.0f, 0.0f}, {{-40.0f, 25.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {100.0f * 40.0f / std::sqrt(40.0f * 40.0f + 625.0f), 25.0f, 0.0f}}},
    {"a turn-back run from x exactly 0 swings out toward +z",
     true, {0.0f, 0.0f, -200.0f}, {{0.0f, 0.0f, -150.0f}, {0.0f, 25.0f, -60.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 25.0f, kBeyond},
                                   {0.0f, 12.5f, 0.0f}, {0.0f, 0.0f, -200.0f}}},
    {"a turn-back run from negative x swings out toward -z",
     true, {-200.0f, 0.0f, 0.0f}, {{-150.0f, 0.0f, 0.0f}, {-60.0f, 25.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {kBeyond, 25.0f, 0.0f},
                                   {(kBeyond - 200.0f) * 0.5f, 12.5f, -200.0f}, {-200.0f, 0.0f, 0.0f}}},
};

TEST_F(AttackerTest, BuildsItsRunAroundTheBombingPoint) {
    for (const WaypointCase& c : kWaypointCases) {
        SCOPED_TRACE(c.name);
        Attacker* plane = atEntry(c.turnBack, kBombingPoint + c.entry);
        const std::vector<glm::vec3> waypoints = plane->runWaypoints();
        // The counts must agree before the loop, which indexes both lists with one counter.
        ASSERT_EQ(waypoints.size(), c.expected.size());
        for (size_t i = 0; i < waypoints.size(); ++i) expectNear(waypoints[i] - kBombingPoint, c.expected[i], 0.05f, "waypoint");
        eng::destroy(&plane->gameObject());
        step();
    }
}

struct FlightCase {
    const char* name;
    bool turnBack;
};

const FlightCase kFlightCases[] = {
    {"flying on", false},
    {"turning back", true},
};

TEST_F(AttackerTest, FliesThroughEveryWaypointAndVanishesAtTheEnd) {
    for (const FlightCase& c : kFlightCases) {
        SCOPED_TRACE(c.name);
        const glm::vec3 entry = kBombingPoint + glm::vec3(-200.0f, 0.0f, 0.0f);
        // It starts 30 units behind its entry point, one second of flight, so the 3 s limit below
        // leaves room.
        auto* plane = spawn<Attacker>(fighter(c.turnBack), entry - glm::vec3(30.0f, 0.0f, 0.0f), entry);
        eng::Ref<Attacker> watched(plane);
        startGame();
        // The run is laid out in the frame the approach ends, from where the fighter is and how it faces.
        ASSERT_TRUE(stepUntil([&] { return glm::distance(watched->transform().position(), entry) < 0.01f; }, 3.0));
        // Kept as a copy, because the plane is gone by the time the distances are checked.
        const std::vector<glm::vec3> waypoints = watched->runWaypoints();
        std::vector<float> closest(waypoints.size(), 1e9f);
        eachFrame = [&] {
            // The callback also runs after the frame in which the plane vanishes, hence the check
            // on `watched`. Frames where it is already shrinking do not count as passing a
            // waypoint.
            if (!watched || watched->transform().localScale().x < 1.0f) return;
            for (size_t i = 0; i < waypoints.size(); ++i) {
                closest[i] = std::min(closest[i], glm::distance(watched->transform().position(), waypoints[i]));
            }
        };
        // At 30 a second the plane moves half a unit a frame: it passes within a quarter of each point.
        ASSERT_TRUE(stepUntil([&] { return !watched; }, 40.0));
        for (size_t i = 0; i < waypoints.size(); ++i) EXPECT_LT(closest[i], 0.3f) << "waypoint " << i;
        // The callback holds references to this pass's locals, so it must go before they do.
        eachFrame = nullptr;
        game->gameStarted = false;
    }
}

TEST_F(AttackerTest, FiresOnlyBetween40And100FromTheShip) {
    const glm::vec3 entry = kBombingPoint + glm::vec3(-200.0f, 0.0f, 0.0f);
    auto* plane = spawn<Attacker>(fighter(false, 0, 4.0f), entry, entry);
    eng::Ref<Attacker> watched(plane);
    // Negative until the plane is first seen within 1 unit of the bombing point; that moment
    // splits the shots into inbound and outbound.
    double passTime = -1.0;
    eachFrame = [&] {
        if (watched && passTime < 0.0 && distanceToBombingPoint(*watched) < 1.0f) passTime = eng::Time::time();
    };
    startGame();
    ASSERT_TRUE(stepUntil([&] { return !watched; }, 20.0));
    ASSERT_GT(passTime, 0.0);

    int inbound = 0;
    int outbound = 0;
    for (const Shot& shot : shots) {
        // The gun sits at the plane's centre, so the place where a round appears tells how far out
        // the plane was.
        const float d = glm::distance(shot.position, kBombingPoint);
        EXPECT_GT(d, 40.0f);
        EXPECT_LT(d, 100.0f);
        (shot.time < passTime ? inbound : outbound) += 1;
    }
    // Inbound it flies 60 units of its dive inside the band (2 s at 30), outbound about 55.
    EXPECT_GE(inbound, 6);
    // At 4 volleys a second, 2 s inbound gives about 8 and 55 / 30 = 1.8 s outbound about 7; both
    // limits leave a margin of two.
    EXPECT_GE(outbound, 5);
    // One gun means one shot a volley, so neighbouring entries must be at least 0.25 s apart, less
    // a hair for rounding.
    for (size_t i = 1; i < shots.size(); ++i) {
        EXPECT_GE(shots[i].time - shots[i - 1].time, 1.0 / 4.0 - 1e-6) << "a volley every 1 / fireRate at most";
    }
}

struct BombCase {
    const char* name;
    int bombs;
    int released;
    bool completed;
};

const BombCase kBombCases[] = {
    {"one bomb goes over the ship", 1, 1, true},
    {"of two, only the first goes on one pass", 2, 1, true},
    {"without bombs the run does not count as done", 0, 0, false},
};

TEST_F(AttackerTest, DropsItsFirstBombOverTheShip) {
    for (const BombCase& c : kBombCases) {
        SCOPED_TRACE(c.name);
        const glm::vec3 entry = kBombingPoint + glm::vec3(-150.0f, 0.0f, 0.0f);
        auto* plane = spawn<Attacker>(fighter(false, c.bombs), entry, entry);
        eng::Ref<Attacker> watched(plane);
        // Copied so that the bombs can still be followed whatever the plane does with its own
        // list.
        std::vector<eng::Ref<Bomb>> bombs = plane->bomb;
        float releasedAt = -1.0f;
        eachFrame = [&] {
            // Only the first frame that shows the bomb deployed is recorded.
            if (watched && releasedAt < 0.0f && !bombs.empty() && bombs.front() && bombs.front()->deployed) {
                releasedAt = distanceToBombingPoint(*watched);
            }
        };
        startGame();
        // With bombs this stops as soon as the run counts as done, while a second bomb still hangs
        // there to be counted as unreleased. Without bombs it should end only when the plane is
        // gone; a run wrongly marked done would stop it early and fail the comparison below.
        ASSERT_TRUE(stepUntil([&] { return !watched || watched->completed; }, 20.0));
        if (watched) {
            EXPECT_EQ(watched->completed, c.completed);
        }
        int released = 0;
        // A bomb that no longer exists counts as released, since it may already have gone off.
        for (const eng::Ref<Bomb>& bomb : bombs) released += (!bomb || bomb->deployed) ? 1 : 0;
        EXPECT_EQ(released, c.released);
        if (c.released > 0) {
            EXPECT_LT(releasedAt, 5.0f);
        }
        eachFrame = nullptr;
        ASSERT_TRUE(stepUntil([&] { return !watched; }, 20.0));
        game->gameStarted = false;
    }
}

TEST_F(AttackerTest, ClimbsAwayAndShrinksWhenTheLevelIsLost) {
    const glm::vec3 entry = kBombingPoint + glm::vec3(-150.0f, 0.0f, 0.0f);
    auto* plane = spawn<Attacker>(fighter(false, 1), entry, entry);
    eng::Ref<Attacker> watched(plane);
    startGame();
    // Two seconds cover about 60 units from 150 out, so the fighter is still well short of the
    // ship and its bomb is aboard.
    stepSeconds(2.0);
    ASSERT_TRUE(watched);
    const glm::vec3 from = watched->transform().position();
    game->gameOver = true;
    // Three frames are 0.05 s, short enough to catch the plane before its 0.4 s of shrinking is
    // over.
    step(3);
    ASSERT_TRUE(watched);
    EXPECT_GT(watched->transform().position().y, from.y) << "it pulls up";
    EXPECT_FALSE(watched->bomb.front()->deployed) << "no bomb once the level is lost";
    // The plane leaves the manager's list at once, while its object is still climbing away.
    EXPECT_TRUE(game->planes.empty());
    stepSeconds(0.5);
    EXPECT_FALSE(watched) << "shrunk away in 0.4 s";
}

}  // namespace
}  // namespace aircraft
