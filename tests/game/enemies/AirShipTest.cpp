// The airship: its turrets' firing phases and pauses, and the parts it sheds, one a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/enemies/AirShip.h"
#include "platform/core/Rotation.h"
#include "platform/render/Animator.h"
#include "tests/game/enemies/AircraftFixture.h"

namespace aircraft {
namespace {

constexpr float kFireRate = 2.5f;  // a volley every 0.4 s: none falls on the 5 s mark

class AirShipTest : public AircraftFixture {
protected:
    // Three sections along its length, turrets on the bow and the stern; the bow may carry a broken
    // version of itself.
    static eng::Template airship(bool brokenBow = false) {
        return eng::Template("AirShip", [brokenBow] {
            eng::GameObject* root = eng::GameObject::create("AirShip");
            auto* ship = root->addComponent<AirShip>();
            content::takeKindRow(*ship);
            ship->isBoss = true;
            ship->speed = 5.0f;
            ship->fireRate = kFireRate;
            ship->bulletPrefab = content::battle::enemyBullet();
            ship->animator = root->addComponent<eng::Animator>();
            addWreck(*ship);
            const char* names[] = {"Bow", "Midship", "Stern"};
            for (int i = 0; i < 3; ++i) {
                eng::GameObject* section = eng::GameObject::create(names[i], &root->transform());
                section->transform().setLocalPosition({0.0f, 0.0f, 10.0f - 10.0f * static_cast<float>(i)});
                section->setLayer(eng::Layers::nameToLayer(content::battle::kEnemyLayer));
                section->addComponent<eng::BoxCollider>(glm::vec3(6.0f, 6.0f, 9.0f));
                ship->hitParts.emplace_back(section->addComponent<HitPart>());
                if (i == 1) continue;
                eng::GameObject* turret = eng::GameObject::create(std::string(names[i]) + "Turret", &section->transform());
                turret->transform().setLocalPosition({0.0f, 3.5f, 0.0f});
                AirShip::AirshipGun gun;
                gun.gunPoint = turret;
                ship->airshipGuns.push_back(gun);
            }
            if (brokenBow) {
                eng::GameObject* broken = eng::GameObject::create("BowBroken", &ship->hitParts.front()->transform());
                broken->setActive(false);
                ship->hitParts.front()->fractured = broken;
            }
            return root;
        });
    }

    // Brought in at its spawn point, with its turrets turned `offTargetDegrees` off the ship.
    AirShip* bring(const eng::Template& source, float offTargetDegrees = 10.0f) {
        AirShip* ship = spawn<AirShip>(source, kSpawn, glm::vec3(0.0f));
        for (AirShip::AirshipGun& gun : ship->airshipGuns) {
            eng::Transform& turret = gun.gunPoint->transform();
            turret.setRotation(eng::Rotation::angleAxis(offTargetDegrees, {0.0f, 1.0f, 0.0f}) *
                               eng::Rotation::lookRotation(-turret.position()));
        }
        return ship;
    }

    int shotsBetween(double from, double to) const {
        int count = 0;
        for (const Shot& shot : shots) count += (shot.time > from && shot.time < to) ? 1 : 0;
        return count;
    }

