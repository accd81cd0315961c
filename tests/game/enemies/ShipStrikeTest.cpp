// What a strike leaves of the ship once its shake is over, on the real game scene: the hull, the
// turret riding it and the camera on the turret all back where they stood before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/levels/EnemyTable.h"
#include "game/enemies/Bomb.h"
#include "game/enemies/EnemyPlane.h"
#include "platform/core/Collision.h"
#include "platform/core/Rotation.h"
#include "platform/render/Camera.h"
#include "tests/game/flow/GameSceneFixture.h"

namespace test {
namespace {

// Where the parts that a shake moves stand, in the world and on the hull.
struct ShipPose {
    glm::quat hullLocal;
    glm::quat hull;
    glm::quat turret;
    glm::quat cradle;
    glm::vec3 cameraAt;
    glm::quat camera;
};

class ShipStrikeTest : public GameSceneFixture {
protected:
    GameManager& game() { return *GameManager::instance; }

    ShipPose pose() {
        GameManager& level = game();
        const eng::Transform& camera = eng::Camera::main()->transform();
        return {level.shipObject->transform().localRotation(), level.shipObject->transform().rotation(),
                level.horizontalRotator->transform().rotation(), level.verticalRotator->transform().rotation(),
                camera.position(), camera.rotation()};
    }

    static eng::Template kind(const char* name) {
        const content::EnemyTable& table = content::enemyTable();
        for (size_t i = 0; i < table.names.size(); ++i) {
            if (table.names[i] == name) return table.planes[i];
        }
        ADD_FAILURE() << "no enemy named " << name;
        return {};
    }

    // A bomber held still above the deck lets go of its first bomb, which falls onto the ship.
    void dropBomb() {
        const glm::vec3 above = game().bombingPoint->transform().position() + glm::vec3(0.0f, 12.0f, 0.0f);
        eng::GameObject* carrier = kind(content::enemy::kBomber).instantiate(above, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        EnemyPlane* bomber = carrier->getComponentInChildren<EnemyPlane>();
        ASSERT_TRUE(bomber && !bomber->bomb.empty() && bomber->bomb.front());
        bomber->bomb.front()->Deploy();
        eng::destroy(carrier);
    }
    // A kamikaze's dive ends on the hull.
    void crashKamikaze() {
        const glm::vec3 at = game().bombingPoint->transform().position();
        eng::GameObject* copy = kind(content::enemy::kKamikaze).instantiate(at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        EnemyPlane* kamikaze = copy->getComponentInChildren<EnemyPlane>();
        ASSERT_TRUE(kamikaze);
        step();
        eng::Collision contact;
        contact.contacts.push_back({at, glm::vec3(0.0f, 1.0f, 0.0f)});
        kamikaze->HitPartCollision(*shipHull(), contact);
    }
    void stepSeconds(double seconds) {
        const double until = eng::Time::time() + seconds;
        while (eng::Time::time() < until - 1e-6) step();
    }
    eng::GameObject* shipHull() {
        eng::Transform* hull = game().shipObject->transform().find("ShipHull");
        return hull ? &hull->gameObject() : nullptr;
    }
};

struct StrikeCase {
    const char* name;
    bool bomb;
    bool kamikaze;
};
const StrikeCase kStrikeCases[] = {
    {"a bomb", true, false},
    {"a kamikaze", false, true},
    {"a bomb and a kamikaze, their shakes overlapping", true, true},
};

TEST_F(ShipStrikeTest, AfterTheShakeTheHullTurretAndCameraStandWhereTheyWere) {
    for (const StrikeCase& c : kStrikeCases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        bootGame();
        step(30);
        ASSERT_TRUE(shipHull());
        const ShipPose before = pose();
        const float health = game().shipHealth;

        if (c.bomb) {
            dropBomb();
            for (int frame = 0; frame < 3 * 60 && game().shipHealth == health; ++frame) step();
            ASSERT_LT(game().shipHealth, health) << "the bomb struck";
            step(10);
            EXPECT_GT(eng::Rotation::angle(pose().hullLocal, before.hullLocal), 0.1f) << "the hull shakes";
        }
        if (c.kamikaze) {
            const float left = game().shipHealth;
            crashKamikaze();
            ASSERT_LT(game().shipHealth, left) << "the kamikaze struck";
        }

        // The hull is at rest the moment its shake ends; the turret, kept on its aim while the hull
        // shook under it, eases back onto it.
        stepSeconds(0.55);
        EXPECT_LT(eng::Rotation::angle(pose().hullLocal, before.hullLocal), 1e-3f);
        stepSeconds(2.0);
        const ShipPose after = pose();
        EXPECT_LT(eng::Rotation::angle(after.hullLocal, before.hullLocal), 1e-3f);
        EXPECT_LT(eng::Rotation::angle(after.hull, before.hull), 1e-3f);
        EXPECT_LT(eng::Rotation::angle(after.turret, before.turret), 1e-2f);
        EXPECT_LT(eng::Rotation::angle(after.cradle, before.cradle), 1e-2f);
        EXPECT_LT(glm::distance(after.cameraAt, before.cameraAt), 1e-3f);
        EXPECT_LT(eng::Rotation::angle(after.camera, before.camera), 1e-2f);
    }
}

}  // namespace
}  // namespace test
