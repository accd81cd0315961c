/*
 * Checks how a sea tower picks its place, fires and falls. On its first frame a tower draws a
 * random spot on an arc around the ship, and it draws again each frame while another tower's part
 * is in the way. Once placed, it lets go of its ground object, which from then on stands in the
 * scene by itself. Tests therefore read the ground's parent to tell whether a tower is placed, and
 * the fixture's log and shot records to follow its searches and its fire.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Rotation.h"
#include "platform/tween/Tweens.h"
#include "tests/game/enemies/SeaFixture.h"

namespace sea {
namespace {

class EnemyTowerTest : public SeaFixture {
protected:
    // The spawn position and entry point are only where the tower comes from: it replaces both
    // once it has found its spot, so tests compare against the ship and not against these values.
    EnemyTower* bringIn(const eng::Template& source, const glm::vec3& at = {-250.0f, 30.0f, 40.0f}) {
        return spawn<EnemyTower>(source, at, {-120.0f, 30.0f, 0.0f});
    }

    // The bearing of a point around the ship, in degrees from +x toward +z, 0..360.
    float bearingOf(const glm::vec3& p) const {
        const glm::vec3 d = p - ship->transform().position();
        // atan2 gives -180 to 180 and jumps in the middle of the tower's arc. Adding 360 to
        // negative results, so that -90 reads 270, makes the arc one unbroken range from 105 to
        // 249.
        float degrees = glm::degrees(std::atan2(d.z, d.x));
        return degrees < 0.0f ? degrees + 360.0f : degrees;
    }
};

TEST_F(EnemyTowerTest, StandsAtTheShipsHeightOnTheArcInFrontOfIt) {
    struct Case {
        const char* name;
        glm::vec3 shipAt;
        float distance;
    };
    const Case cases[] = {
        {"ship at the origin", {0.0f, 0.0f, 0.0f}, 100.0f},
        {"ship elsewhere, higher", {80.0f, 4.0f, -30.0f}, 60.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ship->transform().setPosition(c.shipAt);
        const eng::Template source = tower(c.distance);
        // The spot is drawn at random, so one tower would prove little; twelve draws for each ship
        // position test the range and the whole-degree rule.
        for (int i = 0; i < 12; ++i) {
            EnemyTower* t = bringIn(source);
            step();
            const glm::vec3 at = t->transform().position();
            EXPECT_NEAR(at.y, c.shipAt.y, 1e-4f);
            EXPECT_NEAR(horizontalDistance(at, c.shipAt), c.distance, 1e-3f);
            const float bearing = bearingOf(at);
            EXPECT_GE(bearing, 105.0f - 1e-3f);
            EXPECT_LE(bearing, 249.0f + 1e-3f);
            EXPECT_NEAR(bearing, std::round(bearing), 1e-2f) << "a whole angle";
            EXPECT_EQ(t->entryPoint, at);
            // The ground stays where it was put down.
            ASSERT_TRUE(t->ground);
            EXPECT_EQ(t->ground->transform().parent(), nullptr);
            EXPECT_EQ(t->ground->transform().position(), at);
            // The ground is no longer the tower's child, so destroying the tower does not remove
            // it and it needs a call of its own.
            eng::destroy(&t->gameObject());
            eng::destroy(t->ground.get());
            step();
        }
    }
}

TEST_F(EnemyTowerTest, ASpotAnotherTowerStandsOnIsTriedAgainNextFrame) {
    // A blocker stands over the whole arc but for a gap at 200..209 degrees.
    class Blocker : public EnemyPlane {};
    struct Case {
        const char* name;
        bool blockerIsTower;
        bool retries;
    };
    const Case cases[] = {
        {"another tower's part blocks the spot", true, true},
        {"another kind's part does not", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::GameObject* wall = eng::GameObject::create("Wall");
        // Both branches must have the same pointer type, hence the cast. The owner's class is the
        // one thing that differs between the rows, so it alone decides whether the stones block a
        // spot.
        EnemyPlane* owner = c.blockerIsTower ? static_cast<EnemyPlane*>(wall->addComponent<EnemyTower>())
                                             : wall->addComponent<Blocker>();
        // Only its kind matters: it never wakes, so it neither joins the battle nor looks for a spot.
        owner->setEnabled(false);
        const int enemyLayer = eng::Layers::nameToLayer(content::battle::kEnemyLayer);
        // Stones stand on even degrees past both ends of the arc, leaving out 198 to 210. The
        // nearest ones to the gap are at 196 and 212, so a spot close to the edge of the gap may
        // still be refused.
        for (int degrees = 100; degrees < 255; degrees += 2) {
            if (degrees >= 198 && degrees <= 211) continue;
            const float r = glm::radians(static_cast<float>(degrees));
            eng::GameObject* stone = eng::GameObject::create("Stone", &wall->transform());
            stone->setLayer(enemyLayer);
            stone->transform().setPosition(glm::vec3(std::cos(r), 0.0f, std::sin(r)) * 100.0f + glm::vec3(0, 4, 0));
            stone->addComponent<eng::BoxCollider>(glm::vec3(2.0f));
            HitPart* part = stone->addComponent<HitPart>();
            part->connected = owner;
        }
        eng::Random::seed(11);
        step();

        const int searches = logged("seraching");
        const int full = logged("place full");
        EnemyTower* t = bringIn(tower(100.0f));
        step();
        if (c.retries) {
            // One draw a frame until a clear one: a frame's search, then either full or placed.
            ASSERT_GT(logged("place full"), full) << "the seed lands on a blocked spot first";
            // The ground losing its parent is the sign that a spot was found. About 10 of the
            // arc's 145 whole degrees are clear, so a draw succeeds roughly one time in 14, and
            // 600 frames are ample.
            for (int frame = 0; frame < 600 && t->ground->transform().parent(); ++frame) {
                const int before = logged("seraching");
                step();
                EXPECT_EQ(logged("seraching"), before + 1);
            }
            const float bearing = bearingOf(t->transform().position());
            EXPECT_GE(bearing, 198.0f);
            EXPECT_LE(bearing, 211.0f);
        } else {
            EXPECT_EQ(logged("seraching"), searches + 1);
            EXPECT_EQ(logged("place full"), full);
        }
        EXPECT_EQ(t->ground->transform().parent(), nullptr);
        eng::destroy(wall);
        eng::destroy(&t->gameObject());
        step();
    }
}

TEST_F(EnemyTowerTest, FiresInSpellsFromTheFirstStepOfTheGame) {
    // Ten shots a second; a spell of 0.04 takes three frame times off: three shots (two before the
    // first pause), then the pause.
    struct Case {
        const char* name;
        float waitTime;
        // A pause of 1 s adds to the 0.1 s between shots, giving 1.1. The 2.5 frames on top allow
        // for waits that end only on a frame boundary.
        double longestGap;  // seconds between two shots, at most
        double pauseGap;    // the gap across a pause, at least
    };
    const Case cases[] = {
        {"a pause between spells", 1.0f, 1.1 + 2.5 * kFrame, 1.1 - 1e-3},
        {"a pause of no time fires on", 0.0f, 0.1 + 2.5 * kFrame, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->gameStarted = false;
        shots.clear();
        EnemyTower* t = bringIn(tower(100.0f, 0.04f, c.waitTime, 10.0f));
        step(10);
        EXPECT_TRUE(shots.empty()) << "holds its fire until the game starts";

        startGame();
        step();
        const double started = eng::Time::time();
        ASSERT_EQ(shots.size(), 1u) << "the first volley comes without a wait";
        EXPECT_DOUBLE_EQ(shots.front().time, started);

        stepSeconds(5.0);
        ASSERT_GE(shots.size(), 6u);
        double longest = 0.0;
        int pauses = 0;
        for (size_t i = 1; i < shots.size(); ++i) {
            const double gap = shots[i].time - shots[i - 1].time;
            longest = std::max(longest, gap);
            if (gap > 0.5) ++pauses;
        }
        EXPECT_LE(longest, c.longestGap);
        if (c.pauseGap > 0.0) {
            EXPECT_GE(longest, c.pauseGap);
            // The first spell gives two shots before its pause and later ones three, so pauses
            // follow shots 2, 5, 8 and 11. With 11 shots the formula gives 4, but the last pause
            // has no shot after it and is not seen as a gap; hence the tolerance of 1.
            EXPECT_NEAR(pauses, (static_cast<int>(shots.size()) + 1) / 3, 1);
        }
        // Aimed straight at the ship from the gun's mouth, the turret turned toward it.
        const eng::Transform& point = t->guns.front().gunPoint->transform();
        glm::vec3 level = ship->transform().position() - t->transform().position();
        level.y = 0.0f;
        EXPECT_LT(eng::Rotation::angle(point.parent()->rotation(), eng::Rotation::lookRotation(level)), 0.1f);
        eng::destroy(&t->gameObject());
        step();
    }
}

// The death runs in order: the ground sinks by 10 while it shakes, and then shrinks to nothing. A
// tower removed because the level was lost must set off none of this.
TEST_F(EnemyTowerTest, ItsGroundSinksShakesAndShrinksOnlyWhenItDies) {
    struct Case {
        const char* name;
        bool killed;
    };
    const Case cases[] = {
        {"shot down", true},
        {"taken away when the level is lost", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->gameOver = false;
        EnemyTower* t = bringIn(tower());
        step();
        eng::GameObject* ground = t->ground.get();
        const glm::vec3 stood = ground->transform().position();
        const glm::quat turned = ground->transform().rotation();

        if (c.killed) {
            t->hitParts.front()->PartHealth = 0.0f;
        } else {
            game->gameOver = true;
        }
        step();
        bool shook = false;
        // The shake fades, so the rotation is sampled in every frame; a single look at the end
        // would miss it.
        for (double until = eng::Time::time() + 1.9; eng::Time::time() < until;) {
            step();
            shook = shook || eng::Rotation::angle(ground->transform().rotation(), turned) > 1.0f;
        }
        if (!c.killed) {
            // Nearly 4 s have now passed, longer than the whole sinking and shrinking takes, so a
            // late start would show as well.
            stepSeconds(2.0);
            EXPECT_EQ(ground->transform().position(), stood);
            EXPECT_EQ(ground->transform().localScale(), glm::vec3(1.0f));
            EXPECT_FALSE(shook);
            continue;
        }
        EXPECT_TRUE(t->isDead);
        EXPECT_TRUE(shook);
        stepSeconds(0.2);
        EXPECT_NEAR(ground->transform().position().y, stood.y - 10.0f, 1e-3f);
        EXPECT_LT(eng::Rotation::angle(ground->transform().rotation(), turned), 1e-2f) << "the shake fades out";
        EXPECT_GT(ground->transform().localScale().x, 0.5f) << "the shrink follows the sinking";
        stepSeconds(1.1);
        EXPECT_EQ(ground->transform().localScale(), glm::vec3(0.0f));
        EXPECT_TRUE(ground->activeInHierarchy()) << "it stays in the scene at scale zero";
    }
}

}  // namespace
}  // namespace sea
