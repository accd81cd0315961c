/*
 * Fires a belt of cartridges shot by shot and checks which slot each cartridge sits in and where
 * it stands. The belts are built by hand, given to the component, and stepped once so that the
 * slots exist; from then on a test calls Fire and reads the slots back from the cartridges'
 * parents. The parent changes at once with the shot, while the position needs frames to catch up,
 * so the two are checked separately.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "game/weapon/BulletAnimation.h"
#include "platform/render/ParticleSystem.h"

namespace {

class BulletAnimationTest : public test::EngineFixture {
protected:
    // A belt of `count` cartridges one unit apart along x, under one holder.
    BulletAnimation::FireSystem makeBelt(int count, float y) {
        BulletAnimation::FireSystem belt;
        eng::GameObject* holder = eng::GameObject::create("Belt");
        holder->transform().setPosition({0, y, 0});
        eng::GameObject* puff = eng::GameObject::create("BeltParticles", &holder->transform());
        auto* particles = puff->addComponent<eng::ParticleSystem>();
        // Kept from playing by itself, so that the particle count can be compared with the number
        // of shots.
        particles->playOnEnable = false;
        belt.particle = particles;
        for (int i = 0; i < count; ++i) {
            eng::GameObject* cartridge = eng::GameObject::create("Cartridge", &holder->transform());
            // With the holder at x = 0, cartridge i stands at world x = i, so positions can be
            // checked against the index.
            cartridge->transform().setLocalPosition({static_cast<float>(i), 0, 0});
            belt.bulletObjects.push_back(cartridge);
        }
        return belt;
    }

    BulletAnimation* makeAnimation(std::vector<BulletAnimation::FireSystem> belts) {
        eng::GameObject* go = eng::GameObject::create("Belts");
        auto* animation = go->addComponent<BulletAnimation>();
        animation->bullets = std::move(belts);
        step();  // the slots are made before the first frame
        return animation;
    }

    // Which slot holds each cartridge, in belt order.
    static std::vector<int> slotsOf(const BulletAnimation::FireSystem& belt) {
        std::vector<int> out;
        for (const auto& cartridge : belt.bulletObjects) {
            // Stays -1 if the cartridge's parent is none of the slots, as it is before the slots
            // are made.
            int found = -1;
            for (size_t i = 0; i < belt.bulletPositions.size(); ++i) {
                if (&belt.bulletPositions[i]->transform() == cartridge->transform().parent()) found = static_cast<int>(i);
            }
            out.push_back(found);
        }
        return out;
    }
};

TEST_F(BulletAnimationTest, SlotsStartUnderEachCartridgeWithoutMovingIt) {
    BulletAnimation* animation = makeAnimation({makeBelt(4, 2.0f)});
    const auto& belt = animation->bullets[0];
    ASSERT_EQ(belt.bulletPositions.size(), 4u);
    EXPECT_EQ(slotsOf(belt), (std::vector<int>{0, 1, 2, 3}));
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 p = belt.bulletObjects[static_cast<size_t>(i)]->transform().position();
        EXPECT_FLOAT_EQ(p.x, static_cast<float>(i));
        EXPECT_FLOAT_EQ(p.y, 2.0f);
    }
}

TEST_F(BulletAnimationTest, ABeltOfFourMovesOneSlotForwardPerShotAndComesRoundAfterFour) {
    BulletAnimation* animation = makeAnimation({makeBelt(4, 0.0f)});
    const auto& belt = animation->bullets[0];
    // Each row lists, by cartridge, the slot after that shot: (cartridge - shots) modulo 4. The
    // first shot sends cartridge 0 round to slot 3 and cartridge 1 to slot 0.
    const std::vector<std::vector<int>> expected = {
        {3, 0, 1, 2}, {2, 3, 0, 1}, {1, 2, 3, 0}, {0, 1, 2, 3}};
    for (size_t shot = 0; shot < expected.size(); ++shot) {
        SCOPED_TRACE(shot + 1);
        animation->Fire(0.5f);
        EXPECT_EQ(slotsOf(belt), expected[shot]);
        EXPECT_EQ(belt.particle->particleCount(), static_cast<int>(shot + 1));
    }
    // The cartridges glide into their slots over twice the shot interval.
    step(70);
    // Four shots bring cartridge i back to slot i, at x = i. The glide lasts 2 x 0.5 s = 60
    // frames, so 70 are enough to finish it.
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(belt.bulletObjects[static_cast<size_t>(i)]->transform().position().x, static_cast<float>(i), 1e-4f);
    }
}

TEST_F(BulletAnimationTest, TwoBeltsTakeTheShotsInTurn) {
    BulletAnimation* animation = makeAnimation({makeBelt(3, 0.0f), makeBelt(3, 5.0f)});
    const std::vector<int> expectedBelt = {0, 1, 0, 1, 0};
    for (size_t shot = 0; shot < expectedBelt.size(); ++shot) {
        SCOPED_TRACE(shot + 1);
        // Read before firing, because Fire moves currentFire on to the next belt.
        EXPECT_EQ(animation->currentFire, expectedBelt[shot]);
        animation->Fire(0.25f);
    }
    EXPECT_EQ(slotsOf(animation->bullets[0]), (std::vector<int>{0, 1, 2}));  // three shots: round again
    EXPECT_EQ(slotsOf(animation->bullets[1]), (std::vector<int>{1, 2, 0}));  // two shots
}

TEST_F(BulletAnimationTest, ASecondCopyRemovesItself) {
    BulletAnimation* first = makeAnimation({makeBelt(2, 0.0f)});
    eng::GameObject* other = eng::GameObject::create("MoreBelts");
    other->addComponent<BulletAnimation>();
    step();
    EXPECT_EQ(BulletAnimation::instance.get(), first);
    // Only the component is expected to go; its object is still there to be asked.
    EXPECT_EQ(other->getComponent<BulletAnimation>(), nullptr);
}

}  // namespace
