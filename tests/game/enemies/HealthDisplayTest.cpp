/*
 * Drives the health bars and target icon through real frames and compares what they display with
 * the state of the hit parts. Each test builds a display component by hand, gives it its images
 * and references, changes the shared game state or the parts' health, then calls step() so the
 * component has a frame to react before anything is read.
 */
#include <gtest/gtest.h>

#include "game/enemies/BossHealthbar.h"
#include "game/enemies/Target.h"
#include "game/enemies/TargetHealth.h"
#include "platform/canvas/UIImage.h"
#include "tests/game/enemies/CombatFixture.h"

namespace {

class HealthDisplayTest : public test::CombatFixture {
protected:
    HitPart* part(float health) {
        auto* p = eng::GameObject::create("Part")->addComponent<HitPart>();
        p->PartHealth = health;
        return p;
    }
    eng::UIImage* image() { return eng::GameObject::create("Image")->addComponent<eng::UIImage>(); }
};

TEST_F(HealthDisplayTest, TheTargetedPartsBarShowsItsShareOfHealth) {
    auto* display = eng::GameObject::create("TargetHealth")->addComponent<TargetHealth>();
    display->center = eng::GameObject::create("Center");
    display->healthBar = image();
    HitPart* aimed = part(120.0f);
    HitPart* shotOff = part(50.0f);
    // The parts need a frame at their starting health first: it fixes the maximum that fills are
    // measured against, so 30 left of 120 later reads as 0.25.
    step();
    shotOff->destroyed = true;
    struct Case {
        const char* name;
        HitPart* targeted;
        float health;
        bool shown;
        float fill;
    };
    const Case cases[] = {
        {"nothing under the crosshair", nullptr, 0.0f, false, 0.0f},
        {"a destroyed part", shotOff, 50.0f, false, 0.0f},
        {"a part at full health", aimed, 120.0f, true, 1.0f},
        {"a part at a quarter", aimed, 30.0f, true, 0.25f},
        {"a part with none left", aimed, 0.0f, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->targetedPart = c.targeted;
        if (c.targeted) c.targeted->PartHealth = c.health;
        step();
        EXPECT_EQ(display->center->activeSelf(), c.shown);
        // The link follows the target even while the display is hidden: it holds the destroyed
        // part and goes back to null with no target.
        EXPECT_EQ(display->connectedPart.get(), c.targeted);
        if (c.shown) {
            EXPECT_FLOAT_EQ(display->healthBar->fillAmount, c.fill);
        }
    }
}

TEST_F(HealthDisplayTest, TheBossBarFillsToTheShareOfItsStartingTotal) {
    auto* boss = spawn(test::planeTemplate("Airship", {.parts = {100, 100, 100, 100}, .isBoss = true}),
                       {0, 60, -200}, {0, 60, -150}, false);
    eng::GameObject* barObject = eng::GameObject::create("BossBar");
    // Kept inactive until both references are set, so the bar never runs a frame without its image
    // or its boss.
    barObject->setActive(false);
    auto* bar = barObject->addComponent<BossHealthbar>();
    bar->bossHealth = image();
    bar->connectedEnemy = boss;
    barObject->setActive(true);
    step();
    EXPECT_FLOAT_EQ(bar->starthealth, 400.0f);
    EXPECT_FLOAT_EQ(bar->bossHealth->fillAmount, 1.0f);
    // 0 + 0 + 50 + 50 leaves 100 of the starting 400, hence 0.25. Measuring only against the parts
    // still alive would give 100 of 200, or 0.5.
    boss->hitParts[0]->PartHealth = 0.0f;
    boss->hitParts[1]->PartHealth = 0.0f;
    boss->hitParts[2]->PartHealth = 50.0f;
    boss->hitParts[3]->PartHealth = 50.0f;
    step();
    EXPECT_FLOAT_EQ(bar->bossHealth->fillAmount, 0.25f);
}

TEST_F(HealthDisplayTest, AMissionIconShowsItsKindsIcon) {
    eng::Image picture;
    picture.width = 8;
    picture.height = 8;
    const eng::Sprite icon = eng::Sprite::whole(picture);
    // The builder holds the sprite by reference, so icon has to outlive each use of the template.
    const eng::Template fighter("Fighter", [&icon] {
        eng::GameObject* root = eng::GameObject::create("Fighter");
        root->addComponent<test::TestPlane>()->enemyIcon = icon;
        return root;
    });
    eng::GameObject* element = eng::GameObject::create("Target");
    element->setActive(false);
    auto* target = element->addComponent<Target>();
    target->targetIcon = image();
    // No fighter is spawned: the reference names the template, and the icon has to be found
    // through that.
    target->connectedEnemy = EnemyRef(fighter);
    element->setActive(true);
    step();
    EXPECT_TRUE(target->targetIcon->sprite == icon);
}

}  // namespace
