/*
 * Checks the battle's real templates at work: pooled effects and rounds, a gun shooting an enemy
 * down, and the calls that arm guns and equip a game scene. The fixture swaps the combat fixture's
 * pool for one with the game's own entries, and effects and rounds are drawn from it. The tests
 * build their gun models as Barrel children with a Muzzle under each before they arm them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/battle/BattleScene.h"
#include "content/battle/BattleTemplates.h"
#include "content/kit/MeshKit.h"
#include "content/kit/Palette.h"
#include "content/battle/GunRig.h"
#include "game/weapon/BulletAnimation.h"
#include "game/weapon/Gun.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "tests/game/enemies/CombatFixture.h"

namespace {

// The battle's real templates, in a pool configured as the game scene configures it.
class BattleContentTest : public test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        // The pool of the base fixture is destroyed and stepped away first, so that the new one
        // can take its place as the live pool.
        eng::destroy(&pool->gameObject());
        step();
        pool = eng::GameObject::create("GamePool")->addComponent<eng::ObjectPool>(content::battle::poolEntries());
    }
};

TEST_F(BattleContentTest, EffectsDeactivateThemselvesWhenDoneAndGoBackToThePool) {
    for (const char* name : {"Bullet_Explosion", "Big_Explosion"}) {
        SCOPED_TRACE(name);
        eng::GameObject* effect = pool->get(name);
        ASSERT_NE(effect, nullptr);
        effect->setActive(true);
        step();
        EXPECT_TRUE(effect->activeSelf());
        stepSeconds(3.0f);
        EXPECT_FALSE(effect->activeSelf());
        // Being inactive is what makes a copy free, so the same object comes back instead of a
        // second one.
        EXPECT_EQ(pool->get(name), effect) << "the first free copy again";
    }
}

TEST_F(BattleContentTest, ThePooledRoundTakesItsFirersSettingsAndStrikesAnEnemy) {
    game->shotRange = 300.0f;
    EnemyPlane* enemy = content::battle::testEnemy().instantiate({0, 10, 80}, {1, 0, 0, 0})->getComponent<EnemyPlane>();
    // The entry point is the place it is spawned at, so the enemy stays in the line of the round,
    // fired from z 0 toward z 80.
    enemy->entryPoint = {0, 10, 80};
    step();
    const float before = enemy->hitParts[0]->PartHealth;
    // These are the prefab's own values. The round is a pooled object named Bullet, so its trail
    // time has to be taken over from here.
    const Bullet& settings = *content::battle::playerBullet().prototypeComponent<Bullet>();
    Bullet* round = Bullet::fire(settings, {0, 10, 0}, {1, 0, 0, 0});
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->gameObject().name(), "Bullet");
    EXPECT_FLOAT_EQ(round->trail->time, settings.trail->time);
    EXPECT_FLOAT_EQ(round->explosionRange, 350.0f);
    stepSeconds(1.0f);
    EXPECT_FALSE(round->gameObject().activeSelf());
    // Down by one round's damage exactly: the round strikes once.
    EXPECT_FLOAT_EQ(enemy->hitParts[0]->PartHealth, before - settings.bulletDamage);
}

TEST_F(BattleContentTest, HoldingTheFireOnAnEnemyShootsItDown) {
    eng::GameObject* eye = eng::GameObject::create("Camera");
    eye->setTag("MainCamera");
    eye->addComponent<eng::Camera>();
    game->crosshairPosition = eng::GameObject::create("Crosshair");
    game->crosshairPosition->transform().setPosition({0, 0, 60});
    game->bulletPrefab = content::battle::playerBullet();
    game->gameStarted = true;
    eng::GameObject* turret = eng::GameObject::create("Turret");
    eng::GameObject* model = eng::GameObject::create("Gun0", &turret->transform());
    // Switched off while it is built and armed, then switched on once the game, camera, crosshair
    // and enemy are in place, so the gun starts with everything set.
    model->setActive(false);
    eng::GameObject* barrel = eng::GameObject::create("Barrel0", &model->transform());
    barrel->transform().setPosition({0, -1, 1});
    eng::GameObject::create("Muzzle", &barrel->transform())->transform().setLocalPosition({0, 0, 1});
    content::battle::armGun(*model);
    EnemyPlane* enemy = content::battle::testEnemy().instantiate({0, 0, 120}, {1, 0, 0, 0})->getComponent<EnemyPlane>();
    enemy->entryPoint = {0, 0, 120};
    model->setActive(true);
    step();
    // Rounded up, as a part of a round cannot be fired: 25 health at 10 damage takes 3 shots, and
    // the wait below is then 2.5 seconds.
    const int shotsToKill = static_cast<int>(std::ceil(enemy->hitParts[0]->PartHealth /
                                                       content::battle::playerBullet().prototypeComponent<Bullet>()->bulletDamage));
    game->shot = true;
    stepSeconds(0.5f * static_cast<float>(shotsToKill) + 1.0f);  // two rounds a second, and their flight
    EXPECT_TRUE(enemy->isDead);
    ASSERT_EQ(game->killed.size(), 1u);
    EXPECT_EQ(game->killed[0].amount, 1);
    EXPECT_EQ(game->levelMoney, enemy->money);
    EXPECT_TRUE(game->planes.empty());
}

TEST_F(BattleContentTest, EquippingTheGameSceneArmsEveryGunAndGivesTheShipAHull) {
    // equipGameScene() brings its own pool, so the fixture's has to go first.
    eng::destroy(&pool->gameObject());
    step();
    eng::GameObject* ship = eng::GameObject::create("ShipModel");
    ship->addComponent<eng::MeshRenderer>(
        std::make_shared<eng::Mesh>(content::MeshKit::box({8.0f, 3.0f, 26.0f}, content::Palette::white)), nullptr);
    game->shipObject = ship;
    eng::GameObject* turret = eng::GameObject::create("Turret", &ship->transform());
    for (int slot = 0; slot < 3; ++slot) {
        eng::GameObject* model = eng::GameObject::create("Gun" + std::to_string(slot), &turret->transform());
        eng::GameObject* barrel = eng::GameObject::create("Barrel0", &model->transform());
        eng::GameObject::create("Muzzle", &barrel->transform());
        // One model is on and two are off, so arming is checked for hidden guns too.
        model->setActive(slot == 1);
        game->goGuns.emplace_back(model);
    }
    content::battle::equipGameScene(*game, nullptr);
    step();
    for (const auto& model : game->goGuns) {
        ASSERT_NE(model->getComponent<Gun>(), nullptr);
        EXPECT_EQ(model->getComponent<Gun>()->guns.size(), 1u);
    }
    EXPECT_TRUE(game->gunMuzzle);
    EXPECT_TRUE(BulletAnimation::instance);
    ASSERT_TRUE(eng::ObjectPool::instance);
    EXPECT_GT(eng::ObjectPool::instance->size("Bullet"), 0);
    EXPECT_EQ(game->bulletPrefab.name(), "PlayerBullet");
    eng::Transform* hull = ship->transform().find("ShipHull");
    ASSERT_NE(hull, nullptr);
    EXPECT_TRUE(hull->gameObject().compareTag("Ship"));
    // The collider takes the size of the ship's mesh, the 8 by 3 by 26 box made above.
    EXPECT_EQ(hull->gameObject().getComponent<eng::BoxCollider>()->size(), glm::vec3(8.0f, 3.0f, 26.0f));
}

TEST_F(BattleContentTest, ArmingAModelGivesOneBarrelPerBarrelWithItsMuzzle) {
    eng::GameObject* model = eng::GameObject::create("Gun3");
    for (int b = 0; b < 2; ++b) {
        eng::GameObject* barrel = eng::GameObject::create("Barrel" + std::to_string(b), &model->transform());
        eng::GameObject::create("Muzzle", &barrel->transform());
    }
    // A child that is no barrel, to show that it is not counted: two guns are expected from three
    // children.
    eng::GameObject::create("Shield", &model->transform());
    Gun* gun = content::battle::armGun(*model);
    ASSERT_EQ(gun->guns.size(), 2u);
    EXPECT_EQ(gun->guns[1].gunFront->name(), "Barrel1");
    EXPECT_EQ(gun->guns[1].muzzle->name(), "Muzzle");
    BulletAnimation* belts = content::battle::addAmmunitionBelts(model->transform());
    step();
    ASSERT_FALSE(belts->bullets.empty());
    // Each belt needs one position for each round on it, so the two lists must be equally long.
    for (const auto& belt : belts->bullets) EXPECT_EQ(belt.bulletPositions.size(), belt.bulletObjects.size());
}

}  // namespace
