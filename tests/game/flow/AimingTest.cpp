// The turret's aiming and fire control: the drag, the limits, the start, targeting and the hit marker.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Rotation.h"
#include "tests/game/flow/BattleFixture.h"

namespace test {
namespace {

using Aiming = BattleFixture;

// Maps an engine angle in 0 to 360 onto its signed equal, so a tilt of -8 that the engine reports
// as 352 can be compared with -8. Checks that want the engine's own form, as in the limit cases,
// read aimYaw and aimTilt directly.
float signedAngle(float degrees) { return eng::Rotation::signedDegrees(degrees); }

// One drag from a level aim and what a single frame makes of it. Angles are signed degrees, and an
// upward drag has a positive y share yet lowers the tilt value.
struct DragCase {
    const char* name;
    glm::vec2 drag;  // share of the screen's width and height
    float yaw;
    float tilt;
    float verticalWheel;
    float horizontalWheel;
    glm::vec2 gunSway;  // the gun holder's local x and y angles after the drag's frame
};
// A full screen is worth 80 degrees, so a share of 0.1 gives 8. The wheels turn twice as far, 16.
// The gun leans 8 / 4 = 2, and easing leaves 2 x 0.92 = 1.84.
const DragCase kDragCases[] = {
    // The gun leans by a quarter of the turn and is eased back by 0.02 x 4 of the way in the same frame.
    {"a tenth of the width to the right", {0.1f, 0.0f}, 8.0f, 0.0f, 0.0f, -16.0f, {1.84f, 0.0f}},
    {"a tenth of the height upward", {0.0f, 0.1f}, 0.0f, -8.0f, -16.0f, 0.0f, {0.0f, 1.84f}},
    {"both at once", {0.1f, 0.1f}, 8.0f, -8.0f, -16.0f, -16.0f, {1.84f, 1.84f}},
    {"a twentieth to the left", {-0.05f, 0.0f}, -4.0f, 0.0f, 0.0f, 8.0f, {-0.92f, 0.0f}},
};

TEST_F(Aiming, ADragTurnsTheAimBySensitivityDegreesPerScreen) {
    for (const DragCase& c : kDragCases) {
        SCOPED_TRACE(c.name);
        // The cases share one scene, so aim, wheels and gun go back to zero first; otherwise each
        // case would add to the turn of the last.
        game->targetRotator->transform().setLocalEulerAngles(glm::vec3(0.0f));
        game->verticalWheel->transform().setLocalEulerAngles(glm::vec3(0.0f));
        game->HorizontalWheel->transform().setLocalEulerAngles(glm::vec3(0.0f));
        gunHolder().setLocalEulerAngles(glm::vec3(0.0f));
        press(centre());
        // The press gets a frame of its own, so that the move in the next frame is a drag by a
        // finger already down.
        step();
        moveBy({c.drag.x * kScreenWidth, c.drag.y * kScreenHeight});
        step();
        EXPECT_NEAR(signedAngle(aimYaw()), c.yaw, 1e-3f);
        EXPECT_NEAR(signedAngle(aimTilt()), c.tilt, 1e-3f);
        EXPECT_NEAR(signedAngle(game->verticalWheel->transform().localEulerAngles().z), c.verticalWheel, 1e-3f);
        EXPECT_NEAR(signedAngle(game->HorizontalWheel->transform().localEulerAngles().z), c.horizontalWheel, 1e-3f);
        EXPECT_NEAR(signedAngle(gunHolder().localEulerAngles().x), c.gunSway.x, 0.02f);
        EXPECT_NEAR(signedAngle(gunHolder().localEulerAngles().y), c.gunSway.y, 0.02f);
        release();
        step();
    }
}

// The limits are signed degrees, while set and read are in the engine's 0 to 360 form, so an aim
// held at -60 is read back as 300.
struct LimitCase {
    const char* name;
    glm::vec2 set;  // yaw, tilt as the engine reports them
    glm::vec2 limitMin;
    glm::vec2 limitMax;
    glm::vec2 read;
};
// In the third case 200 becomes -160, is raised to -60 and reads 300. Clamped unsigned, it would
// have stopped at 60, on the wrong side.
const LimitCase kLimitCases[] = {
    {"350 is read as -10, inside the limits", {350, 0}, {-60, -8}, {60, 40}, {350, 0}},
    {"350 is read as -10, below a limit of 0", {350, 0}, {0, -8}, {60, 40}, {0, 0}},
    {"200 is read as -160, held at the lower limit", {200, 0}, {-60, -8}, {60, 40}, {300, 0}},
    {"40 is over an upper limit of 30", {40, 0}, {-60, -8}, {30, 40}, {30, 0}},
    {"a tilt of 350 is -10, below a limit of -8", {0, 350}, {-60, -8}, {60, 40}, {0, 352}},
    {"a tilt of 50 is over a limit of 40", {0, 50}, {-60, -8}, {60, 40}, {0, 40}},
};

TEST_F(Aiming, TheLimitsReadAnglesAsSignedBeforeClamping) {
    for (const LimitCase& c : kLimitCases) {
        SCOPED_TRACE(c.name);
        game->limitMin = c.limitMin;
        game->limitMax = c.limitMax;
        // Yaw is the aim's y angle and tilt its z angle. No finger is down, so the limits alone
        // act on the aim in this frame.
        game->targetRotator->transform().setLocalEulerAngles({0.0f, c.set.x, c.set.y});
        step();
        EXPECT_NEAR(aimYaw(), c.read.x, 1e-3f);
        EXPECT_NEAR(aimTilt(), c.read.y, 1e-3f);
    }
}

TEST_F(Aiming, TheLevelStartsOnTheFirstDragBeyondFiveDegreesAndTargetsAtOnce) {
    EnemyPlane* enemy = place(fighter, ahead(150.0f));
    press(centre());
    step(60);
    EXPECT_FALSE(game->gameStarted) << "holding the finger still";

    // At 80 degrees per screen width, 4.5 degrees is 60.75 of the 1080 pixels. The later 1.5
    // degrees brings the total to 6, just past the threshold.
    moveBy({4.5f / 80.0f * kScreenWidth, 0.0f});
    step(10);
    EXPECT_FALSE(game->gameStarted) << "a turn of 4.5 degrees";

    moveBy({1.5f / 80.0f * kScreenWidth, 0.0f});
    step();
    EXPECT_FALSE(game->gameStarted) << "the frame that turns the aim past 5 degrees only turns it";
    step();
    EXPECT_TRUE(game->gameStarted);
    EXPECT_TRUE(game->shot) << "targeting runs in the frame the level starts";
    EXPECT_EQ(game->targetedPart.get(), enemy->hitParts.front().get());
}

// Ten drags of 0.05 of the width would add up to 40 degrees of yaw, far past the five that start a
// level, so a zero aim shows that the drags were ignored.
TEST_F(Aiming, BeforeATapToPlayStartDragsDoNothing) {
    progress->tapToPlay = true;
    place(fighter, ahead(150.0f));
    press(centre());
    for (int i = 0; i < 10; ++i) {
        moveBy({0.05f * kScreenWidth, 0.05f * kScreenHeight});
        step();
    }
    EXPECT_FALSE(game->gameStarted);
    EXPECT_FALSE(game->shot);
    EXPECT_NEAR(signedAngle(aimYaw()), 0.0f, 1e-4f);
    EXPECT_NEAR(signedAngle(aimTilt()), 0.0f, 1e-4f);
    EXPECT_NEAR(signedAngle(game->verticalWheel->transform().localEulerAngles().z), 0.0f, 1e-4f);
    EXPECT_NEAR(signedAngle(game->HorizontalWheel->transform().localEulerAngles().z), 0.0f, 1e-4f);
    EXPECT_NEAR(eng::Rotation::angle(gunHolder().localRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), 0.0f, 1e-3f);

    // Lifting the finger ends the ignored drag, so the 4 degrees expected below come from the new
    // press and its one move.
    release();
    step();
    game->StartGame();
    press(centre());
    step();
    moveBy({0.05f * kScreenWidth, 0.0f});
    step();
    EXPECT_NEAR(signedAngle(aimYaw()), 4.0f, 1e-3f) << "once started by the button, drags aim";
    EXPECT_TRUE(game->shot);
}

TEST_F(Aiming, EnemiesOutOfRangeAreNotShotAndTheTargetIsLeftAsItWas) {
    game->gameStarted = true;
    place(fighter, ahead(300.0f));
    place(bomber, ahead(420.0f));
    eng::GameObject* elsewhere = eng::GameObject::create("Elsewhere");
    // The target is preset to a part on an unrelated object, because an empty target would look
    // the same whether it was left alone or cleared.
    game->targetedPart = elsewhere->addComponent<HitPart>();
    press(centre());
    step(5);
    ASSERT_EQ(livePlanes().size(), 2u);
    EXPECT_FALSE(game->shot);
    EXPECT_EQ(game->targetedPart.get(), elsewhere->getComponent<HitPart>());
}

TEST_F(Aiming, AnEnemyInRangeIsShotUntilTheFingerLifts) {
    game->gameStarted = true;
    place(fighter, ahead(320.0f));
    // The nearer enemy is placed second, and the fighter at 320 is beyond range, so only the
    // bomber at 200 can become the target.
    EnemyPlane* near = place(bomber, ahead(200.0f));
    press(centre());
    step(3);
    EXPECT_TRUE(game->shot);
    EXPECT_EQ(game->targetedPart.get(), near->hitParts.front().get());
    release();
    step();
    EXPECT_FALSE(game->shot);
    // Lifting the finger clears the target, whereas having only enemies out of range leaves it as
    // it was.
    EXPECT_FALSE(game->targetedPart);
}

TEST_F(Aiming, WithNobodyInTheAirOnlyWhatTheRayRestsOnIsShot) {
    game->gameStarted = true;
    eng::GameObject* key = eng::GameObject::create("KeyHitPoint");
    key->transform().setPosition(crosshair());
    // Puts the key on the enemy layer with a box collider, which the crosshair's ray needs in
    // order to find it; no plane is in the list.
    HitPart* hitPoint = shootable(key);
    press(centre());
    step(2);
    EXPECT_TRUE(game->shot) << "a falling key under the crosshair";
    EXPECT_EQ(game->targetedPart.get(), hitPoint);

    // Thirty units up takes the box off the ray while the finger stays down, so it is the ray's
    // miss that ends the shooting and clears the target.
    key->transform().setPosition(crosshair() + glm::vec3(0.0f, 30.0f, 0.0f));
    step(3);
    EXPECT_FALSE(game->shot);
    EXPECT_FALSE(game->targetedPart);
}

TEST_F(Aiming, ThePartTheRayRestsOnIsTheTargetWhateverTheListOrder) {
    game->gameStarted = true;
    EnemyPlane* under = place(fighter, crosshair());
    place(bomber, ahead(150.0f, 60.0f));
    press(centre());
    step(3);
    ASSERT_EQ(livePlanes().size(), 2u);
    // The fighter under the crosshair must come first in the list, or choosing the last entry
    // would pass the check below as well.
    ASSERT_EQ(livePlanes().front(), under);
    EXPECT_TRUE(game->shot);
    EXPECT_EQ(game->targetedPart.get(), under->hitParts.front().get()) << "not the last in list order";
}

TEST_F(Aiming, TheFrameInWhichTheShipSinksStillAimsAndThenOnlyTheLimitsRun) {
    game->gameStarted = true;
    press(centre());
    step();
    // Health is emptied before the drag's frame is stepped, so the loss and the 8 degree turn fall
    // in the same frame.
    game->shipHealth = 0.0f;
    moveBy({0.1f * kScreenWidth, 0.0f});
    step();
    EXPECT_TRUE(game->gameOver);
    EXPECT_NEAR(signedAngle(aimYaw()), 8.0f, 1e-3f);

    moveBy({0.1f * kScreenWidth, 0.0f});
    step();
    EXPECT_NEAR(signedAngle(aimYaw()), 8.0f, 1e-3f) << "no more aiming once the level is lost";
    // A yaw of 100 is beyond the fixture's upper limit of 70, so it comes back to 70 only if the
    // clamp still runs after the loss.
    game->targetRotator->transform().setLocalEulerAngles({0.0f, 100.0f, 0.0f});
    step();
    EXPECT_NEAR(aimYaw(), 70.0f, 1e-3f) << "the limits still hold";
}

TEST_F(Aiming, AHitPopsAMarkerWhereTheCrosshairIsSeen) {
    const glm::vec3 seen = camera->worldToScreenPoint(game->crosshairPosition->transform().position());
    // Counts only active markers, since one that has finished is switched off and kept for reuse.
    auto markers = [this] {
        std::vector<eng::GameObject*> found;
        for (eng::Transform* child : ui->transform().children()) {
            eng::GameObject& marker = child->gameObject();
            if (marker.name() == "HitMarker" && marker.activeSelf()) found.push_back(&marker);
        }
        return found;
    };
    const double start = eng::Time::time();
    game->hit();
    ASSERT_EQ(markers().size(), 1u);
    const eng::Ref<eng::GameObject> first(markers().front());
    EXPECT_NEAR(first->transform().position().x, seen.x, 0.5f);
    EXPECT_NEAR(first->transform().position().y, seen.y, 0.5f);
    EXPECT_EQ(first->transform().localScale(), glm::vec3(0.0f));

    // The first marker lives 0.2 s, so a second hit after 0.05 s must find it still showing and
    // bring up another.
    stepSeconds(0.05);
    game->hit();
    EXPECT_EQ(markers().size(), 2u) << "quick hits overlap";
    float peak = 0.0f;
    while (first->activeSelf()) {
        peak = std::max(peak, first->transform().localScale().x);
        step();
    }
    EXPECT_NEAR(peak, 0.7f, 1e-3f);
    EXPECT_LT(eng::Time::time() - start, 0.25) << "grown and shrunk in 0.2 s";
    // The second marker began about 0.05 s after the first, so 0.1 s more is enough for it to
    // finish too.
    stepSeconds(0.1);
    EXPECT_TRUE(markers().empty()) << "each marker shrinks away and goes";
    game->hit();
    EXPECT_EQ(markers().size(), 1u);
    EXPECT_EQ(markers().front(), first.get()) << "a marker that has gone serves the next hit";
}

}  // namespace
}  // namespace test
