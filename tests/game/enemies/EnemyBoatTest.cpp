/*
 * Brings enemy boats in over a baked sea with an island and follows them from spawn to their first
 * volley. A boat is first put down on the water, then sails to its entry point, and from there
 * closes on the ship, steered by its agent or on a straight run; it fires only after that. The
 * tests take these stages in order, and most run tables of cases on one engine. Logs, shots and
 * boats outlive a case, so each loop clears them or counts from where it began.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/weapon/Bullet.h"
#include "platform/core/Rotation.h"
#include "tests/game/enemies/SeaFixture.h"

namespace sea {
namespace {

class EnemyBoatTest : public SeaFixture {
protected:
    EnemyBoat* bringIn(const glm::vec3& at, const glm::vec3& entry) {
        return spawn<EnemyBoat>(boat(), at, entry);
    }

    // How far a point lies from the segment a-b, across the water.
    static float offLine(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
        // Projects the point on the segment and clamps to its ends. With a at (0, 0), b at (10, 0)
        // and p at (12, 3), t is 1.2 cut to 1 and the result is about 3.6. The ends must differ
        // across the water, or the division is by zero.
        const glm::vec2 pa(p.x - a.x, p.z - a.z);
        const glm::vec2 ba(b.x - a.x, b.z - a.z);
        const float t = glm::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
        return glm::length(pa - ba * t);
    }

    // Removes the boats of one case. The step lets the removal take effect, so the next case
    // starts with none on the sea.
    void clearBoats() {
        for (const auto& o : engine->objects()) {
            if (o->getComponent<EnemyBoat>()) eng::destroy(o.get());
        }
        step();
    }
};

TEST_F(EnemyBoatTest, ComesDownToTheShipsHeightAndOntoTheSeaWithinAHundred) {
    struct Case {
        const char* name;
        float shipHeight;
        glm::vec3 spawnAt;
        glm::vec3 entry;
        // Where it should stand, and its entry point: exact, or (snapped) just off the island.
        std::optional<glm::vec3> standsAt;
        // Left empty where the exact spot depends on how the point is moved off the island; the
        // test then checks only that it is clear of the island and at sea level.
        std::optional<glm::vec3> entryAt;
    };
    // The sea ends at x -300. A start at -360 is 60 off and is drawn in to the edge less the
    // boat's radius; one at -450 is 150 off, too far, and only takes the ship's height of 5.
    const Case cases[] = {
        {"high over open water", 0.0f, {-250, 40, 60}, {-100, 40, 0}, glm::vec3(-250, 0, 60), glm::vec3(-100, 0, 0)},
        {"over the island: onto the water beside it", 0.0f, {-150, 40, 0}, {-150, 25, 10}, std::nullopt, std::nullopt},
        {"off the sea, within a hundred of it", 0.0f, {-360, 40, 0}, {-100, 40, 0}, glm::vec3(-300 + kBoatRadius, 0, 0),
         glm::vec3(-100, 0, 0)},
        {"far off the sea: stays at the ship's height", 5.0f, {-450, 40, 0}, {0, 30, 480}, glm::vec3(-450, 5, 0),
         glm::vec3(0, 5, 480)},
    };
    bakeSea();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ship->transform().setPosition({0.0f, c.shipHeight, 0.0f});
        EnemyBoat* b = bringIn(c.spawnAt, c.entry);
        step();
        const glm::vec3 at = b->transform().position();
        if (c.standsAt) {
            // On the surface to within a cell of where its edge is kept clear.
            EXPECT_NEAR(glm::distance(at, *c.standsAt), 0.0f, 2.0f) << at.x << ", " << at.y << ", " << at.z;
        } else {
            EXPECT_FALSE(inIsland(at));
            EXPECT_EQ(at.y, 0.0f);
            // Moved beside the island, not to some distant part of the sea.
            EXPECT_LT(horizontalDistance(at, c.spawnAt), 30.0f);
        }
        if (c.entryAt) {
            EXPECT_NEAR(glm::distance(b->entryPoint, *c.entryAt), 0.0f, 2.0f);
        } else {
            EXPECT_FALSE(inIsland(b->entryPoint));
            EXPECT_EQ(b->entryPoint.y, 0.0f);
        }
        ASSERT_TRUE(b->agent);
        EXPECT_FALSE(b->agent->enabled()) << "the agent waits for the final approach";
        clearBoats();
    }
}

// Tells the two ways of travel apart by how far the boat strays from the straight line between
// start and entry point: under 0.05 for a straight run, over 10 for a way round the island.
TEST_F(EnemyBoatTest, SailsRoundWhatItsRouteGoesRoundAndStraightWhenThereIsNoFullRoute) {
    struct Case {
        const char* name;
        glm::vec3 spawnAt;
        glm::vec3 entry;
        bool straight;
    };
    const Case cases[] = {
        {"a full route round the island", {-250, 30, 10}, {-60, 30, 0}, false},
        {"an entry point off the sea: a partial route", {-100, 30, 200}, {-100, 30, 480}, true},
        {"a start off the sea: no route at all", {-450, 30, 0}, {-100, 30, 0}, true},
    };
    bakeSea();
    startGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyBoat* b = bringIn(c.spawnAt, c.entry);
        step();
        // Read after the first step, when the boat has been put on the water and its entry point
        // adjusted; the values in the table are no longer the ones it sails by.
        const glm::vec3 from = b->transform().position();
        const glm::vec3 to = b->entryPoint;
        float farthestOff = 0.0f;
        bool crossedIsland = false;
        // The checks sit inside the condition so that they run on every frame of the trip, not
        // just at its end.
        ASSERT_TRUE(stepUntil([&] {
            const glm::vec3 p = b->transform().position();
            farthestOff = std::max(farthestOff, offLine(p, from, to));
            crossedIsland = crossedIsland || inIsland(p);
            EXPECT_TRUE(shots.empty()) << "no fire on the way";
            return horizontalDistance(p, to) < 1e-3f;
        }, 60.0));
        EXPECT_TRUE(b->passedEntry);
        if (c.straight) {
            EXPECT_LT(farthestOff, 0.05f);
        } else {
            EXPECT_GT(farthestOff, 10.0f);
            EXPECT_FALSE(crossedIsland);
        }
        clearBoats();
        shots.clear();
    }
}

// Covers both final approaches. A steered boat stops somewhere inside 50 of the ship, while the
// straight run ends at 50 exactly, measured flat.
TEST_F(EnemyBoatTest, ClosesToWithinFiftyOfTheShipAndOnlyThenFires) {
    struct Case {
        const char* name;
        glm::vec2 seaCentre;
        glm::vec3 spawnAt;
        glm::vec3 entry;
        bool steered;  // by its agent; else the straight run that stops 50 short
    };
    const Case cases[] = {
        {"its agent steers it in", {0, 0}, {-250, 30, 60}, {-100, 30, 20}, true},
        {"no sea near the ship", {-500, 0}, {-600, 30, 40}, {-300, 30, 20}, false},
        {"it ends its route off the sea", {0, 0}, {-100, 30, 200}, {-100, 30, 480}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Baked anew for each case, as the centre of the sea differs between them.
        bakeSea(c.seaCentre);
        game->gameStarted = true;
        shots.clear();
        // The log keeps growing over the cases, so the counts before this boat are noted and only
        // the difference is checked.
        const int hits = logged("ship hit");
        const int arrivals = logged("Destination arrived");
        EnemyBoat* b = bringIn(c.spawnAt, c.entry);
        // Lets each recorded shot carry whether its boat was still under way. It holds a raw
        // pointer to the boat, so it is emptied before clearBoats() destroys that boat.
        firerMoving = [b] { return !b->arrived; };
        // At the end of its route, the final approach begins.
        ASSERT_TRUE(stepUntil([b] { return horizontalDistance(b->transform().position(), b->entryPoint) < 1e-3f; }, 60.0));
        step();
        // The line appears once for a boat that its agent can steer to the ship and not at all for
        // the straight run, so it shows which approach was chosen, as does the agent's path.
        EXPECT_EQ(logged("ship hit"), hits + (c.steered ? 1 : 0));
        EXPECT_EQ(b->agent->hasPath(), c.steered);

        ASSERT_TRUE(stepUntil([b] { return b->arrived; }, 60.0));
        const glm::vec3 shipAt = ship->transform().position();
        if (c.steered) {
            EXPECT_LT(glm::distance(b->transform().position(), shipAt), 50.0f);
            EXPECT_EQ(logged("Destination arrived"), arrivals + 1);
        } else {
            EXPECT_NEAR(horizontalDistance(b->transform().position(), shipAt), 50.0f, 1e-2f);
        }
        // Gives the boat time to fire, and the straight runner time to drift if it did not hold
        // its place.
        stepSeconds(3.0);
        if (!c.steered) {
            EXPECT_NEAR(horizontalDistance(b->transform().position(), shipAt), 50.0f, 1e-2f) << "it holds there";
        }
        // Without a shot the loop below would have nothing to check and would pass.
        ASSERT_FALSE(shots.empty());
        for (const aircraft::Shot& shot : shots) EXPECT_FALSE(shot.firerMoving) << "fired before it arrived";
        firerMoving = {};
        clearBoats();
    }
}

TEST_F(EnemyBoatTest, EveryRoundOfAVolleyFliesParallelFromItsOwnGun) {
    bakeSea();
    startGame();
    EnemyBoat* b = bringIn({-250, 30, 60}, {-100, 30, 20});
    // Stops on the first frame with a shot on record, while the rounds of that volley are still at
    // their guns.
    ASSERT_TRUE(stepUntil([this, b] { return b->arrived && !shots.empty(); }, 60.0));

    std::vector<Bullet*> volley;
    eng::Transform* rounds = pool->transform().find("Bullet Pool");
    for (eng::Transform* round : rounds->children()) {
        Bullet* bullet = round->gameObject().getComponent<Bullet>();
        // A round still exactly where it started belongs to the volley just fired; any that has
        // flown on is passed over.
        if (round->gameObject().activeSelf() && bullet->startpos == round->position()) volley.push_back(bullet);
    }
    ASSERT_EQ(volley.size(), 2u);
    const glm::vec3 aim = ship->transform().position() - glm::vec3(0.0f, 3.0f, 0.0f);
    // The heading is taken from the boat's own position and shared by both rounds. Aimed from each
    // gun instead, they would converge on the point 3 below the ship's position.
    const glm::vec3 heading = glm::normalize(aim - b->transform().position());
    for (size_t i = 0; i < volley.size(); ++i) {
        EXPECT_LT(glm::distance(volley[i]->transform().forward(), heading), 1e-4f);
        const glm::vec3 from = b->guns[i].gunPoint->transform().position();
        // Searches all rounds for each gun, since the order of copies in the pool need not follow
        // the order of the guns.
        EXPECT_TRUE(std::any_of(volley.begin(), volley.end(), [&](const Bullet* round) {
            return glm::distance(round->transform().position(), from) < 1e-3f;
        })) << "a round leaves gun " << i;
        EXPECT_TRUE(volley[i]->isEnemy);
    }
    // The turrets follow the ship from the boat's own position, so they stay parallel too.
    glm::vec3 level = ship->transform().position() - b->transform().position();
    // Flattened because the turrets are expected to turn about the upright axis only, without
    // tilting toward the ship.
    level.y = 0.0f;
    for (const EnemyPlane::Guns& gun : b->guns) {
        EXPECT_LT(eng::Rotation::angle(gun.gunPoint->transform().parent()->rotation(), eng::Rotation::lookRotation(level)),
                  0.1f);
    }
}

}  // namespace
}  // namespace sea
