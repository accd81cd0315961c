#include "game/flow/GameManager.h"
#include "game/weapon/BoatControls.h"
#include "platform/core/Rotation.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "tests/game/flow/GameSceneFixture.h"

namespace {

// The real game scene with the "Horizontal" axis driven by the test, as A/D or the arrows drive it.
class ShipHelmTest : public test::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        input = &scriptInput();
        bootGame();
        helm = GameManager::instance->gameObject().getComponent<BoatControls>();
        ASSERT_NE(helm, nullptr) << "the ship carries its helm";
        ASSERT_TRUE(helm->propeller && helm->wheel && helm->tiller);
    }

    static float turn(const eng::Ref<eng::GameObject>& part, const glm::quat& rest) {
        return eng::Rotation::angle(part->transform().localRotation(), rest);
    }

    eng::ScriptedInput* input = nullptr;
    BoatControls* helm = nullptr;
};

TEST_F(ShipHelmTest, TheHelmIsPartOfTheShipAndTheWheelIsInTheGunsView) {
    eng::Transform& ship = GameManager::instance->transform();
    for (const auto* part : {&helm->propeller, &helm->wheel, &helm->tiller}) {
        EXPECT_TRUE((*part)->transform().isChildOf(ship)) << (*part)->name();
    }
    // The player sees the wheel in the portrait view the level starts in.
    const eng::Camera* camera = eng::Camera::main();
    ASSERT_NE(camera, nullptr);
    const glm::vec3 onScreen = camera->worldToScreenPoint(helm->wheel->transform().position());
    EXPECT_GT(onScreen.z, 0.0f);
    EXPECT_GT(onScreen.x, 0.0f);
    EXPECT_LT(onScreen.x, static_cast<float>(eng::Screen::width()));
    EXPECT_GT(onScreen.y, 0.0f);
    EXPECT_LT(onScreen.y, static_cast<float>(eng::Screen::height()));
}

TEST_F(ShipHelmTest, HoldingTheAxisTurnsTheWheelAndTillerAndReleasingItBringsThemBack) {
    const glm::quat wheelRest = helm->wheelBaseRotation;
    const glm::quat tillerRest = helm->tillerBaseRotation;
    struct Case { const char* name; float axis; };
    const Case cases[] = {{"to port", -1.0f}, {"to starboard", 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        input->axis(c.axis);
        // Half a second at 180 degrees a second.
        step(30);
        EXPECT_NEAR(turn(helm->wheel, wheelRest), 90.0f, 1.0f);
        // Held on, the tiller swings to its stop, well short of a quarter turn, and stays there.
        step(60);
        const float stop = turn(helm->tiller, tillerRest);
        EXPECT_GT(stop, 30.0f);
        EXPECT_LT(stop, 50.0f);
        step(30);
        EXPECT_NEAR(turn(helm->tiller, tillerRest), stop, 0.01f);

        input->axis(0.0f);
        step(180);
        EXPECT_LT(turn(helm->wheel, wheelRest), 1.0f);
        EXPECT_LT(turn(helm->tiller, tillerRest), 1.0f);
    }
}

}  // namespace
