#include <gtest/gtest.h>

#include <memory>

#include "EngineFixture.h"
#include "game/weapon/BoatControls.h"
#include "platform/core/Rotation.h"
#include "platform/input/ScriptedInput.h"

namespace {

class BoatControlsTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto source = std::make_unique<eng::ScriptedInput>();
        input = source.get();
        engine->input().setSource(std::move(source));
        eng::GameObject* ship = eng::GameObject::create("Ship");
        controls = ship->addComponent<BoatControls>();
        controls->propeller = eng::GameObject::create("Propeller", &ship->transform());
        controls->wheel = eng::GameObject::create("Wheel", &ship->transform());
        controls->tiller = eng::GameObject::create("Tiller", &ship->transform());
    }

    float wheelTurn() const { return eng::Rotation::angle(controls->wheel->transform().localRotation(), {1, 0, 0, 0}); }
    float tillerZ() const { return controls->tiller->transform().rotation().z; }

    eng::ScriptedInput* input = nullptr;
    BoatControls* controls = nullptr;
};

TEST_F(BoatControlsTest, AtRestOnlyThePropellerMoves) {
    step(30);
    EXPECT_NEAR(wheelTurn(), 0.0f, 1e-3f);
    EXPECT_NEAR(tillerZ(), 0.0f, 1e-6f);
    // 1000 degrees a second for half a second, about x: 500 degrees, i.e. 140 short of a turn and a half.
    const glm::quat spun = controls->propeller->transform().localRotation();
    EXPECT_NEAR(eng::Rotation::angle(spun, eng::Rotation::angleAxis(500.0f, {1, 0, 0})), 0.0f, 0.1f);
}

TEST_F(BoatControlsTest, HeldAxisTurnsTheWheelWithoutLimitAndStopsTheTillerAtItsBand) {
    struct Case { const char* name; float axis; float tillerSign; };
    const Case cases[] = {{"left", -1.0f, 1.0f}, {"right", 1.0f, -1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controls->wheel->transform().setLocalRotation({1, 0, 0, 0});
        controls->tiller->transform().setLocalRotation({1, 0, 0, 0});
        input->axis(c.axis);
        // 180 degrees a second: after 0.5 s the wheel has turned 90 degrees, after 1.5 s 270 (read as 90).
        step(30);
        EXPECT_NEAR(wheelTurn(), 90.0f, 0.5f);
        step(150);
        // The tiller stopped at the band's edge, one frame's turn past 0.27 at most.
        const float z = tillerZ() * c.tillerSign;
        EXPECT_GE(z, 0.27f);
        EXPECT_LT(z, 0.27f + 0.014f);
        const float stopped = tillerZ();
        step(30);
        EXPECT_FLOAT_EQ(tillerZ(), stopped);
        input->axis(-c.axis);  // the other way cannot move it off its stop either
        step(10);
        EXPECT_FLOAT_EQ(tillerZ(), stopped);
        input->axis(0.0f);
        step(600);
        EXPECT_NEAR(wheelTurn(), 0.0f, 0.5f);
        EXPECT_NEAR(tillerZ(), 0.0f, 1e-3f);
    }
}

TEST_F(BoatControlsTest, ReleasedPartsEaseBackMoreSlowlyAsTheyNearRest) {
    controls->wheel->transform().setLocalRotation(eng::Rotation::angleAxis(90.0f, {1, 0, 0}));
    step(1);  // rest rotations were captured before the first frame: give it its own rest
    controls->wheelBaseRotation = {1, 0, 0, 0};
    const float before = wheelTurn();
    step(1);
    const float firstStep = before - wheelTurn();
    step(30);
    const float later = wheelTurn();
    step(1);
    const float laterStep = later - wheelTurn();
    EXPECT_GT(firstStep, 0.0f);
    EXPECT_GT(laterStep, 0.0f);
    EXPECT_LT(laterStep, firstStep);
    // A fraction of 4.5 x dt of what is left is taken each frame.
    EXPECT_NEAR(firstStep, before * 4.5f / 60.0f, 0.05f);
}

}  // namespace
