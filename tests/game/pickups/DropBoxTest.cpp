// Supply boxes of the bonus level on the real game scene: shot at no health left they pay their coins,
// count on the hit counter and leave their debris; unshot they fall on without end.
#include <gtest/gtest.h>

#include "game/pickups/BonusAirdrop.h"
#include "game/pickups/DropBox.h"
#include "platform/canvas/Text.h"
#include "tests/game/pickups/PickupsFixture.h"

namespace test {
namespace {

// Boxes are copied from the bonus's own airdropObject and placed where the test wants them,
// instead of waiting for a drop, so the bonus level has to be booted first. Shots go to a box's
// hitpoint, and their effect is read from the level money and the bonus's hit counter.
class DropBoxTest : public PickupsFixture {
protected:
    DropBox* box(const glm::vec3& at) {
        // The quaternion takes w first, so this is no rotation.
        eng::GameObject* copy = BonusAirdrop::instance->airdropObject.instantiate(at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        return copy->getComponent<DropBox>();
    }
};

TEST_F(DropBoxTest, ShotAtNoHealthLeftPaysCountsAndBreaks) {
    bootBonusLevel();
    GameManager::instance->StartGame();
    step();
    DropBox* crate = box({-150.0f, 80.0f, 0.0f});
    // Both references are taken before the shot, since it destroys the box and crate must not be
    // used after that.
    eng::Ref<eng::GameObject> object(&crate->gameObject());
    eng::Ref<eng::GameObject> debris = crate->exploded;
    step();
    const std::int32_t before = GameManager::instance->levelMoney;
    shoot(*crate->hitpoint);
    step();
    EXPECT_FALSE(object);
    EXPECT_EQ(GameManager::instance->levelMoney, before + 20);
    EXPECT_EQ(BonusAirdrop::instance->shotCount, 1);
    ASSERT_TRUE(debris) << "the broken box stays behind";
    EXPECT_TRUE(debris->activeInHierarchy());
    // Having no parent shows the debris was detached; as a child it would have gone with the box.
    EXPECT_EQ(debris->transform().parent(), nullptr);
}

TEST_F(DropBoxTest, ThreeBoxesAddSixtyCoinsAndShowThreeX) {
    bootBonusLevel();
    GameManager::instance->StartGame();
    step();
    EXPECT_EQ(BonusAirdrop::instance->shottedCount->text(), "0X") << "before the first box";
    const std::int32_t before = GameManager::instance->levelMoney;
    for (int i = 0; i < 3; ++i) {
        // The boxes are set 10 units apart along z, at 0, 10 and 20.
        DropBox* crate = box({-150.0f, 80.0f, static_cast<float>(i) * 10.0f});
        step();
        shoot(*crate->hitpoint);
    }
    step(2);
    EXPECT_EQ(GameManager::instance->levelMoney - before, 60);
    EXPECT_EQ(BonusAirdrop::instance->shottedCount->text(), "3X");
}

TEST_F(DropBoxTest, UnshotBoxFallsOnPastTheSea) {
    bootBonusLevel();
    DropBox* crate = box({-150.0f, 60.0f, 0.0f});
    eng::Ref<eng::GameObject> object(&crate->gameObject());
    stepSeconds(25.0);
    // The box must still exist after falling more than 65 units, from 60 to below -5; the assert
    // also guards the dereference that follows.
    ASSERT_TRUE(object);
    EXPECT_LT(object->transform().position().y, -5.0f);
}

}  // namespace
}  // namespace test
