/*
 * Follows a pooled bullet through its life: launch from a template's settings, flight, burst on a
 * contact or at the end of its range, and reuse. Some tests let the engine fly the bullet into a
 * collider, while others hand it a contact directly, so that the effect of a hit can be checked
 * alone. Results are read from the shared game state, the recorded analytics events and haptics,
 * and the number of active copies in the pool. A bullet that has burst is switched off rather than
 * destroyed, so its active state tells whether it is still flying.
 */
#include <gtest/gtest.h>

#include "platform/core/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "tests/game/enemies/CombatFixture.h"

namespace {

class BulletTest : public test::CombatFixture {
protected:
    Bullet* fire(const eng::Template& settings, glm::vec3 at = {0, 0, 0}, glm::quat rotation = {1, 0, 0, 0}) {
        return Bullet::fire(*settings.prototypeComponent<Bullet>(), at, rotation);
    }
    eng::GameObject* target(const char* name, const char* tag = "Untagged") {
        eng::GameObject* go = eng::GameObject::create(name);
        go->setTag(tag);
        return go;
    }
    // Delivers a contact without any physics. Only the struck object is filled in; the rest of the
    // collision keeps its defaults.
    static void strike(Bullet& bullet, eng::GameObject& struck) {
        eng::Collision contact;
        contact.gameObject = &struck;
        eng::dispatchCollision(bullet, contact);
    }

