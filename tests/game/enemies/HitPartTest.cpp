/*
 * Exercises a hit part's frame update and its collision forwarding: clamping health, swapping to a
 * broken version, and placing, creating or hiding its marker. The tests set public fields
 * directly, as damage or a level's end would, and step once to let the part respond. A first step
 * before the change matters, because the part takes its maximum from the health it has then.
 */
#include <gtest/gtest.h>

#include "platform/core/Rotation.h"
#include "platform/render/Camera.h"
#include "ui/UIManager.h"
#include "tests/game/enemies/CombatFixture.h"

namespace {

class HitPartTest : public test::CombatFixture {
protected:
    // Without a parent the part is a root object and belongs to no enemy; with one it shares that
    // object's active state.
    HitPart* makePart(float health, eng::GameObject* parent = nullptr) {
        eng::GameObject* go = eng::GameObject::create("Part", parent ? &parent->transform() : nullptr);
        auto* part = go->addComponent<HitPart>();
        part->PartHealth = health;
        return part;
    }
};

TEST_F(HitPartTest, HealthBelowZeroIsSetBackToZeroInTheNextFrame) {
    struct Case {
        const char* name;
        float health;
        float after;
    };
    const Case cases[] = {{"below zero", -3.0f, 0.0f}, {"exactly zero", 0.0f, 0.0f}, {"some left", 5.0f, 5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new part for each case, since max is taken once, from the 40 it starts with, and must
        // stay 40 whatever PartHealth becomes later.
        HitPart* part = makePart(40.0f);
        step();
        EXPECT_FLOAT_EQ(part->max, 40.0f);
        part->PartHealth = c.health;
        step();
        EXPECT_FLOAT_EQ(part->PartHealth, c.after);
        EXPECT_FLOAT_EQ(part->max, 40.0f);
    }
}

TEST_F(HitPartTest, ADestroyedPartSwapsItselfOnceForItsBrokenVersion) {
    eng::GameObject* enemy = eng::GameObject::create("Enemy");
    HitPart* part = makePart(10.0f, enemy);
    part->transform().setPosition({3, 4, 5});
    eng::GameObject* broken = eng::GameObject::create("Broken", &enemy->transform());
    broken->setActive(false);
    part->fractured = broken;
    part->hitMarker = eng::GameObject::create("Marker");
    step();
    part->destroyed = true;
    step();
    // The broken version began as the enemy's child. Detached, it stays visible when the enemy is
    // put away.
    EXPECT_EQ(broken->transform().parent(), nullptr);
    EXPECT_TRUE(broken->activeSelf());
    EXPECT_FALSE(part->gameObject().activeSelf());
    EXPECT_FALSE(part->hitMarker->activeSelf());
    EXPECT_EQ(activeCopies("Big_Explosion"), 1);
}

TEST_F(HitPartTest, ADestroyedPartWithoutABrokenVersionStaysButHidesItsMarker) {
    HitPart* part = makePart(10.0f);
    part->hitMarker = eng::GameObject::create("Marker");
    step();
    part->destroyed = true;
    step();
    // With nothing to swap in, the part has to stay visible, and no explosion is made; only the
    // marker reacts to destroyed.
    EXPECT_TRUE(part->gameObject().activeSelf());
    EXPECT_FALSE(part->hitMarker->activeSelf());
    EXPECT_EQ(activeCopies("Big_Explosion"), 0);
}

TEST_F(HitPartTest, TheMarkerFollowsThePartOnScreenUntilTheLevelEnds) {
    eng::GameObject* eye = eng::GameObject::create("Camera");
    eye->setTag("MainCamera");
    auto* camera = eye->addComponent<eng::Camera>();
    HitPart* part = makePart(10.0f);
    part->hitmarkerEnabled = true;
    part->hitMarker = eng::GameObject::create("Marker");
    part->transform().setPosition({4, -2, 50});
    step();
    const glm::vec3 expected = camera->worldToScreenPoint({4, -2, 50});
    EXPECT_NEAR(glm::distance(part->hitMarker->transform().position(), expected), 0.0f, 1e-3f);
    // The z of a screen point is the depth in front of the camera. The camera stands at the
    // origin, so a part at z = 50 gives 50, which shows the point is ahead and not behind.
    EXPECT_NEAR(expected.z, 50.0f, 1e-3f);
    // The part is still intact here, so the end of the level alone has to hide the marker.
    game->gameOver = true;
    step();
    EXPECT_FALSE(part->hitMarker->activeSelf());
}

TEST_F(HitPartTest, APartThatShowsAMarkerMakesItsOwnOnTheOverlayAndItLeavesWithItsEnemy) {
    UIManager* ui = eng::GameObject::create("Overlay")->addComponent<UIManager>();
    ui->aimTargetUI = eng::Template("AimTarget", [] { return eng::GameObject::create("AimTarget"); });
    eng::GameObject* enemy = eng::GameObject::create("Enemy");
    HitPart* shown = makePart(10.0f, enemy);
    shown->hitmarkerEnabled = true;
    HitPart* given = makePart(10.0f, enemy);
    given->hitmarkerEnabled = true;
    eng::GameObject* own = eng::GameObject::create("OwnMarker");
    given->hitMarker = own;
    // hitmarkerEnabled is left at its default, so this part covers the case where no marker may be
    // created.
    HitPart* plain = makePart(10.0f, enemy);
    step();
    ASSERT_TRUE(shown->hitMarker);
    EXPECT_EQ(shown->hitMarker->transform().parent(), &ui->transform());
    EXPECT_TRUE(shown->hitMarker->activeSelf());
    EXPECT_EQ(given->hitMarker.get(), own) << "a marker given in the scene is kept";
    EXPECT_FALSE(plain->hitMarker) << "a part without a marker makes none";

    enemy->setActive(false);  // as a kill puts its enemy away
    step();
    // Neither marker is a child of the enemy, so switching the enemy off does not hide them by
    // itself; each has to be put away separately.
    EXPECT_FALSE(shown->hitMarker->activeSelf());
    EXPECT_FALSE(own->activeSelf());
}

TEST_F(HitPartTest, ContactsGoToTheEnemyThePartBelongsTo) {
    auto* plane = spawn(test::planeTemplate("Fighter", {.parts = {10.0f, 10.0f}}), {0, 40, -300}, {0, 40, -100}, false);
    HitPart* loose = makePart(10.0f);  // a pickup's part: it belongs to no enemy
    step();
    eng::GameObject* ship = eng::GameObject::create("Ship");
    eng::Collision contact;
    contact.gameObject = ship;
    eng::dispatchCollision(*plane->hitParts[1], contact);
    eng::dispatchCollision(*loose, contact);
    // Exactly one entry: the plane's second part passed its contact on, and the loose part's
    // contact reached no enemy.
    EXPECT_EQ(plane->contacts, std::vector<std::string>{"Ship"});
}

}  // namespace
