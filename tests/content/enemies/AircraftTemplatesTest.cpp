// The aircraft templates as the level lists find them: each name gives its kind with everything that
// kind's behaviour reads, and a copy of each flies its attack and dies when its parts are shot away.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/battle/BattleLayers.h"
#include "content/levels/EnemyTable.h"
#include "game/enemies/AirShip.h"
#include "game/enemies/Attacker.h"
#include "game/enemies/Bomb.h"
#include "game/enemies/Bomber.h"
#include "game/enemies/Helicopter.h"
#include "game/enemies/HitPart.h"
#include "game/enemies/Kamikaze.h"
#include "game/weapon/Bullet.h"
#include "platform/core/Rotation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "tests/game/enemies/AircraftFixture.h"

namespace aircraft {
namespace {

// One row of the table both per-kind tests walk. minBombs is a lower bound, so a kind may carry
// more, and shotFrom is a direction that gets normalised before use, so only its ratio of
// components matters.
struct KindCase {
    const char* name;
    std::function<bool(const EnemyPlane&)> isKind;
    bool fires;
    int minBombs;
    bool boss;
    glm::vec3 shotFrom;  // where the player's rounds come from, in the enemy's own space
};

// The pointer form of dynamic_cast gives null instead of throwing, so a wrong kind is simply
// false. A class derived from Kind would pass too.
template <class Kind>
bool is(const EnemyPlane& plane) {
    return dynamic_cast<const Kind*>(&plane) != nullptr;
}

const KindCase kKinds[] = {
    // Aircraft that fly over the ship are shot at from straight above each part, where no other part
    // is in the way; the helicopter hovers nose-on to the ship, a little above it.
    {content::enemy::kPlane, is<Attacker>, true, 1, false, {0.0f, 1.0f, 0.0f}},
    {content::enemy::kTurnBackPlane, is<Attacker>, true, 1, false, {0.0f, 1.0f, 0.0f}},
    {content::enemy::kBomber, is<Bomber>, false, 2, false, {0.0f, 1.0f, 0.0f}},
    {content::enemy::kKamikaze, is<Kamikaze>, false, 0, false, {0.0f, 1.0f, 0.0f}},
    {content::enemy::kHelicopter, is<Helicopter>, true, 0, false, {0.0f, -0.2f, 1.0f}},
    {content::enemy::kAirShip, is<AirShip>, true, 0, true, {0.0f, 1.0f, 0.0f}},
};

// Walks the table's names and uses the matching index to pick from planes, so the two lists must
// stay in the same order. An unknown name gives null, and the first test asserts against that for
// every kind before it reads a template.
const eng::Template* templateNamed(const std::string& name) {
    const content::EnemyTable& table = content::enemyTable();
    for (size_t i = 0; i < table.names.size(); ++i) {
        if (table.names[i] == name) return &table.planes[i];
    }
    return nullptr;
}

class AircraftTemplatesTest : public AircraftFixture {};

// Reads the prototypes themselves, without placing a copy in the scene. ASSERT is used where later
// lines would dereference the value or where an empty list would make a loop pass without checking
// anything; it ends the whole test, while EXPECT lets the remaining checks run.
TEST_F(AircraftTemplatesTest, EachNameGivesItsKindWithWhatItsBehaviourReads) {
    const int enemyLayer = eng::Layers::nameToLayer(content::battle::kEnemyLayer);
    const int debrisLayer = eng::Layers::nameToLayer(content::battle::kDebrisLayer);
    // Icons are told apart by their position alone, so kinds that show the same picture collapse
    // into one entry.
    std::set<std::pair<float, float>> icons;
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        const eng::Template* source = templateNamed(c.name);
        ASSERT_NE(source, nullptr) << "registered under the level lists' name";
        // Looked up by the base class, so any kind is found here and isKind then decides whether
        // it is the right one.
        const EnemyPlane* plane = source->prototypeComponent<EnemyPlane>();
        ASSERT_NE(plane, nullptr);
        EXPECT_TRUE(c.isKind(*plane));
        EXPECT_EQ(plane->isBoss, c.boss);
        EXPECT_GT(plane->money, 0);
        EXPECT_GT(plane->speed, 0.0f);
        EXPECT_TRUE(plane->enemyIcon);
        icons.insert({plane->enemyIcon.position.x, plane->enemyIcon.position.y});

        ASSERT_FALSE(plane->hitParts.empty());
        for (const eng::Ref<HitPart>& part : plane->hitParts) {
            ASSERT_TRUE(part);
            EXPECT_GT(part->PartHealth, 0.0f);
            EXPECT_EQ(part->gameObject().layer(), enemyLayer) << part->gameObject().name();
            EXPECT_NE(part->gameObject().getComponent<eng::Collider>(), nullptr) << part->gameObject().name();
        }

        ASSERT_TRUE(plane->exploded);
        EXPECT_FALSE(plane->exploded->activeSelf()) << "the wreck waits hidden";
        EXPECT_GE(plane->exploded->transform().childCount(), 2);
        for (eng::Transform* piece : plane->exploded->transform().children()) {
            EXPECT_NE(piece->gameObject().getComponent<eng::RigidBody>(), nullptr);
            // The fall-off trail hides a piece's children: its own model must be on the piece.
            EXPECT_NE(piece->gameObject().getComponent<eng::MeshRenderer>(), nullptr);
            EXPECT_EQ(piece->gameObject().layer(), debrisLayer);
        }

        // Rows with fires set to false, the bomber and the kamikaze, may leave the fire rate and
        // the round unset, so neither is looked at for them.
        if (c.fires) {
            EXPECT_GT(plane->fireRate, 0.0f);
            const Bullet* round = plane->bulletPrefab.prototypeComponent<Bullet>();
            ASSERT_NE(round, nullptr);
            EXPECT_TRUE(round->isEnemy);
            EXPECT_TRUE(round->trail);
        }
        // With minBombs at 0 this holds for an empty list, and the loop below then has nothing to
        // do. Any bomb that is there still has to be fully set up.
        EXPECT_GE(static_cast<int>(plane->bomb.size()), c.minBombs);
        for (const eng::Ref<Bomb>& bomb : plane->bomb) {
            ASSERT_TRUE(bomb);
            ASSERT_TRUE(bomb->rigidbody);
            EXPECT_TRUE(bomb->rigidbody->isKinematic()) << "carried until released";
            EXPECT_TRUE(bomb->explosion);
            EXPECT_FALSE(bomb->deployed);
        }
        // The kamikaze is the one kind allowed to have no propellers; the other five rows need at
        // least one.
        if (!is<Kamikaze>(*plane)) {
            EXPECT_FALSE(plane->propellers.empty());
        }
    }
    // Six rows give five icons because the two Attacker rows, the plane and the turn-back plane,
    // share a picture.
    EXPECT_EQ(icons.size(), 5u) << "one icon per kind";
}

TEST_F(AircraftTemplatesTest, TheAirshipsTurretsStandOnItsSectionsEachWithABrokenVersion) {
    const auto* ship = templateNamed(content::enemy::kAirShip)->prototypeComponent<AirShip>();
    ASSERT_NE(ship, nullptr);
    EXPECT_TRUE(ship->animator) << "its flight is its animation";
    EXPECT_TRUE(ship->guns.empty()) << "it fires its turrets only";
    ASSERT_GE(ship->airshipGuns.size(), 2u);
    // A set, so turrets on the same section count once: two turrets on one section would pass the
    // count of guns above but fail the check on sections below.
    std::set<const HitPart*> armedSections;
    for (const AirShip::AirshipGun& gun : ship->airshipGuns) {
        ASSERT_TRUE(gun.gunPoint);
        // Only the direct parent is looked at. A turret hung one level deeper, under some mount on
        // the section, would find no HitPart there and fail.
        eng::Transform* section = gun.gunPoint->transform().parent();
        ASSERT_NE(section, nullptr);
        const HitPart* part = section->gameObject().getComponent<HitPart>();
        ASSERT_NE(part, nullptr) << gun.gunPoint->name() << " stands straight on a section";
        armedSections.insert(part);
    }
    EXPECT_GE(armedSections.size(), 2u);
    for (const eng::Ref<HitPart>& part : ship->hitParts) {
        ASSERT_TRUE(part->fractured) << part->gameObject().name();
        EXPECT_FALSE(part->fractured->activeSelf());
        EXPECT_TRUE(part->fractured->transform().parent()) << "swapped in only while it hangs under its section";
    }
}

// What a kind's attack leaves behind: rounds fired, bombs gone, the ship's health.
struct Attack {
    // True once the list of shots, emptied before each flight, holds an entry.
    bool fired;
    // Stays true once it has been seen, even if the plane is gone by the next frame.
    bool completed;
    float shipHealth;
};

TEST_F(AircraftTemplatesTest, EveryPartTakesTheRoundsAimedAtItsPosition) {
    const Bullet* round = content::battle::playerBullet().prototypeComponent<Bullet>();
    ASSERT_NE(round, nullptr);
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        // Standing still 60 out, shot at from where the ship sees each part.
        const glm::vec3 at = kBombingPoint + glm::vec3(-60.0f, 12.0f, 0.0f);
        // Turned by 30 about y, so the enemy's own axes differ from the world's and shotFrom has
        // to go through the copy's rotation before it can serve as a direction.
        eng::GameObject* copy = templateNamed(c.name)->instantiate(at, eng::Rotation::fromEuler({0.0f, 30.0f, 0.0f}));
        auto* plane = copy->getComponent<EnemyPlane>();
        plane->isBoss = true;  // keeps the heading it was given
        step();
        for (const eng::Ref<HitPart>& part : plane->hitParts) {
            SCOPED_TRACE(part->gameObject().name());
            // Read again for each part, so damage done by earlier rounds is already in the
            // starting value.
            const float before = part->PartHealth;
            const glm::vec3 target = part->transform().position();
            // The start lies 40 from the part whatever the length of shotFrom. The helicopter's
            // (0, -0.2, 1) is about 1.02 long, so its round starts roughly 7.8 below the part and
            // 39.2 in front of it, before the copy's turn is applied.
            const glm::vec3 from = target + copy->transform().rotation() * glm::normalize(c.shotFrom) * 40.0f;
            // Rounds from straight above fly along the y axis, where y could not serve as the up
            // direction of a look rotation. The z axis is given instead, and it is parallel to
            // none of the shots in the table.
            Bullet::fire(*round, from, eng::Rotation::lookRotation(target - from, {0.0f, 0.0f, 1.0f}));
            stepSeconds(0.5);
            // Health stops at zero: a part with 10 left that takes a round of 15 is expected at 0,
            // not -5.
            EXPECT_FLOAT_EQ(part->PartHealth, std::max(0.0f, before - round->bulletDamage)) << "aiming at a part hits that part";
        }
        // The next kind is placed at the same spot, so this copy has to go first.
        eng::destroy(copy);
        step();
    }
}

