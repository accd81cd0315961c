#include "platform/render/Renderer.h"

#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include <filesystem>

#include <stb_image.h>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Rotation.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sky.h"
#include "platform/render/UiBatch.h"

namespace {

// Draws with real GL (Mesa's software renderer under Xvfb in CI); skipped where none can be had.
class RendererTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Screen::setSize(1080, 2340);
        eng::Screen::setResolution(180, 390);
        auto window = eng::Window::open({.width = 90, .height = 195, .hidden = true});
        if (!window) GTEST_SKIP() << "no OpenGL 3.3 core here";
        // With a context, the programs must build: a shader that does not compile is a failure.
        renderer = eng::Renderer::create(std::move(window));
        ASSERT_NE(renderer, nullptr);
        buildScene();
    }
    void TearDown() override {
        eng::UiBatch::instance().setCollector(nullptr);
        eng::Sky::setMaterial(nullptr);
        eng::Screen::setResolution(0, 0);
        renderer.reset();
        EngineFixture::TearDown();
    }

    // A camera on the deck looking at the horizon, a sky, a sea below it and a red crate ahead.
    void buildScene() {
        auto sky = eng::Material::make(eng::ShaderKind::Sky);
        sky->sky.zenithColor = {0.1f, 0.3f, 0.9f};
        sky->sky.horizonColor = {0.7f, 0.85f, 1.0f};
        eng::Sky::setMaterial(sky);

        eng::GameObject* camera = eng::GameObject::create("Camera");
        camera->setTag("MainCamera");
        camera->transform().setPosition({0, 5, 0});
        camera->addComponent<eng::Camera>()->cullingMask = eng::Layers::kAll & ~eng::Layers::mask({"UI"});
        eng::GameObject::create("Sun")->addComponent<eng::DirectionalLight>()->transform().setEulerAngles({50, 30, 0});

        auto sea = std::make_shared<eng::Mesh>();
        sea->positions = {{-500, 0, -10}, {-500, 0, 800}, {500, 0, -10}, {500, 0, 800}};
        sea->indices = {0, 1, 2, 2, 1, 3};
        auto water = eng::Material::make(eng::ShaderKind::Water);
        water->water.deepColor = {0.0f, 0.2f, 0.6f, 1.0f};
        water->water.crestColor = {0.0f, 0.3f, 0.7f, 1.0f};
        water->water.foam = 0.0f;
        eng::GameObject::create("Sea")->addComponent<eng::MeshRenderer>(sea, water);

        crate = eng::GameObject::create("Crate");
        crate->transform().setPosition({0, 5, 12});
        crate->addComponent<eng::MeshRenderer>(box(), eng::Material::make(eng::ShaderKind::Unlit, {1, 0, 0, 1}));
    }

    static std::shared_ptr<eng::Mesh> box() {
        auto mesh = std::make_shared<eng::Mesh>();
        const glm::vec3 c[8] = {{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1},
                                {-1, -1, 1},  {1, -1, 1},  {-1, 1, 1},  {1, 1, 1}};
        // Clockwise seen from outside, each face as two triangles.
        const int faces[6][4] = {{0, 2, 3, 1}, {5, 7, 6, 4}, {4, 6, 2, 0}, {1, 3, 7, 5}, {2, 6, 7, 3}, {4, 0, 1, 5}};
        for (const auto& f : faces) {
            mesh->addTriangle(c[f[0]], c[f[1]], c[f[2]], glm::vec4(1.0f));
            mesh->addTriangle(c[f[0]], c[f[2]], c[f[3]], glm::vec4(1.0f));
        }
        return mesh;
    }

    static glm::vec3 pixel(const eng::Image& picture, int x, int yFromTop) {
        const size_t at = (static_cast<size_t>(yFromTop) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) * 4;
        return glm::vec3(picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2]) / 255.0f;
    }

    std::unique_ptr<eng::Renderer> renderer;
    eng::GameObject* crate = nullptr;
};

TEST_F(RendererTest, DrawsTheSkyAboveTheSeaAndObjectsInFront) {
    step();
    eng::Image picture;
    ASSERT_TRUE(renderer->renderPicture(picture));
    ASSERT_EQ(picture.width, 180);
    ASSERT_EQ(picture.height, 390);

    const glm::vec3 top = pixel(picture, 20, 2);
    EXPECT_NEAR(top.b, 0.9f, 0.1f) << "the top row is the sky's zenith side";
    EXPECT_GT(top.b, top.r + 0.3f);
    const glm::vec3 nearHorizon = pixel(picture, 20, 190);
    EXPECT_GT(nearHorizon.r, top.r) << "the sky pales toward the horizon";
    const glm::vec3 sea = pixel(picture, 20, 370);
    EXPECT_LT(sea.r, 0.2f);
    EXPECT_GT(sea.b, 0.4f);
    EXPECT_LT(sea.b, top.b) << "the sea is deeper blue than the sky";
    const glm::vec3 middle = pixel(picture, 90, 195);
    EXPECT_GT(middle.r, 0.9f) << "the crate straight ahead";
    EXPECT_LT(middle.g, 0.1f);
}

