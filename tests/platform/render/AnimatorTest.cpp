/*
 * Checks that an animator runs its clips each frame without anything being drawn. The clip set up
 * here turns a named flag and the time since it changed into a child's position, so the barrel's z
 * shows both whether clips run and how the flag's age is counted. Frames of 1/60 s set the
 * expected times.
 */
#include "platform/render/Animator.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"

namespace {

// A gun whose barrel recoils while "shoot" is set: the clip reads the flag and poses a child.
class AnimatorTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gun = eng::GameObject::create("Gun");
        barrel = eng::GameObject::create("Barrel", &gun->transform());
        animator = gun->addComponent<eng::Animator>();
        // The kick grows to its full -0.5 in 0.1 s and is then held by the min: 0.05 s gives -0.5
        // * 0.5 = -0.25. Clearing the flag returns the barrel to 0 at once, with no ramp.
        animator->addClip([](eng::Transform& root, const eng::Animator& a, float) {
            const float kick = a.getBool("shoot") ? -0.5f * std::min(1.0f, a.secondsSinceChanged("shoot") * 10.0f) : 0.0f;
            root.find("Barrel")->setLocalPosition({0, 0, kick});
        });
    }

    eng::GameObject* gun = nullptr;
    eng::GameObject* barrel = nullptr;
    eng::Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ClipsPoseChildrenFromTimeAndFlagsHeadless) {
    step();
    EXPECT_FLOAT_EQ(barrel->transform().localPosition().z, 0.0f);
    animator->setBool("shoot", true);
    step(3);  // 0.05 s since the flag was set: half way back
    EXPECT_NEAR(barrel->transform().localPosition().z, -0.25f, 1e-3f);
    step(10);
    EXPECT_NEAR(barrel->transform().localPosition().z, -0.5f, 1e-6f);
    animator->setBool("shoot", false);
    step();
    EXPECT_FLOAT_EQ(barrel->transform().localPosition().z, 0.0f);
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsItsPoseAndTime) {
    animator->setBool("shoot", true);
    step(3);
    animator->setEnabled(false);
    const float held = animator->time();
    // Ten more frames would have carried the barrel to -0.5 had the clip still run.
    step(10);
    EXPECT_FLOAT_EQ(animator->time(), held);
    EXPECT_NEAR(barrel->transform().localPosition().z, -0.25f, 1e-3f);
}

TEST_F(AnimatorTest, UnknownFlagsReadFalseAndSettingTheSameValueKeepsItsAge) {
    EXPECT_FALSE(animator->getBool("never set"));
    animator->setBool("open", true);
    step(6);
    // Six frames make 0.1 s. Had the second call restarted the age, it would read 0.
    animator->setBool("open", true);
    EXPECT_NEAR(animator->secondsSinceChanged("open"), 0.1f, 1e-4f);
}

}  // namespace