// One kind's flight: where it starts, how long it may take, and the condition on the recorded
// Attack that counts as its own way of attacking.
struct FlightCase {
    const char* name;
    glm::vec3 spawn;   // from the bombing point
    double seconds;    // long enough for its attack to show
    std::function<bool(const Attack&)> attacked;
};

// Each copy, sent in as the Survive waves send it, attacks in its own way, and then is shot down.
const FlightCase kFlights[] = {
    {content::enemy::kPlane, {-260.0f, 30.0f, 0.0f}, 12.0, [](const Attack& a) { return a.fired && a.completed; }},
    {content::enemy::kTurnBackPlane, {-260.0f, 30.0f, 40.0f}, 12.0, [](const Attack& a) { return a.fired && a.completed; }},
    {content::enemy::kBomber, {-240.0f, 40.0f, -30.0f}, 14.0, [](const Attack& a) { return a.completed; }},
    {content::enemy::kKamikaze, {-240.0f, 30.0f, 20.0f}, 12.0, [](const Attack& a) { return a.shipHealth <= 50.0f; }},
    {content::enemy::kHelicopter, {-220.0f, 25.0f, 0.0f}, 14.0, [](const Attack& a) { return a.fired; }},
    {content::enemy::kAirShip, {-260.0f, 35.0f, 0.0f}, 14.0, [](const Attack& a) { return a.fired; }},
};

