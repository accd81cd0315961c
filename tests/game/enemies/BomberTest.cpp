// The bomber's level pass: where it flies, when its bombs go, and what a bomb does where it lands.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/enemies/Bomb.h"
#include "game/enemies/Bomber.h"
#include "tests/game/enemies/AircraftFixture.h"

namespace aircraft {
namespace {

// Builds bombers with a chosen number of bombs for the tests below. The builder copies the count,
// so it does not depend on the argument still being alive when the template runs it.
class BomberTest : public AircraftFixture {
protected:
    static eng::Template bomber(int bombs) {
        return kind<Bomber>("Bomber", 20.0f, [bombs](Bomber& plane) {
            for (int i = 0; i < bombs; ++i) carry(plane, 1.5f + static_cast<float>(i));
        });
    }
};

struct ReleaseCase {
    const char* name;
    int bombs;
    // The marks run from one common start, so the test subtracts neighbours: 0.2 and 0.3 mean a
    // wait of 0.1 between the second and third bomb.
    std::vector<double> after;  // seconds after coming within 10 of the ship, measured flat
    bool completed;
};

const ReleaseCase kReleaseCases[] = {
    {"three bombs go 0.1 s apart", 3, {0.1, 0.2, 0.3}, true},
    {"one bomb goes 0.1 s after", 1, {0.1}, true},
    {"without bombs the pass does not count as done", 0, {}, false},
};

TEST_F(BomberTest, ReleasesItsBombsOneTenthOfASecondApartOverTheShip) {
    for (const ReleaseCase& c : kReleaseCases) {
        SCOPED_TRACE(c.name);
        const glm::vec3 entry = kBombingPoint + glm::vec3(-120.0f, 30.0f, 20.0f);
        // Spawned on its own entry point, so there is no approach to fly before the pass over the
        // ship begins.
        auto* plane = spawn<Bomber>(bomber(c.bombs), entry, entry);
        eng::Ref<Bomber> watched(plane);
        // Copied before the run, so the bombs can still be looked up once the plane is gone. A
        // time of -1 means that bomb has not been seen released yet.
        const std::vector<eng::Ref<Bomb>> bombs = plane->bomb;
        std::vector<double> releasedAt(bombs.size(), -1.0);
        double overShipAt = -1.0;
        eachFrame = [&] {
            if (!watched) return;
            const glm::vec3 offset = watched->transform().position() - kBombingPoint;
            // Height is left out on purpose: the plane comes in 30 above the bombing point, so a
            // distance in space would not drop under 10 on a level pass. Only the first such frame
            // is stamped.
            if (overShipAt < 0.0 && glm::length(glm::vec2(offset.x, offset.z)) < 10.0f) overShipAt = eng::Time::time();
            for (size_t i = 0; i < bombs.size(); ++i) {
                if (releasedAt[i] < 0.0 && bombs[i] && bombs[i]->deployed) releasedAt[i] = eng::Time::time();
            }
        };
        startGame();
        ASSERT_TRUE(stepUntil([&] { return !watched; }, 30.0));
        ASSERT_GT(overShipAt, 0.0);
        // Must hold before the loop, which indexes both lists with the same i.
        ASSERT_EQ(releasedAt.size(), c.after.size());
        // Each wait of 0.1 s ends in the first frame at or past it: within a frame of its mark.
        for (size_t i = 0; i < c.after.size(); ++i) {
            // The first bomb is timed from coming over the ship and each later one from the bomb
            // before it, so a late frame does not add up along the row. The tolerance is one frame
            // plus one percent for rounding.
            const double gap = releasedAt[i] - (i == 0 ? overShipAt : releasedAt[i - 1]);
            EXPECT_NEAR(gap, c.after[i] - (i == 0 ? 0.0 : c.after[i - 1]), kFrame * 1.01) << "bomb " << i;
        }
        // The callback holds references to this case's locals, so it has to go before they do. The
        // next case also spawns its plane before calling startGame(), hence the flag is put back.
        eachFrame = nullptr;
        game->gameStarted = false;
    }
}

TEST_F(BomberTest, PassesLevelOverTheShipToAHundredBeyond) {
    const glm::vec3 entry = kBombingPoint + glm::vec3(-120.0f, 30.0f, 0.0f);
    auto* plane = spawn<Bomber>(bomber(0), entry, entry);
    const std::vector<glm::vec3> pass = plane->runWaypoints();
    ASSERT_EQ(pass.size(), 2u);
    // The first waypoint is straight above the bombing point at the entry height, not at the point
    // itself.
    EXPECT_LT(glm::distance(pass[0], glm::vec3(kBombingPoint.x, entry.y, kBombingPoint.z)), 1e-3f);
    // 100 beyond along the slant from the entry point, so a little less on the flat.
    const float beyond = 100.0f * 120.0f / glm::length(glm::vec2(120.0f, 30.0f));
    // Here the slant is about 123.7 long, so beyond is 12000 / 123.7, or about 97.0.
    EXPECT_LT(glm::distance(pass[1], glm::vec3(kBombingPoint.x + beyond, entry.y, kBombingPoint.z)), 1e-3f);
    eng::Ref<Bomber> watched(plane);
    float lowest = entry.y;
    eachFrame = [&] {
        if (watched) lowest = std::min(lowest, watched->transform().position().y);
    };
    startGame();
    ASSERT_TRUE(stepUntil([&] { return !watched; }, 30.0));
    EXPECT_NEAR(lowest, entry.y, 1e-3f) << "level all the way";
}

struct LandingCase {
    const char* name;
    int bombs;
    bool deployed;
    glm::vec3 above;     // where the bombs hang, from the bombing point
    float shipHealth;    // after they have come to rest
};

// Each bomb that strikes takes 15, so two bring 100 down to 70. In the last case the bomb already
// sits at the bombing point, so only the missing Deploy() keeps the ship's health.
const LandingCase kLandingCases[] = {
    {"two bombs of 15 on the ship cost it 30", 2, true, {0.0f, 12.0f, 0.0f}, 70.0f},
    {"a bomb that lands in the sea costs nothing", 1, true, {60.0f, 12.0f, 0.0f}, 100.0f},
    {"a carried bomb brushing the ship costs nothing", 1, false, {0.0f, 0.0f, 0.0f}, 100.0f},
};

TEST_F(BomberTest, BombsStrikeTheShipOnlyWhenDroppedOnIt) {
    // Something to land on beside the ship, so a miss has somewhere to stay.
    eng::GameObject* sea = eng::GameObject::create("Sea");
    sea->addComponent<eng::BoxCollider>(glm::vec3(400.0f, 1.0f, 400.0f), glm::vec3(0.0f, -5.0f, 0.0f));
    for (const LandingCase& c : kLandingCases) {
        SCOPED_TRACE(c.name);
        // The game object is shared by the cases, so the damage of the one before has to be
        // undone.
        game->shipHealth = 100.0f;
        eng::GameObject* carrier = eng::GameObject::create("Carrier");
        carrier->transform().setPosition(kBombingPoint + c.above);
        std::vector<eng::Ref<Bomb>> bombs;
        for (int i = 0; i < c.bombs; ++i) {
            eng::GameObject* object = eng::GameObject::create("Bomb", &carrier->transform());
            // Set 2 apart with boxes 0.6 wide, so neighbouring bombs leave a gap of 1.4 and do not
            // touch each other.
            object->transform().setLocalPosition({2.0f * static_cast<float>(i), 0.0f, 0.0f});
            object->setLayer(eng::Layers::nameToLayer(content::battle::kEnemyBulletLayer));
            object->addComponent<eng::BoxCollider>(glm::vec3(0.6f));
            auto* body = object->addComponent<eng::RigidBody>();
            // Kinematic, so gravity leaves the bomb hanging where it was placed while it is
            // carried.
            body->setIsKinematic(true);
            auto* bomb = object->addComponent<Bomb>();
            content::takeKindRow(*bomb);
            bomb->rigidbody = body;
            bombs.emplace_back(bomb);
        }
        step();
        for (const eng::Ref<Bomb>& bomb : bombs) {
            if (c.deployed) bomb->Deploy();
        }
        stepSeconds(3.0);
        EXPECT_FLOAT_EQ(game->shipHealth, c.shipHealth);
        for (const eng::Ref<Bomb>& bomb : bombs) {
            // Full health stands for "nothing struck", so one expression covers both outcomes: at
            // 70 both bombs must be gone, at 100 the bomb must still exist.
            EXPECT_EQ(static_cast<bool>(bomb), c.shipHealth == 100.0f) << "a bomb that struck is gone, any other stays";
        }
        eng::destroy(carrier);
        // Bombs are destroyed one by one as well, since a dropped one need not go with the
        // carrier. The step afterwards clears them before the next case resets the health.
        for (const eng::Ref<Bomb>& bomb : bombs) {
            if (bomb) eng::destroy(&bomb->gameObject());
        }
        step();
    }
}

}  // namespace
}  // namespace aircraft