// The sun sits in the sky where the light comes from, opposite the way it shines.
TEST_F(RendererTest, TheSkyShowsTheSunWhereTheLightComesFrom) {
    const auto* sun = eng::DirectionalLight::current();
    ASSERT_NE(sun, nullptr);
    eng::Camera::main()->transform().setRotation(eng::Rotation::lookRotation(sun->towardLight()));
    step();
    eng::Image picture;
    ASSERT_TRUE(renderer->renderPicture(picture));
    const glm::vec3 sunColor = eng::Sky::material()->sky.sunColor;
    const glm::vec3 centre = pixel(picture, 90, 195);
    EXPECT_NEAR(centre.r, sunColor.r, 0.02f);
    EXPECT_NEAR(centre.g, sunColor.g, 0.02f);
    EXPECT_NEAR(centre.b, sunColor.b, 0.02f);
    EXPECT_LT(pixel(picture, 90, 60).r, 0.9f) << "twenty degrees off, the sky is blue again";
}

TEST_F(RendererTest, CamerasDrawOnlyTheLayersOfTheirMask) {
    crate->setLayer(eng::Layers::nameToLayer("UI"));
    step();
    eng::Image picture;
    ASSERT_TRUE(renderer->renderPicture(picture));
    EXPECT_LT(pixel(picture, 90, 195).r, 0.9f) << "the main camera leaves the UI layer alone";

    eng::GameObject* uiCamera = eng::GameObject::create("UI Camera");
    uiCamera->transform().setPosition({0, 5, 0});
    auto* camera = uiCamera->addComponent<eng::Camera>();
    camera->cullingMask = eng::Layers::mask({"UI"});
    camera->clearFlags = eng::ClearFlags::DepthOnly;
    camera->depth = 1;
    step();
    ASSERT_TRUE(renderer->renderPicture(picture));
    EXPECT_GT(pixel(picture, 90, 195).r, 0.9f) << "the UI camera draws it over the scene";
    EXPECT_GT(pixel(picture, 20, 2).b, 0.7f) << "and keeps the sky behind it";
}

// Far off, a picture's fine checks are averaged: its mipmaps are all there, each the mean of the one
// above it. A missing level would show black; none at all, the checks' pure colours.
TEST_F(RendererTest, AFarPictureShowsTheMeanOfItsTexels) {
    auto checks = std::make_shared<eng::Image>();
    checks->width = checks->height = 64;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool red = (x + y) % 2 == 0;
            checks->rgba.insert(checks->rgba.end(), {std::uint8_t(red ? 255 : 0), 0, std::uint8_t(red ? 0 : 255), 255});
        }
    }
    auto quad = std::make_shared<eng::Mesh>();
    quad->positions = {{-2, 3, 60}, {-2, 7, 60}, {2, 7, 60}, {2, 3, 60}};
    quad->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    quad->indices = {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2};  // both sides
    auto material = eng::Material::make(eng::ShaderKind::Unlit);
    material->mainTexture = checks;
    crate->setActive(false);
    eng::GameObject::create("Checks")->addComponent<eng::MeshRenderer>(quad, material);
    step();
    eng::Image picture;
    ASSERT_TRUE(renderer->renderPicture(picture));
    const glm::vec3 mean = pixel(picture, 90, 195);
    EXPECT_NEAR(mean.r, 0.5f, 0.08f);
    EXPECT_LT(mean.g, 0.05f);
    EXPECT_NEAR(mean.b, 0.5f, 0.08f);
}

TEST_F(RendererTest, DrawsTheUiQuadsOverTheSceneInOrder) {
    eng::Image picture;
    picture.width = picture.height = 2;
    picture.rgba = {0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255};
    eng::UiBatch::instance().setCollector([&](eng::UiBatch& batch) {
        eng::UiQuad green;
        green.corners[0] = {0, 0};
        green.corners[1] = {540, 0};
        green.corners[2] = {540, 1170};
        green.corners[3] = {0, 1170};
        green.image = &picture;
        batch.add(green);
        eng::UiQuad halfWhite = green;  // over the green, on the left half of it
        halfWhite.image = nullptr;
        halfWhite.corners[1].x = halfWhite.corners[2].x = 270;
        halfWhite.color = {1, 1, 1, 0.5f};
        batch.add(halfWhite);
    });
    step();
    eng::Image shot;
    ASSERT_TRUE(renderer->renderPicture(shot));
    const glm::vec3 green = pixel(shot, 60, 300);  // bottom-left quarter, right of the white
    EXPECT_LT(green.r, 0.05f);
    EXPECT_GT(green.g, 0.95f);
    const glm::vec3 mixed = pixel(shot, 20, 300);
    EXPECT_NEAR(mixed.r, 0.5f, 0.05f);
    EXPECT_GT(mixed.g, 0.95f);
    EXPECT_GT(pixel(shot, 150, 100).b, 0.5f) << "outside the quads the scene shows";
}