// Starts the game once and flies the kinds one after another in the same scene, so whatever a
// flight is judged by is reset at the top of the loop.
TEST_F(AircraftTemplatesTest, EachKindAttacksTheShipAndFallsWhenShotDown) {
    startGame();
    for (const FlightCase& c : kFlights) {
        SCOPED_TRACE(c.name);
        // The kamikaze is judged by the ship falling from 100 to 50 or less, and the reward by
        // levelMoney matching one plane's money, so nothing may carry over from the flight before.
        game->shipHealth = 100.0f;
        game->levelMoney = 0;
        shots.clear();
        const glm::vec3 at = kBombingPoint + c.spawn;
        // The entry point lies on the spawn's bearing, 125 out and at the spawn's height. Height
        // is left out of the normalising so it cannot shorten the level distance: the bomber's
        // (-240, 40, -30) gives about (-124, 40, -15.5) from the bombing point.
        const glm::vec3 entry = kBombingPoint + glm::normalize(glm::vec3(c.spawn.x, 0.0f, c.spawn.z)) * 125.0f +
                                glm::vec3(0.0f, c.spawn.y, 0.0f);
        auto* plane = spawn<EnemyPlane>(*templateNamed(c.name), at, entry);
        // The plane may be gone before the flight ends, so later reads go through this reference
        // and test it first. Its money is copied now for the same reason.
        eng::Ref<EnemyPlane> watched(plane);
        const int money = plane->money;
        Attack seen{false, false, 100.0f};
        // The lambda holds references to locals of this loop pass, so it is cleared once the
        // attack has been seen, before they go out of scope.
        eachFrame = [&] {
            seen = {!shots.empty(), seen.completed || (watched && watched->completed), game->shipHealth};
        };
        ASSERT_TRUE(stepUntil([&] { return c.attacked(seen); }, c.seconds)) << "its own attack, within its time";
        eachFrame = nullptr;
        // A plane that is already dead or gone after its attack has nothing left to shoot down, so
        // these checks are passed over.
        if (watched && !watched->isDead) {
            EnemyPlane& alive = *watched;
            // Fetched before the parts are emptied, so the checks after the death look at the
            // wreck itself. It must then be showing and have no parent, standing apart from the
            // plane.
            eng::GameObject* wreck = alive.exploded.get();
            for (const eng::Ref<HitPart>& part : alive.hitParts) {
                if (part) part->PartHealth = 0.0f;
            }
            step(5);
            EXPECT_TRUE(alive.isDead);
            EXPECT_EQ(game->levelMoney, money);
            ASSERT_NE(wreck, nullptr);
            EXPECT_TRUE(wreck->activeInHierarchy()) << "the wreck shows";
            EXPECT_EQ(wreck->transform().parent(), nullptr);
        }
        stepSeconds(1.0);
    }
}

}  // namespace
}  // namespace aircraft
