/*
 * Runs enemy planes through a small simulated battle and checks what they leave behind in it: the
 * list of live planes, the kill tally, the level's money, analytics events, pooled explosions. A
 * test builds a template, spawns a copy and steps the engine, then reads the plane's flags and
 * transform. Much of a plane's set-up happens in its first frame, so tests step before they look.
 * Sixty steps make a second, and frame counts stand for flight and shrink times. Table-driven
 * tests run their rows in one battle, so what a row leaves must be cleared or measured against.
 */
#include <gtest/gtest.h>

#include "game/enemies/EnemyKind.h"
#include "platform/core/Rotation.h"
#include "platform/tween/Tweens.h"
#include "tests/game/enemies/CombatFixture.h"

namespace {

using test::OtherPlane;
using test::PlaneShape;
using test::TestPlane;

class EnemyPlaneTest : public test::CombatFixture {};

// The tally goes by the enemy's class: first and second share an entry although their templates
// have different names, OtherPlane has its own, and the first matching entry takes the count. The
// 25 in money, the event, the haptic and the explosion come with the death itself, even in the row
// where byPlayer is false.
TEST_F(EnemyPlaneTest, KillCountsTheTallyByKindAndAlwaysPays) {
    const eng::Template first = test::planeTemplate("Fighter", {.money = 25});
    const eng::Template second = test::planeTemplate("Fighter_Red", {.money = 25});
    const eng::Template other = test::planeTemplate<OtherPlane>("Bomber");
    struct Case {
        const char* name;
        std::vector<const eng::Template*> listed;  // the level's tally before the kill
        const eng::Template* killed;
        bool byPlayer;
        std::vector<int> amounts;  // after the kill
        bool appendsItself;
    };
    const Case cases[] = {
        {"a listed kind counts up its entry", {&first}, &first, true, {1}, false},
        {"an unlisted kind appends itself", {&other}, &first, true, {0, 1}, true},
        {"two templates of one kind share the first entry", {&first, &second}, &second, true, {1, 0}, false},
        {"a death the player did not cause counts nothing", {&first}, &first, false, {0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->killed.clear();
        for (const eng::Template* t : c.listed) game->killed.push_back({EnemyRef(*t), 0});
        game->levelMoney = 0;
        load->levelCount = 7;
        // These counts run on from row to row, so the checks below compare against their starting
        // values.
        const int diedBefore = events("Enemy_Died");
        const int successBefore = haptics(eng::HapticKind::Success);
        const int blastsBefore = activeCopies("Big_Explosion");

        TestPlane* plane = spawn(*c.killed, {0, 40, -200}, {0, 40, -100}, false);
        step();
        ASSERT_TRUE(inPlanes(plane));
        eng::GameObject* wreck = plane->exploded.get();
        plane->kill(c.byPlayer);

        ASSERT_EQ(game->killed.size(), c.amounts.size());
        for (size_t i = 0; i < c.amounts.size(); ++i) EXPECT_EQ(game->killed[i].amount, c.amounts[i]) << i;
        if (c.appendsItself) {
            EXPECT_EQ(game->killed.back().targetPlane.plane.get(), plane);
        }
        EXPECT_FALSE(inPlanes(plane));
        EXPECT_TRUE(plane->isDead);
        EXPECT_FALSE(plane->gameObject().activeSelf());
        EXPECT_EQ(game->levelMoney, 25);
        EXPECT_EQ(events("Enemy_Died"), diedBefore + 1);
        EXPECT_EQ(sdk->analytics.records.back().level, 7);
        EXPECT_EQ(haptics(eng::HapticKind::Success), successBefore + 1);
        // The wreck stays in the world where the enemy died, its debris blown apart.
        EXPECT_EQ(wreck->transform().parent(), nullptr);
        EXPECT_TRUE(wreck->activeInHierarchy());
        EXPECT_EQ(activeCopies("Big_Explosion"), blastsBefore + 1);
        // In two frames gravity can add only a little speed, so the limit of 50 tells a blast from
        // a plain fall.
        step(2);
        for (eng::Transform* piece : wreck->transform().children()) {
            if (auto* body = piece->gameObject().getComponent<eng::RigidBody>()) {
                EXPECT_GT(glm::length(body->velocity()), 50.0f) << "far more than a fall";
            }
        }
        step(60);  // the explosion plays out and goes back to its pool
        EXPECT_EQ(activeCopies("Big_Explosion"), blastsBefore);
    }
}

// A plane dies when no part is above zero, so {0, 0.5} survives and {-3, 0} does not. An empty
// list meets that condition from the start. The death must also be credited to the player, which
// shows as one entry appended to the cleared tally.
TEST_F(EnemyPlaneTest, DiesAsAPlayerKillOnceNoPartHasHealthLeft) {
    struct Case {
        const char* name;
        std::vector<float> parts;
        bool dies;
    };
    const Case cases[] = {
        {"no hit parts at all: dies in its first frame", {}, true},
        {"every part at zero", {0.0f, 0.0f}, true},
        {"a part below zero", {-3.0f, 0.0f}, true},
        {"one part with a little health left", {0.0f, 0.5f}, false},
        {"whole", {100.0f, 100.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->killed.clear();
        TestPlane* plane = spawn(test::planeTemplate("Fighter", {.parts = c.parts}), {0, 40, -200}, {0, 40, -100});
        step();
        EXPECT_EQ(plane->isDead, c.dies);
        EXPECT_EQ(inPlanes(plane), !c.dies);
        EXPECT_EQ(game->killed.size(), c.dies ? 1u : 0u);
        if (!c.dies) eng::destroy(&plane->gameObject());
        step();
    }
}

// Health is written straight to the parts, so the death comes from the plane's own check in its
// next frame. The first part at -2 is not enough while the second still has 10.
TEST_F(EnemyPlaneTest, APartShotToNothingLaterKillsItInItsNextFrame) {
    TestPlane* plane = spawn(test::planeTemplate("Fighter", {.parts = {10.0f, 10.0f}}), {0, 40, -200}, {0, 40, -100});
    step(5);
    plane->hitParts[0]->PartHealth = -2.0f;
    step();
    EXPECT_FALSE(plane->isDead);
    plane->hitParts[1]->PartHealth = 0.0f;
    step();
    EXPECT_TRUE(plane->isDead);
    EXPECT_EQ(game->levelMoney, 10);
}

// Init picks the entry point and starts both routines, but leaves the speed at 30 and the animator
// running. The first frame then scales the speed, stops the animator, records the start point and
// links the hit parts to the plane.
TEST_F(EnemyPlaneTest, InitStartsTheKindsRoutinesAndTheFirstFrameSetsItUp) {
    load->gameSpeedMultiplier = 1.5f;
    game->fallOffParticle = test::effectTemplate("FallOff");
    // With the entry point set further down this fixes the heading: (10, 5, 0) minus (-100, 50, 0)
    // is (110, -45, 0), which without its height points along +x.
    bombingPoint->transform().setPosition({10, 5, 0});
    PlaneShape shape;
    shape.animator = true;
    shape.startPoint = {-300, 50, 40};
    TestPlane* plane = spawn(test::planeTemplate("Fighter", shape), {-300, 50, 40}, {0, 0, 0}, false);
    plane->Init();
    EXPECT_EQ(plane->entryPoint, glm::vec3(-300, 50, 40)) << "no entry point: the template's start point";
    EXPECT_EQ(plane->behaviours, 1);
    EXPECT_EQ(plane->attacks, 1);
    EXPECT_TRUE(plane->animator->enabled());
    EXPECT_FLOAT_EQ(plane->speed, 30.0f);

    // Both change after Init and before the first frame, so the start point checked below must
    // come from where the plane then is, x = -320, and not from the template's -300.
    plane->entryPoint = {-100, 50, 0};
    plane->transform().setPosition({-320, 50, 40});
    step();
    EXPECT_FLOAT_EQ(plane->speed, 45.0f);
    EXPECT_FALSE(plane->animator->enabled());
    EXPECT_EQ(plane->startPoint, glm::vec3(-320, 50, 40));
    EXPECT_EQ(plane->sideStarts, 1);
    EXPECT_TRUE(inPlanes(plane));
    for (const auto& part : plane->hitParts) EXPECT_EQ(part->connected.get(), plane);
    // Facing level along its line from the entry point to the bombing point: +x here.
    EXPECT_NEAR(eng::Rotation::angle(plane->transform().rotation(), eng::Rotation::lookRotation({1, 0, 0})), 0.0f, 0.01f);
    // Each debris piece hides what it had and carries a falling trail instead; other wreck parts are left.
    for (eng::Transform* piece : plane->exploded->transform().children()) {
        // A rigid body marks a wreck part as debris; such a part must end up with exactly one
        // trail, and a part without one with none.
        const bool debris = piece->gameObject().getComponent<eng::RigidBody>() != nullptr;
        int trails = 0;
        for (eng::Transform* child : piece->children()) {
            if (child->gameObject().name() == "FallOff") {
                ++trails;
                EXPECT_EQ(child->position(), piece->position());
            } else {
                EXPECT_FALSE(child->gameObject().activeSelf());
            }
        }
        EXPECT_EQ(trails, debris ? 1 : 0);
    }
    // A multiplier applied again in any of these frames would push the speed past 45.
    step(10);
    EXPECT_FLOAT_EQ(plane->speed, 45.0f) << "multiplied once";
}

// The boss is instantiated directly and Init is not called, so both routine counters stay at 0.
// The first-frame set-up still happens, and the update hook runs in all three frames, the first
// included. Its 10 degrees of roll would be lost if it were levelled toward the bombing point like
// other planes.
TEST_F(EnemyPlaneTest, ABossKeepsItsRotationAndALayoutEnemyNeverStartsRoutines) {
    const glm::quat tilted = eng::Rotation::fromEuler({0, 200, 10});
    eng::GameObject* boss = test::planeTemplate("Airship", {.isBoss = true}).instantiate({0, 60, -200}, tilted);
    auto* plane = boss->getComponent<TestPlane>();
    plane->entryPoint = {0, 60, -150};
    step(3);
    EXPECT_NEAR(eng::Rotation::angle(boss->transform().rotation(), tilted), 0.0f, 0.01f);
    EXPECT_EQ(plane->behaviours, 0);
    EXPECT_EQ(plane->attacks, 0);
    EXPECT_EQ(plane->sideStarts, 1);
    EXPECT_EQ(plane->sideUpdates, 3);
    EXPECT_TRUE(inPlanes(plane));
}

TEST_F(EnemyPlaneTest, TheApproachWaitsForTheGameAndFliesStraightAtSpeed) {
    TestPlane* plane = spawn(test::planeTemplate("Fighter"), {-130, 40, 0}, {-100, 40, 0});
    step(30);
    EXPECT_EQ(plane->transform().position(), glm::vec3(-130, 40, 0)) << "holds until the game starts";
    game->gameStarted = true;
    step(30);  // 30 units at 30 a second: about half way after half a second
    EXPECT_NEAR(plane->transform().position().x, -115.0f, 1.0f);
    EXPECT_FALSE(plane->passedEntry);
    // 46 frames of flight cover about 23 of the 30 units and leave about 7: near enough for
    // passedEntry, too far for arrived.
    step(16);
    EXPECT_TRUE(plane->passedEntry) << "within 10 of its entry point";
    EXPECT_FALSE(plane->arrived);
    step(16);
    EXPECT_TRUE(plane->arrived);
    EXPECT_NEAR(plane->transform().position().x, -100.0f, 1e-3f);
}

// The jump needs all its conditions at once, and each row after the first breaks one. The game is
// not started here, so the ordinary approach holds still and a change in z can come only from the
// jump.
TEST_F(EnemyPlaneTest, SkipPlaneWaitingJumpsOnlyTheHeadOfTheQueueOnceTheOneAheadIsDown) {
    struct Case {
        const char* name;
        bool skip;
        bool aheadDead;
        bool hasAhead;
        bool anotherLiveFirst;
        bool alreadyPassed;
        bool jumps;
    };
    const Case cases[] = {
        {"the head of the queue jumps", true, true, true, false, false, true},
        {"not without the remote switch", false, true, true, false, false, false},
        {"not while the one ahead lives", true, false, true, false, false, false},
        {"not without one ahead", true, true, false, false, false, false},
        {"not behind another live enemy", true, true, true, true, false, false},
        {"not once it has passed its entry", true, true, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->planes.clear();
        load->skipPlaneWaiting = c.skip;
        const eng::Template fighter = test::planeTemplate("Fighter");
        // Spawned first, so that it stands before the plane in the live list and keeps it from
        // being the head.
        TestPlane* before = c.anotherLiveFirst ? spawn(fighter, {0, 40, -600}, {0, 40, -90}, false) : nullptr;
        TestPlane* ahead = spawn(fighter, {0, 40, -550}, {0, 40, -80}, false);
        TestPlane* plane = spawn(fighter, {0, 40, -500}, {0, 40, -100}, false);
        if (c.hasAhead) plane->nextPlane = ahead;
        step();
        plane->passedEntry = c.alreadyPassed;
        if (c.aheadDead) ahead->kill(true);
        step();
        // The flag comes up as the jump starts, not when it ends, so one step after the kill is
        // enough to see it.
        EXPECT_EQ(plane->passedEntry, c.jumps || c.alreadyPassed);
        step(30);  // the jump takes half a second
        const float z = plane->transform().position().z;
        if (c.jumps) {
            EXPECT_NEAR(z, -100.0f, 1e-3f);
        } else {
            EXPECT_FLOAT_EQ(z, -500.0f);
        }
        for (TestPlane* p : {before, ahead, plane}) {
            if (p) eng::destroy(&p->gameObject());
        }
        step();
    }
}

// The approach is 900 units at 30 a second, so arriving 32 frames after the kill shows that the
// jump took over. The five frames before the kill let the approach get under way first.
TEST_F(EnemyPlaneTest, TheSkipJumpReplacesTheApproachAndEndsItsWait) {
    load->skipPlaneWaiting = true;
    game->gameStarted = true;
    const eng::Template fighter = test::planeTemplate("Fighter");
    TestPlane* ahead = spawn(fighter, {0, 40, -550}, {0, 40, -80}, false);
    TestPlane* plane = spawn(fighter, {0, 40, -1000}, {0, 40, -100});  // a 30 s approach
    plane->nextPlane = ahead;
    step(5);
    ahead->kill(true);
    step(32);
    EXPECT_TRUE(plane->arrived);
    EXPECT_NEAR(plane->transform().position().z, -100.0f, 1e-3f);
}

// The flag is set between spawn and Init because Init acts on it: neither routine starts, and the
// plane gets a timed flight across the scene instead. It carries two guns so that finding no
// bullets means something.
TEST_F(EnemyPlaneTest, APassThroughCrossesTheSceneWithoutAttackingThenShrinksAway) {
    load->gameSpeedMultiplier = 2.0f;  // the flight's time is fixed in Init, before it applies
    game->gameStarted = true;
    PlaneShape shape;
    shape.guns = 2;
    TestPlane* plane = spawn(test::planeTemplate("Fighter", shape), {-400, 40, 100}, {-50, 40, 100}, false);
    plane->isPassThrought = true;
    plane->Init();
    step();
    EXPECT_EQ(plane->behaviours, 0);
    EXPECT_EQ(plane->attacks, 0);
    // Heading: level from its entry point toward the bombing point, whatever way it flies.
    const glm::quat heading = eng::Rotation::lookRotation({50, 0, -100});
    EXPECT_NEAR(eng::Rotation::angle(plane->transform().rotation(), heading), 0.0f, 0.01f);

    // 600 units to (bombing x + 200, entry y, entry z) at 30 a second: 20 s.
    stepSeconds(19.5f);
    // After 19.5 s the plane has flown 585 of 600 units and is near x = 185. Had the multiplier of
    // 2 shortened the flight, it would have ended after 10 s.
    EXPECT_LT(plane->transform().position().x, 200.0f);
    EXPECT_GT(plane->transform().position().x, 170.0f);
    EXPECT_NEAR(eng::Rotation::angle(plane->transform().rotation(), heading), 0.0f, 0.01f);
    stepSeconds(0.6f);
    EXPECT_NEAR(plane->transform().position().x, 200.0f, 1e-3f);
    EXPECT_FLOAT_EQ(plane->transform().position().y, 40.0f);
    EXPECT_FLOAT_EQ(plane->transform().position().z, 100.0f);
    EXPECT_TRUE(inPlanes(plane));
    // The plane is about to be destroyed, so it is watched through a Ref, which then tests false,
    // instead of the raw pointer.
    const eng::Ref<TestPlane> ref(plane);
    stepSeconds(1.1f);
    EXPECT_FALSE(ref) << "shrunk for 1 s, then gone";
    EXPECT_TRUE(game->planes.empty());
    EXPECT_EQ(activeCopies("Bullet"), 0);
    EXPECT_EQ(game->levelMoney, 0);
    EXPECT_EQ(events("Enemy_Died"), 0);
}

// One of four planes departs by itself first, and depart takes it off the live list at once,
// leaving three. The defeat must clear those without disturbing the shrink already running, and
// pays nothing.
TEST_F(EnemyPlaneTest, ADefeatShrinksEveryLiveEnemyAway) {
    const eng::Template fighter = test::planeTemplate("Fighter");
    std::vector<eng::Ref<TestPlane>> live;
    for (int i = 0; i < 3; ++i) live.emplace_back(spawn(fighter, {float(i) * 10, 40, -300}, {0, 40, -100}, false));
    eng::Ref<TestPlane> departing(spawn(fighter, {0, 40, -350}, {0, 40, -100}, false));
    step();
    departing->depart();
    step(12);  // a fifth of a second into its own scale-out
    ASSERT_TRUE(departing);
    EXPECT_EQ(game->planes.size(), 3u);
    game->gameOver = true;
    step();
    EXPECT_TRUE(game->planes.empty());
    // This is 25 frames after depart but only 13 after the defeat. Had the defeat restarted the
    // departing plane's shrink, it would still be here, partly shrunk like the others.
    step(12);
    EXPECT_FALSE(departing) << "left on its own schedule";
    for (const auto& p : live) {
        ASSERT_TRUE(p);
        EXPECT_LT(p->transform().localScale().x, 1.0f);
        EXPECT_GT(p->transform().localScale().x, 0.0f);
    }
    step(14);
    for (const auto& p : live) EXPECT_FALSE(p);
    EXPECT_EQ(game->levelMoney, 0);
}

// Three frames of 50 degrees add up to 150 about the propeller's own z axis.
TEST_F(EnemyPlaneTest, PropellersTurnFiftyDegreesEachFrame) {
    PlaneShape shape;
    shape.propellers = 2;
    TestPlane* plane = spawn(test::planeTemplate("Fighter", shape), {0, 40, -300}, {0, 40, -100}, false);
    step(3);
    for (const auto& propeller : plane->propellers) {
        EXPECT_NEAR(eng::Rotation::angle(propeller->transform().localRotation(), eng::Rotation::angleAxis(150.0f, {0, 0, 1})),
                    0.0f, 0.01f);
    }
}

// pathDistance puts the plane's own position at the front of the caller's vector, then adds up the
// legs. From (1, 2, 3) to (4, 6, 3) the offsets are 3 and 4, giving 5; the further leg of 10 along
// z makes 15.
TEST_F(EnemyPlaneTest, PathDistanceCountsFromWhereTheEnemyIs) {
    TestPlane* plane = spawn(test::planeTemplate("Fighter"), {1, 2, 3}, {0, 40, -100}, false);
    std::vector<glm::vec3> one{{4, 6, 3}};
    EXPECT_FLOAT_EQ(plane->pathDistance(one), 5.0f);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[0], glm::vec3(1, 2, 3));
    std::vector<glm::vec3> legs{{4, 6, 3}, {4, 6, 13}};
    EXPECT_FLOAT_EQ(plane->pathDistance(legs), 15.0f);
}

TEST_F(EnemyPlaneTest, AVolleyFiresOneBulletPerGunWithTheTemplatesSettings) {
    PlaneShape shape;
    shape.guns = 2;
    TestPlane* plane = spawn(test::planeTemplate("Fighter", shape), {0, 40, -300}, {0, 40, -100}, false);
    plane->bulletPrefab = test::bulletTemplate("EnemyBullet", 7.0f, 80.0f, 250.0f, true);
    // Set on the template's prototype, so finding 0.3 on the fired bullets shows that the trail's
    // setting is carried over too.
    plane->bulletPrefab.prototypeComponent<Bullet>()->trail->time = 0.3f;
    step();
    plane->fireVolley();
    std::vector<Bullet*> flying;
    for (const auto& o : engine->objects()) {
        if (o->name() == "Bullet" && o->activeSelf()) flying.push_back(o->getComponent<Bullet>());
    }
    ASSERT_EQ(flying.size(), 2u);
    for (size_t i = 0; i < flying.size(); ++i) {
        // Pairing bullet i with gun i relies on the engine listing objects in the order they were
        // fired.
        const eng::Transform& point = plane->guns[i].gunPoint->transform();
        const Bullet* b = flying[i];
        EXPECT_EQ(b->transform().position(), point.position());
        EXPECT_NEAR(eng::Rotation::angle(b->transform().rotation(), point.rotation()), 0.0f, 0.01f);
        EXPECT_TRUE(b->isEnemy);
        EXPECT_FLOAT_EQ(b->bulletDamage, 7.0f);
        EXPECT_FLOAT_EQ(b->bulletSpeed, 80.0f);
        EXPECT_FLOAT_EQ(b->explosionRange, 250.0f);
        EXPECT_FLOAT_EQ(b->trail->time, 0.3f);
        EXPECT_EQ(b->startpos, point.position());
        EXPECT_EQ(b->gameObject().layer(), 9);
    }
}

// Templates A and B differ in name but share a class, so they match; OtherPlane does not. An
// EnemyRef can hold a template or a live enemy, and an empty one matches nothing.
TEST(EnemyKind, KindsAreClassesWhetherTemplateOrLiveEnemy) {
    eng::Engine engine;
    const eng::Template a = test::planeTemplate("A");
    const eng::Template b = test::planeTemplate("B");
    const eng::Template other = test::planeTemplate<OtherPlane>("C");
    EnemyPlane& live = *a.instantiate()->getComponent<EnemyPlane>();
    EXPECT_TRUE(EnemyKind::same(EnemyRef(b), live));
    EXPECT_FALSE(EnemyKind::same(EnemyRef(other), live));
    EXPECT_TRUE(EnemyKind::same(EnemyRef(eng::Ref<EnemyPlane>(&live)), live));
    EXPECT_FALSE(EnemyKind::same(EnemyRef(), live));
}

}  // namespace
