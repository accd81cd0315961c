/*
 * Checks how a camera turns world points into screen pixels and back, which camera counts as the
 * main one, and which layers a camera sees. Points are sent from the screen into the world and
 * back through several views, perspective and orthographic, and rays are held against the same
 * points. Fixed cases then pin down the directions of the axes, which a round trip alone would not
 * reveal. The screen is 1080 by 2340 throughout, and the pixel values depend on it.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"

namespace {

class CameraTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Set after the engine has started and before any camera is made, since every expected
        // pixel is worked out from this size.
        eng::Screen::setSize(1080, 2340);
    }

    // Both the field of view and the orthographic size are always set; the flag decides which of
    // them matters. The 60 degrees are measured vertically, as the edge cases below rely on.
    eng::Camera* makeCamera(const glm::vec3& position, const glm::vec3& euler, bool orthographic = false) {
        eng::GameObject* object = eng::GameObject::create("Camera");
        object->transform().setPosition(position);
        object->transform().setEulerAngles(euler);
        auto* camera = object->addComponent<eng::Camera>();
        camera->orthographic = orthographic;
        camera->fieldOfView = 60.0f;
        camera->orthographicSize = 12.0f;
        return camera;
    }
};

struct ViewCase {
    const char* name;
    glm::vec3 cameraPosition;
    glm::vec3 cameraEuler;
    bool orthographic;
};
const ViewCase kViews[] = {
    {"level at the origin", {0, 0, 0}, {0, 0, 0}, false},
    {"deck camera looking toward -x", {0, 9, 0}, {4, 270, 0}, false},
    {"tilted and rolled", {12, 30, -40}, {35, 20, 15}, false},
    {"orthographic from above", {5, 50, 5}, {90, 0, 0}, true},
};
// Screen points from corner to corner, at depths from the near plane to the far distance.
const glm::vec2 kScreenPoints[] = {{0, 0}, {1080, 2340}, {540, 1170}, {17.3f, 2200.7f}, {1000, 12}, {333.3f, 1500.5f}};
const float kDepths[] = {0.5f, 10.0f, 250.0f, 900.0f};

// Every point shown on the screen comes back to the same pixel through the world.
TEST_F(CameraTest, WorldToScreenAndBackRoundTripsWithinAHundredthOfAPixel) {
    for (const ViewCase& view : kViews) {
        eng::Camera* camera = makeCamera(view.cameraPosition, view.cameraEuler, view.orthographic);
        for (const glm::vec2& pixel : kScreenPoints) {
            for (float depth : kDepths) {
                SCOPED_TRACE(view.name);
                // The third component is the distance along the camera's forward direction, not
                // along the line of sight, so one depth describes a flat plane across the view.
                const glm::vec3 world = camera->screenToWorldPoint({pixel, depth});
                const glm::vec3 screen = camera->worldToScreenPoint(world);
                EXPECT_NEAR(screen.x, pixel.x, 0.01f);
                EXPECT_NEAR(screen.y, pixel.y, 0.01f);
                // The allowance grows with depth because float rounding does: 0.001 at depth 10,
                // 0.09 at 900.
                EXPECT_NEAR(screen.z, depth, 1e-4f * depth);
                const glm::vec3 back = camera->screenToWorldPoint(screen);
                // The floor of 10 keeps the allowance at 1e-4 for near points, whose coordinates
                // can still be large because the camera itself stands away from the origin.
                EXPECT_NEAR(glm::distance(back, world), 0.0f, 1e-5f * glm::max(10.0f, depth));
            }
        }
        eng::destroy(&camera->gameObject());
        step();
    }
}

// The conventions a crosshair depends on: origin bottom-left, +x right, +y up, depth along forward.
TEST_F(CameraTest, ScreenPixelsStartBottomLeftAndDepthRunsAlongForward) {
    eng::Camera* camera = makeCamera({0, 0, 0}, {0, 0, 0});
    // Half the view's height at depth 10: 10 * tan(30 degrees), about 5.77. Half the width is that
    // times 1080 / 2340, about 2.66, and a point there must land on column 1080.
    const float top = 10.0f * std::tan(glm::radians(30.0f));
    struct Case {
        const char* name;
        glm::vec3 world;
        glm::vec3 screen;
    };
    const Case cases[] = {
        {"straight ahead is the centre", {0, 0, 10}, {540, 1170, 10}},
        {"the top of the view is the top row", {0, top, 10}, {540, 2340, 10}},
        {"the bottom of the view is row zero", {0, -top, 10}, {540, 0, 10}},
        {"right of the camera is right on screen", {top * 1080.0f / 2340.0f, 0, 10}, {1080, 1170, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec3 screen = camera->worldToScreenPoint(c.world);
        EXPECT_NEAR(screen.x, c.screen.x, 0.01f);
        EXPECT_NEAR(screen.y, c.screen.y, 0.01f);
        EXPECT_NEAR(screen.z, c.screen.z, 1e-4f);
    }
}

TEST_F(CameraTest, ARayThroughAScreenPointPassesThroughTheWorldPointShownThere) {
    for (const ViewCase& view : kViews) {
        eng::Camera* camera = makeCamera(view.cameraPosition, view.cameraEuler, view.orthographic);
        for (const glm::vec2& pixel : kScreenPoints) {
            for (float depth : kDepths) {
                SCOPED_TRACE(view.name);
                const glm::vec3 point = camera->screenToWorldPoint({pixel, depth});
                const eng::Ray ray = camera->screenPointToRay(pixel);
                // The dot product is the distance along the ray only if the direction has length
                // 1, which is why that is checked too. The point must then lie at that distance on
                // the ray, and not behind its origin.
                const float along = glm::dot(point - ray.origin, ray.direction);
                EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
                EXPECT_GE(along, -1e-4f);
                EXPECT_NEAR(glm::distance(ray.getPoint(along), point), 0.0f, 1e-5f * glm::max(10.0f, depth));
            }
        }
        eng::destroy(&camera->gameObject());
        step();
    }
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    eng::Camera* other = makeCamera({0, 0, 0}, {0, 0, 0});
    // A camera exists but has no tag, so there is no main one yet.
    EXPECT_EQ(eng::Camera::main(), nullptr);
    eng::Camera* main = makeCamera({0, 0, 0}, {0, 0, 0});
    main->gameObject().setTag("MainCamera");
    EXPECT_EQ(eng::Camera::main(), main);
    main->gameObject().setActive(false);
    EXPECT_EQ(eng::Camera::main(), nullptr);
    // Switched on again first, so that the null below comes from the destruction and not from the
    // object being inactive.
    main->gameObject().setActive(true);
    eng::destroy(&main->gameObject());
    step();
    EXPECT_EQ(eng::Camera::main(), nullptr);
    EXPECT_NE(other, nullptr);
}

TEST_F(CameraTest, AUiCameraSeesOnlyTheUiLayer) {
    eng::Camera* ui = makeCamera({0, 0, 0}, {0, 0, 0});
    ui->cullingMask = eng::Layers::mask({"UI"});
    EXPECT_TRUE(ui->sees(eng::Layers::nameToLayer("UI")));
    EXPECT_FALSE(ui->sees(eng::Layers::nameToLayer("Default")));
    EXPECT_FALSE(ui->sees(eng::Layers::nameToLayer("Water")));
    // -1 is not a layer, so it must read as unseen whatever the mask holds.
    EXPECT_FALSE(ui->sees(-1));
}

}  // namespace
