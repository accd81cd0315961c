#include "content/demo/DemoScene.h"

#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include <filesystem>
#include <set>

#include <stb_image.h>

#include "EngineFixture.h"
#include "platform/core/Screen.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sky.h"
#include "platform/render/TrailRenderer.h"

namespace {

class DemoSceneTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Screen::setSize(1080, 2340);
        content::registerDemoScene(*engine);
        engine->scenes().loadSceneNow(content::kDemoSceneName);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        eng::Sky::setMaterial(nullptr);
        eng::Screen::setResolution(0, 0);
    }
};

// Without a window the demo still plays: planes fly, trails grow, smoke rises.
TEST_F(DemoSceneTest, RunsHeadlessWithTrailsAndParticlesAdvancing) {
    step(120);
    EXPECT_EQ(eng::Screen::renderWidth(), 720);
    EXPECT_EQ(eng::Screen::renderHeight(), 1560);
    const auto& registry = eng::RenderRegistry::instance();
    ASSERT_FALSE(registry.trails.items().empty());
    for (const eng::TrailRenderer* trail : registry.trails.items()) EXPECT_GT(trail->positionCount(), 3);
    int particles = 0;
    for (const eng::ParticleSystem* system : registry.particles.items()) particles += system->particleCount();
    EXPECT_GT(particles, 200);
}

struct Rgb {
    int r, g, b;
};

Rgb at(const unsigned char* pixels, int width, int x, int y) {
    const unsigned char* p = pixels + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {p[0], p[1], p[2]};
}

// The --screenshot path end to end: a colourful picture with the sky above the sea.
TEST_F(DemoSceneTest, RendersToAPngThatIsSkyAboveSeaAndFullOfColour) {
    // Named per process: other builds may run this test at the same time.
    const auto path = std::filesystem::temp_directory_path() / ("deckgun_demo_test-" + std::to_string(::getpid()) + ".png");
    std::filesystem::remove(path);
    if (!eng::Window::open({.width = 64, .height = 64, .hidden = true})) GTEST_SKIP() << "no OpenGL 3.3 core here";
    ASSERT_TRUE(eng::renderScreenshot(*engine, path, 60));

    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, 720);
    EXPECT_EQ(height, 1560);

    std::set<int> colours;
    for (int i = 0; i < width * height; ++i) {
        colours.insert((pixels[i * 4] >> 3) << 10 | (pixels[i * 4 + 1] >> 3) << 5 | (pixels[i * 4 + 2] >> 3));
    }
    EXPECT_GT(colours.size(), 1000u) << "a blank or flat picture";

    // The top rows are open sky: bright blue. The bottom rows are sea: blue, deeper than the sky.
    for (int x = 0; x < width; x += 40) {
        const Rgb sky = at(pixels, width, x, 10);
        EXPECT_GT(sky.b, 200) << "x " << x;
        EXPECT_GT(sky.b, sky.r + 60) << "x " << x;
        const Rgb sea = at(pixels, width, x, height - 10);
        EXPECT_GT(sea.b, sea.r + 60) << "x " << x;
        EXPECT_LT(sea.r + sea.g + sea.b, sky.r + sky.g + sky.b) << "x " << x;
    }
    stbi_image_free(pixels);
    std::filesystem::remove(path);
}

}  // namespace