    // After the name come damage, speed, range and whether the bullet is an enemy's. The player's
    // range of 1000 does not survive activation, which is what several tests below rely on.
    const eng::Template enemyBullet = test::bulletTemplate("EnemyBullet", 15.0f, 60.0f, 400.0f, true);
    const eng::Template playerBullet = test::bulletTemplate("PlayerBullet", 4.0f, 200.0f, 1000.0f, false);
};

TEST_F(BulletTest, ActivationSetsTheSideAndAPlayersRangeComesFromTheTargetingRange) {
    game->shotRange = 300.0f;
    Bullet* mine = fire(playerBullet, {1, 2, 3});
    // A targeting range of 300 gives 350, in place of the template's 1000. The enemy's bullet
    // below keeps the 400 it was given.
    EXPECT_FLOAT_EQ(mine->explosionRange, 350.0f);
    EXPECT_EQ(mine->gameObject().layer(), eng::Layers::nameToLayer("Bullet"));
    EXPECT_EQ(mine->startpos, glm::vec3(1, 2, 3));
    // In flight the body is moved by physics with continuous detection; switching the bullet off
    // reverses both, as the reuse test checks.
    EXPECT_FALSE(mine->rigidbody->isKinematic());
    EXPECT_EQ(mine->rigidbody->collisionDetectionMode(), eng::CollisionDetectionMode::ContinuousDynamic);
    Bullet* theirs = fire(enemyBullet);
    EXPECT_FLOAT_EQ(theirs->explosionRange, 400.0f);
    EXPECT_EQ(theirs->gameObject().layer(), eng::Layers::nameToLayer("EnemyBullet"));
}

TEST_F(BulletTest, BurstsOnceItHasFlownItsRange) {
    struct Case {
        const char* name;
        const eng::Template* settings;
        float flown;
        bool bursts;
    };
    const Case cases[] = {
        {"a player's bullet short of 350", &playerBullet, 349.0f, false},
        {"a player's bullet past 350, whatever its template says", &playerBullet, 351.0f, true},
        {"an enemy's bullet keeps its own range", &enemyBullet, 399.0f, false},
        {"an enemy's bullet past its range", &enemyBullet, 401.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bullet* bullet = fire(*c.settings, {0, 10, 0});
        // Counted as a difference, so that a puff left active by an earlier case does not matter.
        const int puffs = activeCopies("Bullet_Explosion");
        // Placed straight at the distance to be tested, measured from the start at z = 0, so that
        // a single step decides the case.
        bullet->transform().setPosition({0, 10, c.flown});
        step();
        EXPECT_EQ(!bullet->gameObject().activeSelf(), c.bursts);
        EXPECT_EQ(activeCopies("Bullet_Explosion"), puffs + (c.bursts ? 1 : 0));
        // A bullet that did not burst is still out; switching it off frees it for the next case.
        bullet->gameObject().setActive(false);
        step(30);
    }
}

TEST_F(BulletTest, FliesAlongItsFacingAtItsSpeed) {
    // A turn of 90 degrees about y takes the forward direction from +z to +x, hence the expected
    // velocity of (200, 0, 0).
    Bullet* bullet = fire(playerBullet, {0, 0, 0}, eng::Rotation::angleAxis(90.0f, {0, 1, 0}));
    step();
    EXPECT_NEAR(glm::distance(bullet->rigidbody->velocity(), glm::vec3(200, 0, 0)), 0.0f, 1e-3f);
}

TEST_F(BulletTest, APlayersBulletThatStrikesNothingBurstsAfter350) {
    game->shotRange = 300.0f;
    Bullet* bullet = fire(playerBullet, {0, 10, 0});  // 200 units a second along +z
    const eng::Ref<Bullet> ref(bullet);
    float flown = 0.0f;
    int frames = 0;
    // The limit on frames ends the loop if the bullet never bursts: 300 frames at 200 units a
    // second are 1000 units, far past the range.
    while (bullet->gameObject().activeSelf() && frames < 300) {
        // Read before the step, so the loop leaves the distance from which the last step began.
        // One frame covers 200 / 60, about 3.3 units, which puts that distance between 345 and
        // 350.
        flown = glm::distance(bullet->startpos, bullet->transform().position());
        step();
        ++frames;
    }
    EXPECT_FALSE(bullet->gameObject().activeSelf());
    EXPECT_GT(flown, 345.0f);
    EXPECT_LE(flown, 350.0f);
    EXPECT_EQ(activeCopies("Bullet_Explosion"), 1);
}

TEST_F(BulletTest, BulletsStrikeWhatTheyFlyInto) {
    game->shipHealth = 100.0f;
    auto* plane = spawn(test::planeTemplate("Fighter", {.parts = {10.0f}}), {0, 10, 60}, {0, 10, 60}, false);
    eng::GameObject* hull = target("ShipHull", "Ship");
    hull->transform().setPosition({0, 10, -60});
    hull->addComponent<eng::BoxCollider>(glm::vec3(20.0f, 5.0f, 2.0f));
    step();
    // The player's bullet needs about 60 / 200 = 0.3 s to reach the plane. The enemy's, turned
    // round to fly along -z, needs about 60 / 60 = 1 s to the hull, so 1.5 s covers both. The part
    // is left with 10 - 4 = 6 and the ship with 100 - 15 = 85.
    fire(playerBullet, {0, 10, 0});
    fire(enemyBullet, {0, 10, 0}, eng::Rotation::angleAxis(180.0f, {0, 1, 0}));
    stepSeconds(1.5f);
    EXPECT_FLOAT_EQ(plane->hitParts[0]->PartHealth, 6.0f);
    EXPECT_FLOAT_EQ(game->shipHealth, 85.0f);
    EXPECT_EQ(activeCopies("Bullet"), 0);
}

TEST_F(BulletTest, AContactDoesWhatItsSideDoes) {
    struct Case {
        const char* name;
        bool enemy;
        const char* struck;  // "part", "enemy", "ship", "water"
        float partHealth;    // after
        float shipHealth;    // after
        int hitted;          // "Enemy_Hitted" events
        int lightImpacts;
    };
    // In these cases an enemy's bullet reports "Enemy_Hitted" whatever it strikes but harms only
    // the ship, while a player's bullet harms only an enemy part and gives the light impact only
    // then.
    const Case cases[] = {
        {"a player's bullet on an enemy part", false, "part", 6.0f, 100.0f, 0, 1},
        {"a player's bullet on anything else", false, "water", 10.0f, 100.0f, 0, 0},
        {"a player's bullet on the ship", false, "ship", 10.0f, 100.0f, 0, 0},
        {"an enemy's bullet on the ship", true, "ship", 10.0f, 85.0f, 1, 0},
        {"an enemy's bullet on an enemy", true, "enemy", 10.0f, 100.0f, 1, 0},
        {"an enemy's bullet on an enemy part does no harm", true, "part", 10.0f, 100.0f, 1, 0},
        {"an enemy's bullet in the water", true, "water", 10.0f, 100.0f, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The events and haptics are running totals, so each case has to start from empty records.
        sdk->analytics.records.clear();
        sdk->haptics.played.clear();
        game->shipHealth = 100.0f;
        game->lastShipHealth = 90;
        auto* plane = spawn(test::planeTemplate("Fighter", {.parts = {10.0f}}), {0, 40, -300}, {0, 40, -100}, false);
        eng::GameObject* struck = nullptr;
        if (std::string(c.struck) == "part") struck = &plane->hitParts[0]->gameObject();
        if (std::string(c.struck) == "enemy") struck = &plane->gameObject();
        if (std::string(c.struck) == "ship") struck = target("ShipHull", "Ship");
        if (std::string(c.struck) == "water") struck = target("Water");
        step();
        Bullet* bullet = fire(c.enemy ? enemyBullet : playerBullet);
        strike(*bullet, *struck);
        strike(*bullet, *struck);  // a second contact in the same step changes nothing
        EXPECT_FALSE(bullet->gameObject().activeSelf());
        // One puff, although two contacts were delivered; the health values below likewise show
        // the damage of one hit.
        EXPECT_EQ(activeCopies("Bullet_Explosion"), 1);
        EXPECT_FLOAT_EQ(plane->hitParts[0]->PartHealth, c.partHealth);
        EXPECT_FLOAT_EQ(game->shipHealth, c.shipHealth);
        EXPECT_EQ(events("Enemy_Hitted"), c.hitted);
        EXPECT_EQ(haptics(eng::HapticKind::LightImpact), c.lightImpacts);
        eng::destroy(&plane->gameObject());
        // The puff count above is absolute, so the puff of this case gets half a second to go
        // before the next case counts.
        step(30);
    }
}

TEST_F(BulletTest, HealthDecreaseIsReportedOneStepOfTenPerHit) {
    struct Case {
        const char* name;
        float damage;
        std::vector<float> health;     // after each hit
        std::vector<int> lastHealth;   // after each hit
        std::vector<int> reported;     // "Health_Decrease" events so far, after each hit
    };
    // The mark starts at 90. A hit that leaves the health below it reports once and lowers it by
    // 10, however far the health fell: 55 is below 70, so the mark goes to 60 and no further,
    // though 55 is below that too. With hits of 3, the health of 91 reports nothing, 88 passes the
    // mark and lowers it to 80, and 85 is silent again.
    const Case cases[] = {
        {"hits of 15", 15.0f, {85, 70, 55}, {80, 70, 60}, {1, 2, 3}},
        {"hits of 3", 3.0f, {97, 94, 91, 88, 85}, {90, 90, 90, 80, 80}, {0, 0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdk->analytics.records.clear();
        game->shipHealth = 100.0f;
        game->lastShipHealth = 90;
        // The report carries this count as its level, which is checked on the last record below.
        load->levelCount = 3;
        eng::GameObject* hull = target("ShipHull", "Ship");
        const eng::Template settings = test::bulletTemplate("EnemyBullet", c.damage, 60.0f, 400.0f, true);
        for (size_t i = 0; i < c.health.size(); ++i) {
            SCOPED_TRACE(i + 1);
            // Each hit needs a newly fired bullet, since one that has struck something ignores
            // further contacts.
            strike(*fire(settings), *hull);
            EXPECT_FLOAT_EQ(game->shipHealth, c.health[i]);
            EXPECT_EQ(game->lastShipHealth, c.lastHealth[i]);
            EXPECT_EQ(events("Health_Decrease"), c.reported[i]);
        }
        EXPECT_EQ(sdk->analytics.records.back().level, 3);
    }
}

TEST_F(BulletTest, AReusedBulletCarriesNothingOfItsLastFlight) {
    Bullet* first = fire(enemyBullet, {5, 5, 5}, eng::Rotation::angleAxis(40.0f, {0, 1, 0}));
    step(3);
    // A value unlike the 0.2 given to the next template, so that a leftover would show.
    first->trail->time = 9.0f;
    first->gameObject().setActive(false);
    // Switching the bullet off must by itself stop the body, empty the trail and undo the
    // rotation; nothing else is called in between.
    EXPECT_TRUE(first->rigidbody->isKinematic());
    EXPECT_EQ(first->rigidbody->collisionDetectionMode(), eng::CollisionDetectionMode::ContinuousSpeculative);
    EXPECT_EQ(first->trail->positionCount(), 0);
    EXPECT_NEAR(eng::Rotation::angle(first->transform().rotation(), {1, 0, 0, 0}), 0.0f, 1e-3f);

    game->shotRange = 300.0f;
    // Differs from the first flight in side, damage, speed and range, so each setting that was not
    // copied anew would be noticed.
    const eng::Template settings = test::bulletTemplate("PlayerBullet", 2.0f, 90.0f, 20.0f, false);
    settings.prototypeComponent<Bullet>()->trail->time = 0.2f;
    Bullet* again = Bullet::take(*settings.prototypeComponent<Bullet>(), {0, 1, 0}, {1, 0, 0, 0});
    // The same object must come back, or the checks below would look at a fresh copy and prove
    // nothing about reuse.
    ASSERT_EQ(again, first) << "the first free copy";
    again->gameObject().setActive(true);
    // Zero, and not the 60 units a second of the last flight along its old heading.
    EXPECT_EQ(again->rigidbody->velocity(), glm::vec3(0.0f));
    EXPECT_FALSE(again->isEnemy);
    EXPECT_FLOAT_EQ(again->bulletDamage, 2.0f);
    EXPECT_FLOAT_EQ(again->bulletSpeed, 90.0f);
    EXPECT_FLOAT_EQ(again->explosionRange, 350.0f);
    EXPECT_FLOAT_EQ(again->trail->time, 0.2f);
    EXPECT_EQ(again->startpos, glm::vec3(0, 1, 0));
}

TEST_F(BulletTest, HeavyFireGrowsThePoolOneCopyAtATimeAndTheCopiesStay) {
    EXPECT_EQ(pool->size("Bullet"), 5);
    // Twenty bullets in the air at once need fifteen copies beyond the five the pool starts with.
    std::vector<Bullet*> volley;
    for (int i = 0; i < 20; ++i) volley.push_back(fire(enemyBullet, {float(i), 0, 0}));
    EXPECT_EQ(pool->size("Bullet"), 20);
    EXPECT_EQ(activeCopies("Bullet"), 20);
    // About 1000 units from where they started, well past their range of 400, so one step bursts
    // them all.
    for (Bullet* b : volley) b->transform().setPosition({0, 0, 1000});
    step();
    EXPECT_EQ(activeCopies("Bullet"), 0);
    for (int i = 0; i < 20; ++i) fire(enemyBullet);
    // The second volley finds all twenty copies free, so the pool does not grow again.
    EXPECT_EQ(pool->size("Bullet"), 20);
}

}  // namespace
