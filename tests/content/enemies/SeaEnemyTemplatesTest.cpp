// The boat, tower and parachute templates as the level lists find them: each name gives its kind
// with what its behaviour reads, its parts take the rounds aimed at them and burn where struck, and
// the barrel each boat and tower carries takes it down when shot.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "content/enemies/BarrelTemplates.h"
#include "content/levels/DefaultLevels.h"
#include "content/levels/EnemyTable.h"
#include "content/battle/BattleTemplates.h"
#include "game/enemies/ExplosiveBarrel.h"
#include "game/enemies/Firerable.h"
#include "game/weapon/Bullet.h"
#include "platform/core/Rotation.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "tests/game/enemies/SeaFixture.h"

namespace sea {
namespace {

// The index of the matching name picks the template from planes, so both lists have to be filled
// in step. Null means the table has no such name.
const eng::Template* templateNamed(const std::string& name) {
    const content::EnemyTable& table = content::enemyTable();
    for (size_t i = 0; i < table.names.size(); ++i) {
        if (table.names[i] == name) return &table.planes[i];
    }
    return nullptr;
}

// One row per kind. carries holds the checks that need the concrete class, while solidParts sets
// what the shared checks expect of each part's body and whether it burns.
struct KindCase {
    const char* name;
    std::function<void(const EnemyPlane&)> carries;  // what its own behaviour reads
    bool solidParts;                                 // bodies of their own, burnable: a barrel can reach them
};

// Gives the row's checks the concrete kind. EXPECT is used because ASSERT only compiles in
// functions that return void, and this one returns a reference.
template <class Kind>
const Kind& as(const EnemyPlane& plane) {
    const auto* kind = dynamic_cast<const Kind*>(&plane);
    EXPECT_NE(kind, nullptr);
    return *kind;
}

// The lambdas return void so they can use ASSERT. A failed ASSERT inside one leaves only that
// lambda; the test that called it goes on with its shared checks.
const KindCase kKinds[] = {
    {content::enemy::kBoat,
     [](const EnemyPlane& plane) {
         const EnemyBoat& boat = as<EnemyBoat>(plane);
         ASSERT_TRUE(boat.agent);
         EXPECT_GT(boat.agent->speed, 0.0f);
         EXPECT_LT(boat.agent->stoppingDistance, 50.0f);
         ASSERT_GE(boat.guns.size(), 2u);
         for (const EnemyPlane::Guns& gun : boat.guns) {
             ASSERT_TRUE(gun.gunPoint);
             // A gun point sitting straight on the boat would fail: something must stand between
             // the two.
             EXPECT_NE(gun.gunPoint->transform().parent(), &boat.transform()) << "on a turret of its own";
         }
     },
     true},
    {content::enemy::kTower,
     [](const EnemyPlane& plane) {
         const EnemyTower& tower = as<EnemyTower>(plane);
         EXPECT_GT(tower.distanceFromPlayer, 50.0f);
         EXPECT_GT(tower.attackTime, 0.0f);
         EXPECT_GT(tower.waitTime, 0.0f);
         ASSERT_TRUE(tower.ground);
         EXPECT_EQ(tower.ground->transform().parent(), &tower.transform()) << "its own until it is placed";
         // The tower's own object has to be on the enemy layer as well as its parts, which the
         // shared checks cover.
         EXPECT_EQ(tower.gameObject().layer(), eng::Layers::nameToLayer(content::battle::kEnemyLayer));
         ASSERT_FALSE(tower.guns.empty());
     },
     true},
    {content::enemy::kParachute,
     [](const EnemyPlane& plane) {
         const Parachuter& man = as<Parachuter>(plane);
         ASSERT_NE(man.parachutePlanePrefab.prototypeComponent<ParachutePlane>(), nullptr);
         EXPECT_GT(man.dropspeed, 0.0f);
         ASSERT_TRUE(man.targeter);
         // Also guards the call to front() below, which must not be made on an empty list.
         ASSERT_FALSE(man.guns.empty());
         EXPECT_TRUE(man.guns.front().gunPoint->transform().isChildOf(man.targeter->transform())) << "his rifle turns with him";
     },
     false},
};

class SeaEnemyTemplatesTest : public SeaFixture {};

// Runs each row's own checks first, then those every kind shares. Prototypes are read directly and
// no copy is placed in the scene.
TEST_F(SeaEnemyTemplatesTest, EachNameGivesItsKindWithWhatItsBehaviourReads) {
    const int enemyLayer = eng::Layers::nameToLayer(content::battle::kEnemyLayer);
    const int debrisLayer = eng::Layers::nameToLayer(content::battle::kDebrisLayer);
    std::set<std::pair<float, float>> icons;
    const content::EnemyTable& table = content::enemyTable();
    // Icons are gathered from the whole table, not just the three kinds here, so a boat that
    // borrowed an aircraft's picture would show up in the final count. An entry with no icon adds
    // nothing and leaves that count short.
    for (const eng::Template& other : table.planes) {
        const EnemyPlane* plane = other.prototypeComponent<EnemyPlane>();
        if (plane && plane->enemyIcon) icons.insert({plane->enemyIcon.position.x, plane->enemyIcon.position.y});
    }
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        const eng::Template* source = templateNamed(c.name);
        ASSERT_NE(source, nullptr) << "registered under the level lists' name";
        const EnemyPlane* plane = source->prototypeComponent<EnemyPlane>();
        ASSERT_NE(plane, nullptr);
        c.carries(*plane);
        EXPECT_FALSE(plane->isBoss);
        EXPECT_GT(plane->money, 0);
        EXPECT_GT(plane->fireRate, 0.0f);
        const Bullet* round = plane->bulletPrefab.prototypeComponent<Bullet>();
        ASSERT_NE(round, nullptr);
        EXPECT_TRUE(round->isEnemy);
        EXPECT_TRUE(round->trail);
        ASSERT_TRUE(plane->enemyIcon);

        ASSERT_FALSE(plane->hitParts.empty());
        for (const eng::Ref<HitPart>& part : plane->hitParts) {
            ASSERT_TRUE(part);
            EXPECT_GT(part->PartHealth, 0.0f);
            EXPECT_EQ(part->gameObject().layer(), enemyLayer);
            EXPECT_NE(part->gameObject().getComponent<eng::Collider>(), nullptr);
            const auto* body = part->gameObject().getComponent<eng::RigidBody>();
            // An equality, so it works both ways: boat and tower parts must have a kinematic body,
            // and a parachutist's parts must not. A part with no body and one with a body that is
            // not kinematic both count as false.
            EXPECT_EQ(body != nullptr && body->isKinematic(), c.solidParts) << part->gameObject().name();
            // Likewise in both directions: Firerable must be there on solid parts and absent on
            // the others.
            EXPECT_EQ(part->gameObject().getComponent<Firerable>() != nullptr, c.solidParts);
        }
        ASSERT_TRUE(plane->exploded);
        EXPECT_FALSE(plane->exploded->activeSelf());
        EXPECT_GE(plane->exploded->transform().childCount(), 2);
        for (eng::Transform* piece : plane->exploded->transform().children()) {
            EXPECT_NE(piece->gameObject().getComponent<eng::RigidBody>(), nullptr);
            EXPECT_NE(piece->gameObject().getComponent<eng::MeshRenderer>(), nullptr);
            EXPECT_EQ(piece->gameObject().layer(), debrisLayer);
        }
    }
    // One less than the number of names: a table of nine would have to give eight different icons.
    // A second shared picture, or a new kind without one, breaks the match.
    EXPECT_EQ(icons.size(), table.names.size() - 1) << "one icon per kind; the two fighters share theirs";
}

// Fires one round at each part of a standing copy, then checks both the health lost and the fire
// left behind. The parachutist's parts lose health but must not catch fire.
TEST_F(SeaEnemyTemplatesTest, EveryPartTakesTheRoundsAimedAtItAndBurnsWhereStruck) {
    const Bullet* round = content::battle::playerBullet().prototypeComponent<Bullet>();
    ASSERT_NE(round, nullptr);
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        // The identity rotation, with w first. Unturned, the copy is struck from its own +x side.
        eng::GameObject* copy = templateNamed(c.name)->instantiate({-80.0f, 0.0f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        auto* plane = copy->getComponent<EnemyPlane>();
        plane->isBoss = true;  // keeps its heading
        step();
        for (const eng::Ref<HitPart>& part : plane->hitParts) {
            SCOPED_TRACE(part->gameObject().name());
            const float before = part->PartHealth;
            const eng::Collider* shape = part->gameObject().getComponent<eng::Collider>();
            // The collider's centre is given in the part's own space and may lie away from its
            // origin, so it is carried into the world before aiming. Aiming at the bare position
            // could miss a shape that is offset.
            const glm::vec3 target = part->transform().transformPoint(shape->center());
            // Level, from the side: at the part's middle nothing else of the kind stands in the way.
            const glm::vec3 from = target + glm::vec3(40.0f, 0.0f, 0.0f);
            // The shot is level, so the look rotation can do without an up direction of its own.
            Bullet::fire(*round, from, eng::Rotation::lookRotation(target - from));
            stepSeconds(0.4);
            // There is no floor at zero here, so the expected value suits parts that have more
            // health than one round takes away.
            EXPECT_FLOAT_EQ(part->PartHealth, before - round->bulletDamage);
            int fires = 0;
            // Counts direct children by name, so renaming the fire's object or hanging it deeper
            // would bring this to 0. One round must leave exactly one fire on a solid part, not
            // one for each contact.
            for (eng::Transform* child : part->transform().children()) fires += child->gameObject().name() == "Fire" ? 1 : 0;
            EXPECT_EQ(fires, c.solidParts ? 1 : 0);
        }
        eng::destroy(copy);
        step();
    }
}

// Sets off the barrel each kind carries and expects the carrier to die of it, with a single kill
// reported.
TEST_F(SeaEnemyTemplatesTest, TheBarrelABoatOrTowerCarriesTakesItDownWithIt) {
    const char* kinds[] = {content::enemy::kBoat, content::enemy::kTower};
    for (const char* name : kinds) {
        SCOPED_TRACE(name);
        // Emptied for each kind, so the count of one further down covers this carrier alone.
        game->killed.clear();
        eng::GameObject* copy = templateNamed(name)->instantiate({-250.0f, 30.0f, 40.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        auto* plane = copy->getComponent<EnemyPlane>();
        plane->entryPoint = {-120.0f, 30.0f, 0.0f};
        // The barrel's inField list is read straight after these steps, so the parts must have
        // been picked up by then.
        step(2);
        ExplosiveBarrel* fuel = copy->getComponentInChildren<ExplosiveBarrel>();
        // A tower's barrel stands on its ground, which is searched through the tower's own
        // reference because it may no longer hang under the tower once placed. For a boat the
        // search through the copy stands.
        if (auto* tower = dynamic_cast<EnemyTower*>(plane)) fuel = tower->ground->getComponentInChildren<ExplosiveBarrel>();
        ASSERT_NE(fuel, nullptr);
        for (const eng::Ref<HitPart>& part : plane->hitParts) {
            // Parts are matched to the barrel's list by the identity of their rigid body, which is
            // why each part needs a body of its own.
            const auto* body = part->gameObject().getComponent<eng::RigidBody>();
            EXPECT_TRUE(std::any_of(fuel->inField.begin(), fuel->inField.end(),
                                    [body](const eng::Ref<eng::RigidBody>& b) { return b.get() == body; }))
                << part->gameObject().name() << " within its reach";
        }
        // Only the barrel's health is touched. The carrier's parts keep theirs, so its death
        // within the next second has to come from the barrel.
        fuel->hitPart->PartHealth = 0.0f;
        ASSERT_TRUE(stepUntil([plane] { return plane->isDead; }, 1.0));
        // Exactly one entry: a carrier reported once for each part lost would fail here.
        ASSERT_EQ(game->killed.size(), 1u);
        EXPECT_EQ(game->killed.front().amount, 1) << "the player's kill";
        step();
    }
}

// Looks at two things that other templates refer to: the fire, as a placed copy, and the transport
// plane, as the prefab the parachutist holds.
TEST_F(SeaEnemyTemplatesTest, TheFireBurnsOnAndTheTransportPlaneDropsItsMen) {
    eng::GameObject* fire = content::fireTemplate().instantiate({0.0f, 10.0f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const auto systems = fire->getComponentsInChildren<eng::ParticleSystem>();
    ASSERT_FALSE(systems.empty());
    // The flames' forward direction has unit length, so a y above 0.9 keeps each system within
    // about 26 degrees of straight up.
    for (const eng::ParticleSystem* flames : systems) {
        EXPECT_TRUE(flames->looping) << "it burns as long as what carries it";
        // Unturned copies still burn upward.
        EXPECT_GT(flames->transform().forward().y, 0.9f);
    }
    // The transport plane is reached through the parachutist's prefab field, not looked up in the
    // table by a name of its own.
    const auto* plane = templateNamed(content::enemy::kParachute)
                            ->prototypeComponent<Parachuter>()
                            ->parachutePlanePrefab.prototypeComponent<ParachutePlane>();
    EXPECT_GT(plane->distanceFromShip, 0.0f);
    EXPECT_GT(plane->dropDistance, 0.0f);
    EXPECT_LT(plane->dropDistance, 100.0f) << "the drops lie on its flight line";
    EXPECT_GT(plane->altidude, 20.0f);
    EXPECT_NE(plane->gameObject().getComponent<Firerable>(), nullptr);
}

// Goes both ways: every enemy named in the built-in levels must be in the table, and each kind of
// this file must be named by some level.
TEST(SeaEnemyLevels, TheBuiltInListBringsTheseKindsInByNamesTheTableKnows) {
    // A name the table does not know falls back to the fighter without a word.
    const content::EnemyTable& table = content::enemyTable();
    std::set<std::string> named;
    for (const RemoteLevelItem& level : content::defaultLevels()) {
        for (const RemoteLevelEnemy& enemy : *level.enemies) {
            EXPECT_NE(std::find(table.names.begin(), table.names.end(), enemy.type), table.names.end()) << enemy.type;
            named.insert(enemy.type);
        }
    }
    // A set counts a name as 0 or 1, so this asks that the kind appears at least once, however
    // many levels use it.
    for (const KindCase& c : kKinds) EXPECT_EQ(named.count(c.name), 1u) << c.name;
}

}  // namespace
}  // namespace sea