// A picture whose change names its rows has only those sent again; one that names none, all of it.
TEST_F(RendererTest, APictureShowsEachChangeWhetherItsRowsAreNamedOrNot) {
    eng::Image picture;
    picture.width = 2;
    picture.height = 8;
    auto paint = [&](int top, int bottom, glm::u8vec4 color) {
        for (int i = top * 2; i < bottom * 2; ++i) {
            for (int k = 0; k < 4; ++k) picture.rgba[static_cast<size_t>(i * 4 + k)] = color[k];
        }
    };
    picture.rgba.resize(2 * 8 * 4);
    paint(0, 8, {0, 255, 0, 255});
    eng::UiBatch::instance().setCollector([&](eng::UiBatch& batch) {
        eng::UiQuad quad;  // the left half of the screen, the picture's top row at the top
        quad.corners[0] = {0, 0};
        quad.corners[1] = {540, 0};
        quad.corners[2] = {540, 2340};
        quad.corners[3] = {0, 2340};
        quad.image = &picture;
        batch.add(quad);
    });
    auto rowShown = [&](int row) {
        eng::Image shot;
        EXPECT_TRUE(renderer->renderPicture(shot));
        return pixel(shot, 40, static_cast<int>((static_cast<float>(row) + 0.5f) * 390.0f / 8.0f));
    };
    step();
    EXPECT_GT(rowShown(3).g, 0.95f);

    paint(2, 4, {255, 0, 0, 255});
    picture.changeRows(2, 4);
    step();
    EXPECT_GT(rowShown(3).r, 0.95f) << "the named rows went up";
    EXPECT_GT(rowShown(6).g, 0.95f);

    paint(6, 8, {0, 0, 255, 255});
    ++picture.version;
    step();
    EXPECT_GT(rowShown(6).b, 0.95f) << "an unnamed change sends it all";
    EXPECT_GT(rowShown(3).r, 0.95f);
}

// At half its size the scene is stretched back over the whole picture, as the window shows it, and
// the UI is drawn over it at the picture's own resolution: the UI's edge stays one pixel sharp.
TEST_F(RendererTest, ALoweredRenderScaleDrawsTheSceneSmallerAndKeepsTheUiSharp) {
    eng::UiBatch::instance().setCollector([](eng::UiBatch& batch) {
        eng::UiQuad white;
        white.corners[0] = {0, 0};
        white.corners[1] = {270, 0};  // 45 picture pixels: the edge between columns 44 and 45
        white.corners[2] = {270, 1170};
        white.corners[3] = {0, 1170};
        batch.add(white);
    });
    renderer->setRenderScale(0.5f);
    EXPECT_EQ(renderer->renderScale(), 0.5f);
    step();
    eng::Image picture;
    ASSERT_TRUE(renderer->renderPicture(picture));
    ASSERT_EQ(picture.width, 180);
    ASSERT_EQ(picture.height, 390);
    EXPECT_GT(pixel(picture, 90, 195).r, 0.9f) << "the crate, straight ahead as before";
    EXPECT_GT(pixel(picture, 20, 2).b, 0.7f) << "the sky above";
    EXPECT_GT(pixel(picture, 44, 370).r, 0.97f) << "the UI's last white column";
    EXPECT_LT(pixel(picture, 45, 370).r, 0.2f) << "the sea right beside it";

    renderer->setRenderScale(0.1f);
    EXPECT_EQ(renderer->renderScale(), eng::Renderer::kLowestRenderScale);
}

TEST_F(RendererTest, WritesTheFrameAsAPngAtTheRenderingResolution) {
    // Named per process: other builds may run this test at the same time.
    const auto path = std::filesystem::temp_directory_path() / ("deckgun_renderer_test-" + std::to_string(::getpid()) + ".png");
    std::filesystem::remove(path);
    step();
    ASSERT_TRUE(renderer->screenshot(path));
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, 180);
    EXPECT_EQ(height, 390);
    EXPECT_GT(pixels[2], 200);  // top-left is sky blue
    stbi_image_free(pixels);
    std::filesystem::remove(path);

    eng::LogCapture capture;
    EXPECT_FALSE(renderer->screenshot("/no/such/folder/shot.png"));
    EXPECT_TRUE(capture.containsError("render: cannot write /no/such/folder/shot.png"));
}

}  // namespace