    static inline const glm::vec3 kSpawn{-150.0f, 30.0f, 0.0f};
};

struct PhaseCase {
    const char* name;
    float offTargetDegrees;
    int firstPhaseVolleys;
};

// The count of 5 s starts when the first turret comes within 20 degrees of the ship: at once for
// turrets already on it (volleys at 0.4 to 4.8 s), after about 0.68 s of swinging for turrets 150
// degrees off (volleys on to 5.6 s).
const PhaseCase kPhaseCases[] = {
    {"turrets on target stop 5 s after the phase opens", 10.0f, 12},
    {"turrets swinging in from 150 degrees fire two volleys longer", 150.0f, 14},
};

TEST_F(AirShipTest, FiresInPhasesThatOpenTwoSecondsInAndPauseBetween) {
    for (const PhaseCase& c : kPhaseCases) {
        SCOPED_TRACE(c.name);
        shots.clear();
        const int loggedBefore = logged("rotate complate");
        AirShip* ship = bring(airship(), c.offTargetDegrees);
        step();
        startGame();
        step();
        const double started = eng::Time::time();
        stepSeconds(15.0);
        const double opened = started + 2.0;
        EXPECT_EQ(shotsBetween(started - 1.0, opened + 0.35), 0) << "nothing before the first phase's first volley";
        EXPECT_EQ(shotsBetween(opened + 0.35, opened + 6.0), 2 * c.firstPhaseVolleys) << "two turrets a volley";
        // Guns silent 2 s, then the phase closes; the next volley finds it closed, and 2 s later
        // "rotate complate", 2 s more and the next phase opens: at 11.2 or 12.0 s, its first volley after.
        EXPECT_EQ(shotsBetween(opened + 6.0, opened + 11.5), 0);
        EXPECT_EQ(logged("rotate complate") - loggedBefore, 1);
        EXPECT_GT(shotsBetween(opened + 11.5, opened + 13.0), 0) << "the second phase";
        eng::destroy(&ship->gameObject());
        game->gameStarted = false;
        step();
    }
}

TEST_F(AirShipTest, StartsItsFlightAnimationWhenTheGameStarts) {
    AirShip* ship = bring(airship());
    step(3);
    EXPECT_FALSE(ship->animator->enabled());
    startGame();
    step();
    EXPECT_TRUE(ship->animator->enabled());
}

TEST_F(AirShipTest, ShedsPartsShotOffTogetherInConsecutiveFrames) {
    AirShip* ship = bring(airship());
    step();
    for (AirShip::AirshipGun& gun : ship->airshipGuns) gun.canShot = true;
    HitPart& bow = *ship->hitParts[0];
    HitPart& midship = *ship->hitParts[1];
    HitPart& stern = *ship->hitParts[2];
    stern.PartHealth = 0.0f;
    bow.PartHealth = 0.0f;
    step();
    EXPECT_TRUE(bow.destroyed) << "first in list order";
    EXPECT_EQ(bow.transform().parent(), nullptr);
    EXPECT_NE(bow.gameObject().getComponent<eng::RigidBody>(), nullptr);
    EXPECT_FALSE(ship->airshipGuns[0].canShot) << "its turret stops";
    EXPECT_TRUE(ship->airshipGuns[1].canShot);
    EXPECT_FALSE(stern.destroyed) << "one a frame";
    step();
    EXPECT_TRUE(stern.destroyed);
    EXPECT_EQ(stern.transform().parent(), nullptr);
    EXPECT_FALSE(ship->airshipGuns[1].canShot);
    EXPECT_FALSE(midship.destroyed);
    EXPECT_FALSE(ship->isDead);

    const float height = bow.transform().position().y;
    stepSeconds(1.0);
    EXPECT_LT(bow.transform().position().y, height - 2.0f) << "a shed part falls";

    midship.PartHealth = 0.0f;
    step();
    EXPECT_TRUE(midship.destroyed);
    EXPECT_TRUE(ship->isDead) << "no part left";
}

struct TurretCase {
    const char* name;
    bool brokenVersion;
    int volleysAfter;  // rounds a volley once the bow is shot off
};

const TurretCase kTurretCases[] = {
    {"a section without a broken version falls with its turret still firing", false, 2},
    {"a section that swaps for its broken version takes its turret with it", true, 1},
};

TEST_F(AirShipTest, ATurretOnAShedSectionFiresOnlyWhileItIsStillThere) {
    for (const TurretCase& c : kTurretCases) {
        SCOPED_TRACE(c.name);
        shots.clear();
        AirShip* ship = bring(airship(c.brokenVersion));
        step();
        startGame();
        stepSeconds(3.1);  // the phase opened at 2 s, its volleys go at 2.4, 2.8, 3.2 s ...
        ship->hitParts.front()->PartHealth = 0.0f;
        step(2);
        const double shedAt = eng::Time::time();
        stepSeconds(2.0);  // five more volleys, well inside the phase
        EXPECT_EQ(shotsBetween(shedAt, shedAt + 2.0), 5 * c.volleysAfter);
        eng::destroy(&ship->gameObject());
        game->gameStarted = false;
        step();
    }
}

}  // namespace
}  // namespace aircraft
