#include "platform/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"

namespace {

class TrailRendererTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        object = eng::GameObject::create("Bullet");
        trail = object->addComponent<eng::TrailRenderer>();
        trail->time = 0.5f;
        trail->minVertexDistance = 1.0f;
    }
    // Moves the object `metres` along x each frame for `frames` frames.
    void fly(float metres, int frames) {
        for (int i = 0; i < frames; ++i) {
            object->transform().translate({metres, 0, 0}, eng::Space::World);
            step();
        }
    }

    eng::GameObject* object = nullptr;
    eng::TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, LaysPointsOnlyAfterMovingFarEnough) {
    fly(0.4f, 10);  // 4 metres in 0.4 m steps: a point every third frame
    EXPECT_EQ(trail->positionCount(), 4);
    EXPECT_NEAR(trail->points().back().position.x, 4.0f, 1e-4f);
}

TEST_F(TrailRendererTest, PointsOlderThanItsTimeFallAway) {
    fly(2.0f, 60);  // one second, a point per frame; half a second is kept
    EXPECT_NEAR(trail->positionCount(), 30, 1);
    fly(0.0f, 31);  // standing still: the trail shrinks to the object itself
    ASSERT_EQ(trail->positionCount(), 1);
    EXPECT_EQ(trail->points().front().position, object->transform().position());
}

// A pooled bullet that reappears elsewhere must not draw a streak from where it died.
TEST_F(TrailRendererTest, ClearForgetsEveryPoint) {
    fly(2.0f, 10);
    trail->clear();
    EXPECT_EQ(trail->positionCount(), 0);
    object->transform().setPosition({500, 0, 0});
    step();
    ASSERT_EQ(trail->positionCount(), 1);
    EXPECT_EQ(trail->points().front().position.x, 500.0f);
}

TEST_F(TrailRendererTest, KeepsAtMostItsCapacity) {
    trail->time = 100.0f;
    fly(2.0f, eng::TrailRenderer::kMaxPoints + 20);
    EXPECT_EQ(trail->positionCount(), eng::TrailRenderer::kMaxPoints);
}

}  // namespace
