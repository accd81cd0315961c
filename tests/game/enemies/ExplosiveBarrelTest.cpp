/*
 * Checks two things that react to fire: a fuel barrel that blows up, and an object that catches
 * fire where rounds strike it. The barrel lists the bodies around it when it is enabled, lights a
 * fuse once its part has no health left, then hurts and pushes the listed bodies, leaves its wreck
 * in the scene and destroys itself. Because of that list, what stands near the barrel must exist
 * before the barrel is made. Tests hold the barrel by Ref, since it disappears during the run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "content/battle/BattleTemplates.h"
#include "game/enemies/ExplosiveBarrel.h"
#include "game/enemies/Firerable.h"
#include "game/weapon/Bullet.h"
#include "platform/core/Rotation.h"
#include "tests/game/enemies/SeaFixture.h"

namespace sea {
namespace {

const glm::vec3 kBarrelAt{100.0f, 0.0f, 0.0f};

class ExplosiveBarrelTest : public SeaFixture {
protected:
    // A barrel of `health` standing at `at`: its part a drum on the enemy layer, its wreck hidden.
    ExplosiveBarrel* barrel(float health, const glm::vec3& at = kBarrelAt) {
        // Made asleep, as a template's copy is: its row is in place before it wakes and looks around it.
        eng::GameObject* root = eng::GameObject::create("Barrel");
        root->setActive(false);
        root->transform().setPosition(at);
        auto* fuel = root->addComponent<ExplosiveBarrel>();
        content::takeKindRow(*fuel);
        eng::GameObject* drum = eng::GameObject::create("Drum", &root->transform());
        drum->transform().setLocalPosition({0.0f, 1.0f, 0.0f});
        drum->setLayer(eng::Layers::nameToLayer(content::battle::kEnemyLayer));
        // The drum is 2 high and centred 1 above the root, so it stands with its foot at the
        // barrel's position.
        drum->addComponent<eng::BoxCollider>(glm::vec3(1.4f, 2.0f, 1.4f));
        auto* part = drum->addComponent<HitPart>();
        part->PartHealth = health;
        fuel->hitPart = part;
        eng::GameObject* wreck = eng::GameObject::create("Wreck", &root->transform());
        wreck->setActive(false);
        fuel->exploded = wreck;
        // Activation comes last, so the barrel wakes with its part and wreck already assigned and
        // takes its list from a finished object.
        root->setActive(true);
        return fuel;
    }

    // A loose body, floating (no gravity), with `colliders` boxes and a part of 500 if asked.
    eng::RigidBody* body(const glm::vec3& at, bool part, int colliders = 1) {
        eng::GameObject* o = eng::GameObject::create("Body");
        o->transform().setPosition(at);
        // Further boxes are shifted by 0.3 along z and overlap the first. They belong to the same
        // body, which a search by collider therefore finds once per box.
        for (int i = 0; i < colliders; ++i) o->addComponent<eng::BoxCollider>(glm::vec3(1.0f), glm::vec3(0.0f, 0.0f, 0.3f * i));
        auto* rb = o->addComponent<eng::RigidBody>();
        rb->setUseGravity(false);
        if (part) o->addComponent<HitPart>()->PartHealth = 500.0f;
        return rb;
    }

    // Works only for a body made with a part; without one the component pointer is null.
    static float healthOf(const eng::RigidBody& rb) { return rb.gameObject().getComponent<HitPart>()->PartHealth; }
};

// The fuse lasts 0.3 s from the frame in which the part is found at 0 or below. Hits during that
// time must neither restart it nor add a second blast.
TEST_F(ExplosiveBarrelTest, GoesOffAFuseAfterItsPartRunsOutWhateverHitsItMeanwhile) {
    struct Case {
        const char* name;
        float health;
        std::function<void(HitPart&)> duringFuse;
        bool explodes;
    };
    const Case cases[] = {
        {"a part at exactly 0", 0.0f, {}, true},
        {"a part below 0", -5.0f, {}, true},
        {"hits during the fuse", 0.0f, [](HitPart& p) { p.PartHealth -= 50.0f; }, true},
        {"a part with health left", 1.0f, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExplosiveBarrel* fuel = barrel(c.health);
        const eng::Ref<ExplosiveBarrel> alive(fuel);
        // Fetched now because the barrel no longer exists when the wreck is checked.
        eng::GameObject* wreck = fuel->exploded.get();
        const int blasts = activeCopies("Big_Explosion");
        step();
        const double lit = eng::Time::time();
        EXPECT_EQ(fuel->isexploded, c.explodes);
        double gone = -1.0;
        // Sixty frames are over three times the fuse, so a barrel still there afterwards is not
        // going to explode.
        for (int frame = 0; frame < 60 && gone < 0.0; ++frame) {
            if (c.duringFuse && alive) c.duringFuse(*alive->hitPart);
            step();
            if (!alive) gone = eng::Time::time();
        }
        if (!c.explodes) {
            EXPECT_TRUE(alive);
            EXPECT_FALSE(wreck->activeSelf());
            EXPECT_EQ(activeCopies("Big_Explosion"), blasts);
            eng::destroy(&fuel->gameObject());
            step();
            continue;
        }
        ASSERT_GE(gone, 0.0);
        EXPECT_NEAR(gone - lit, 0.3, 1.5 * kFrame);
        EXPECT_EQ(activeCopies("Big_Explosion"), blasts + 1) << "one blast, however often it was hit";
        EXPECT_TRUE(wreck->activeInHierarchy());
        EXPECT_EQ(wreck->transform().parent(), nullptr);
        EXPECT_EQ(wreck->transform().position(), kBarrelAt);
        // The wreck has left the barrel and outlives it, so it has to be removed separately before
        // the next row.
        eng::destroy(wreck);
        step(90);  // the explosion plays out
    }
}

// Two rules are kept apart. Damage goes by the list alone: a body that has moved 30 units off
// still loses its health. The push needs a place on the list and also being near at the moment of
// the blast, so that same body stays at rest, and so does a newcomer close by.
TEST_F(ExplosiveBarrelTest, ReachesOnlyTheBodiesThatStoodAroundItWhenItWasEnabled) {
    struct Case {
        const char* name;
        glm::vec3 at;
        int colliders;
        bool part;
        bool bodyless;       // a collider with no rigid body
        bool comesLater;     // made after the barrel was enabled
        std::optional<glm::vec3> movedTo;  // before the blast
        bool destroyedFirst;
        // Each listing costs 300 of the 500: one collider leaves 200, two would leave -100, which
        // is held at 0. In the row without a part the value is not checked.
        float healthAfter;
        bool pushed;
    };
    // Parts start at 500; a part's health never reads below 0 once it has had a frame.
    const Case cases[] = {
        {"a listed part close by", {104, 1, 0}, 1, true, false, false, std::nullopt, false, 200.0f, true},
        {"a listed part that moved off", {100, 1, 6}, 1, true, false, false, glm::vec3(130, 1, 6), false, 200.0f, false},
        {"a part that came later", {97, 1, -6}, 1, true, false, true, std::nullopt, false, 500.0f, false},
        {"a body of two colliders, listed twice", {96, 1, 5}, 2, true, false, false, std::nullopt, false, 0.0f, true},
        {"a part with no body", {102, 1, -12}, 1, true, true, false, std::nullopt, false, 500.0f, false},
        {"a body beyond the capsule", {125, 1, 0}, 1, true, false, false, std::nullopt, false, 500.0f, false},
        {"a listed body without a part", {103, 1, -3}, 1, false, false, false, std::nullopt, false, 0.0f, true},
        {"a listed body destroyed before", {106, 1, -18}, 1, true, false, false, std::nullopt, true, 0.0f, false},
    };
    // Both vectors run parallel to the cases, so each row adds exactly one entry to each, empty
    // where it has nothing to hold. Without these placeholders the index i used later would point
    // at the wrong row.
    std::vector<eng::Ref<eng::RigidBody>> bodies;
    std::vector<HitPart*> staticParts;
    for (const Case& c : cases) {
        if (c.comesLater) {
            bodies.emplace_back();
            staticParts.push_back(nullptr);
            continue;
        }
        if (c.bodyless) {
            eng::GameObject* o = eng::GameObject::create("Bodyless");
            o->transform().setPosition(c.at);
            o->addComponent<eng::BoxCollider>(glm::vec3(1.0f));
            staticParts.push_back(o->addComponent<HitPart>());
            staticParts.back()->PartHealth = 500.0f;
            bodies.emplace_back();
            continue;
        }
        bodies.emplace_back(body(c.at, c.part, c.colliders));
        staticParts.push_back(nullptr);
    }
    step();
    // With 10 health the barrel does not go off yet, which leaves time to change the scene between
    // its enabling and its blast.
    ExplosiveBarrel* fuel = barrel(10.0f);
    step();
    // Six entries: one each for the close part, the one that will move, the body without a part
    // and the one to be destroyed, and two for the body with two colliders. The collider without a
    // body, the far body and the later one are not listed.
    EXPECT_EQ(fuel->inField.size(), 6u);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        if (c.comesLater) bodies[i] = eng::Ref<eng::RigidBody>(body(c.at, c.part, c.colliders));
        if (c.movedTo) bodies[i]->transform().setPosition(*c.movedTo);
        // The barrel still has this body on its list, so the blast must cope with an entry whose
        // object is gone.
        if (c.destroyedFirst) eng::destroy(&bodies[i]->gameObject());
    }
    step(3);
    fuel->hitPart->PartHealth = 0.0f;
    stepSeconds(0.4);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        if (c.destroyedFirst) {
            EXPECT_FALSE(bodies[i]);
            continue;
        }
        if (c.bodyless) {
            EXPECT_EQ(staticParts[i]->PartHealth, c.healthAfter);
            continue;
        }
        ASSERT_TRUE(bodies[i]);
        if (c.part) {
            EXPECT_FLOAT_EQ(healthOf(*bodies[i]), c.healthAfter);
        }
        const glm::vec3 velocity = bodies[i]->velocity();
        if (c.pushed) {
            const glm::vec3 away = bodies[i]->position() - kBarrelAt;
            EXPECT_GT(glm::length(velocity), 1.0f);
            EXPECT_GT(glm::dot(velocity, away), 0.0f) << "away from the barrel";
        } else {
            EXPECT_LT(glm::length(velocity), 1e-3f);
        }
    }
}

// The barrel lists only rigid bodies, so the boat's part is given one; being kinematic, it is not
// thrown about by the blast. The death must count as the player's, which shows as a tally entry of
// 1 besides the 40 in money.
TEST_F(ExplosiveBarrelTest, AnEnemyBesideItDiesOfTheBlastAsThePlayersKill) {
    const eng::Template moored = kind<EnemyBoat>("MooredBoat", 0.0f, [](EnemyBoat& b) {
        b.hitParts.front()->gameObject().addComponent<eng::RigidBody>()->setIsKinematic(true);
    });
    eng::GameObject* copy = moored.instantiate({106.0f, 0.0f, 4.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* enemy = copy->getComponent<EnemyBoat>();
    enemy->money = 40;
    game->levelMoney = 0;
    step();
    // The part starts at 0, so the fuse is lit in the barrel's first frame, and the barrel must
    // still be there after it.
    const eng::Ref<ExplosiveBarrel> fuel(barrel(0.0f));
    step();
    ASSERT_TRUE(fuel);
    ASSERT_TRUE(stepUntil([enemy] { return enemy->isDead; }, 1.0));
    EXPECT_FALSE(fuel) << "gone with its blast";
    ASSERT_EQ(game->killed.size(), 1u);
    EXPECT_EQ(game->killed.front().amount, 1);
    EXPECT_EQ(game->levelMoney, 40);
}

using FirerableTest = ExplosiveBarrelTest;

TEST_F(FirerableTest, EveryRoundThatStrikesItLeavesAFireWhereItStruck) {
    const eng::Template fire("TestFire", [] { return eng::GameObject::create("TestFire"); });
    struct Case {
        const char* name;
        const eng::Template* round;  // none: a loose body falls on it instead
        int strikes;
        int fires;
    };
    const Case cases[] = {
        {"two of the player's rounds, two fires", &content::battle::playerBullet(), 2, 2},
        {"an enemy's round too", &content::battle::enemyBullet(), 1, 1},
        {"something that is not a round", nullptr, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::GameObject* crate = eng::GameObject::create("Crate");
        crate->transform().setPosition({0.0f, 20.0f, 60.0f});
        // The crate is turned so that a fire taking over its rotation would be noticed; the fires
        // must keep the world's.
        crate->transform().setEulerAngles({0.0f, 30.0f, 0.0f});
        crate->addComponent<eng::BoxCollider>(glm::vec3(6.0f));
        crate->addComponent<Firerable>()->fire = fire;
        step();
        for (int i = 0; i < c.strikes; ++i) {
            // The rounds start at x = -0.7 and 0.8, so they strike the crate at different places,
            // and fly along +z toward it.
            const glm::vec3 from{static_cast<float>(i) * 1.5f - 0.7f, 20.0f, 20.0f};
            if (c.round) {
                const Bullet* settings = c.round->prototypeComponent<Bullet>();
                ASSERT_NE(Bullet::fire(*settings, from, eng::Rotation::lookRotation({0, 0, 1})), nullptr);
            } else {
                // The rock starts 10 units from the crate's centre at 30 a second, so it hits well
                // within the 60 frames that follow.
                eng::RigidBody* rock = body(from + glm::vec3(0.0f, 0.0f, 30.0f), false);
                rock->setVelocity({0.0f, 0.0f, 30.0f});
            }
            step(60);
        }
        std::vector<eng::Transform*> fires;
        for (eng::Transform* child : crate->transform().children()) {
            if (child->gameObject().name() == "TestFire") fires.push_back(child);
        }
        ASSERT_EQ(static_cast<int>(fires.size()), c.fires);
        for (eng::Transform* flames : fires) {
            EXPECT_TRUE(flames->gameObject().activeSelf());
            EXPECT_LT(eng::Rotation::angle(flames->rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), 1e-3f) << "unturned";
            // On the crate's face, where the round met it.
            const glm::vec3 local = crate->transform().inverseTransformPoint(flames->position());
            // The box reaches 3 from its centre along each axis. In the crate's own space, where
            // its turn drops out, a point on the surface has 3 as its largest coordinate.
            EXPECT_NEAR(std::max({std::abs(local.x), std::abs(local.y), std::abs(local.z)}), 3.0f, 0.5f);
        }
        eng::destroy(crate);
        step();
    }
}

}  // namespace
}  // namespace sea
