// Every screen of the game laid out on phones of several shapes and on a landscape desktop screen:
// the buttons stand inside the view and no two labels cover each other.
#include <functional>
#include <string>
#include <vector>

#include "game/enemies/EnemyPlane.h"
#include "game/enemies/HitPart.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/render/Camera.h"
#include "platform/render/Letterbox.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiBatch.h"
#include "platform/sdk/AdScreen.h"
#include "tests/game/flow/GameSceneFixture.h"
#include "ui/UIManager.h"

namespace {

struct Size {
    int width, height;
};
constexpr Size kScreens[] = {{1920, 1080}, {1080, 1920}, {720, 1280}, {400, 800}};

// Where a label's letters are: its laid-out block, placed in its rectangle as its alignment says.
eng::Rect drawnArea(eng::Text& text) {
    const eng::RectTransform& rect = *text.gameObject().getComponent<eng::RectTransform>();
    const eng::Rect box = rect.screenRect();
    const float scale = rect.rect().width > 0.0f ? box.width / rect.rect().width : 1.0f;
    const glm::vec2 size = glm::min(text.preferredSize() * scale, box.size());
    const int column = static_cast<int>(text.alignment()) % 3;  // left, centre, right
    const int row = static_cast<int>(text.alignment()) / 3;     // upper, middle, lower
    const float x = box.x + (box.width - size.x) * 0.5f * static_cast<float>(column);
    const float y = box.y + (box.height - size.y) * 0.5f * static_cast<float>(2 - row);
    return {x, y, size.x, size.y};
}

bool overlap(const eng::Rect& a, const eng::Rect& b, float slack) {
    return a.x + slack < b.x + b.width && b.x + slack < a.x + a.width && a.y + slack < b.y + b.height &&
           b.y + slack < a.y + a.height;
}

std::string pathOf(const eng::GameObject& object) {
    std::vector<const std::string*> names;
    for (const eng::Transform* t = &object.transform(); t; t = t->parent()) names.push_back(&t->gameObject().name());
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name) path.append(path.empty() ? "" : "/").append(**name);
    return path;
}

class ScreenLayout : public test::GameSceneFixture {
protected:
    void boot(Size screen) {
        engine.reset();
        eng::Screen::setSize(screen.width, screen.height);
        eng::Screen::setResolution(0, 0);
        engine = std::make_unique<eng::Engine>();
        content::registerScenes(*engine);
        bootGame();
        step(30);
    }

    // The buttons a player can reach and the labels that show, under `root`.
    void expectTidy(const eng::GameObject& root, const std::string& screenName) {
        SCOPED_TRACE(screenName);
        const float width = static_cast<float>(eng::Screen::width());
        const float height = static_cast<float>(eng::Screen::height());
        // The advertisement banner keeps its points whatever the screen: nothing to tap may lie under it.
        const float banner = eng::AdScreen::bannerDp * eng::Screen::dpi() / 160.0f;
        for (eng::Button* button : root.getComponentsInChildren<eng::Button>()) {
            if (!button->gameObject().activeInHierarchy()) continue;
            const eng::Rect r = button->gameObject().getComponent<eng::RectTransform>()->screenRect();
            if (r.width >= width && r.height >= height) continue;  // a tap anywhere: the banner leaves most of it
            EXPECT_TRUE(r.x >= -1.0f && r.y >= banner - 1.0f && r.x + r.width <= width + 1.0f && r.y + r.height <= height + 1.0f)
                << pathOf(button->gameObject()) << " at " << r.x << "," << r.y << " size " << r.width << "x" << r.height
                << " leaves the " << width << "x" << height << " view above the " << banner << " pixels of banner";
        }
        std::vector<std::pair<eng::Button*, eng::Rect>> buttons;
        for (eng::Button* button : root.getComponentsInChildren<eng::Button>()) {
            const eng::Rect r = button->gameObject().getComponent<eng::RectTransform>()->screenRect();
            if (button->gameObject().activeInHierarchy() && (r.width < width || r.height < height)) buttons.emplace_back(button, r);
        }
        // Two buttons on one another: a tap meant for the one below reaches the one on top.
        for (size_t i = 0; i < buttons.size(); ++i) {
            for (size_t j = i + 1; j < buttons.size(); ++j) {
                const eng::Transform& a = buttons[i].first->transform();
                const eng::Transform& b = buttons[j].first->transform();
                if (a.isChildOf(b) || b.isChildOf(a)) continue;
                EXPECT_FALSE(overlap(buttons[i].second, buttons[j].second, 3.0f))
                    << pathOf(buttons[i].first->gameObject()) << " on " << pathOf(buttons[j].first->gameObject());
            }
        }
        std::vector<eng::Text*> labels;
        for (eng::Text* text : root.getComponentsInChildren<eng::Text>()) {
            if (text->gameObject().activeInHierarchy() && !text->text().empty() && text->color.a > 0.0f) labels.push_back(text);
        }
        EXPECT_FALSE(labels.empty()) << "nothing to read";
        // A few pixels of touching outlines are not a collision.
        const float slack = 3.0f;
        for (size_t i = 0; i < labels.size(); ++i) {
            const eng::Rect a = drawnArea(*labels[i]);
            // A caption belongs on its own button; any other label on a button hides what it says.
            for (const auto& [button, r] : buttons) {
                if (labels[i]->transform().isChildOf(button->transform())) continue;
                EXPECT_FALSE(overlap(a, r, slack)) << "\"" << labels[i]->text() << "\" (" << pathOf(labels[i]->gameObject())
                                                   << ") lies on " << pathOf(button->gameObject());
            }
            for (size_t j = i + 1; j < labels.size(); ++j) {
                const eng::Rect b = drawnArea(*labels[j]);
                EXPECT_FALSE(overlap(a, b, slack)) << "\"" << labels[i]->text() << "\" (" << pathOf(labels[i]->gameObject())
                                                   << ") covers \"" << labels[j]->text() << "\" ("
                                                   << pathOf(labels[j]->gameObject()) << ")";
            }
        }
    }
};

TEST_F(ScreenLayout, EveryScreenFitsTheViewWithoutLabelsOnLabels) {
    for (const Size screen : kScreens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        boot(screen);
        UIManager& ui = *UIManager::instance;
        expectTidy(ui.gameObject(), "start screen");

        ui.ShowGame();
        step(5);
        expectTidy(*ui.ingameUI, "HUD");
        const float banner = eng::AdScreen::bannerDp * eng::Screen::dpi() / 160.0f;
        EXPECT_GE(ui.goEnergyBar->getComponent<eng::RectTransform>()->screenRect().y, banner)
            << "the ship's health bar under the banner";

        struct Screen {
            const char* name;
            std::function<void()> show;
            const eng::Ref<eng::GameObject>& root;
        };
        const Screen screens[] = {
            {"shop", [&] { ui.ShowShop(); }, ui.shop},
            {"victory", [&] { ui.ShowVictory(); }, ui.victory},
            {"unlock offer", [&] { ui.ShowUnlock(); }, ui.unlock},
            {"chest room", [&] { ui.ShowChest(); }, ui.chest},
            {"defeat", [&] { ui.ShowFail(); }, ui.defeat},
        };
        for (const Screen& s : screens) {
            s.show();
            step(90);  // past the screens' opening tweens
            ASSERT_TRUE(s.root && s.root->activeInHierarchy()) << s.name;
            expectTidy(*s.root, s.name);
            s.root->setActive(false);
        }
    }
}

// A landscape screen's picture is what a window of that shape shows: the portrait view in the middle,
// the quiet bars either side.
TEST_F(ScreenLayout, ALandscapePictureHasThePortraitViewBetweenBars) {
    boot({1920, 1080});
    EXPECT_EQ(eng::Screen::width(), 607);
    auto renderer = eng::Renderer::create(eng::Window::open({.width = 96, .height = 54, .hidden = true}));
    if (!renderer) GTEST_SKIP() << "no OpenGL 3.3 core here";
    eng::Image picture;
    ASSERT_TRUE(renderer->renderPicture(picture));
    EXPECT_NEAR(static_cast<float>(picture.width) / static_cast<float>(picture.height), 1920.0f / 1080.0f, 0.01f);
    auto pixel = [&](int x, int y) {
        const std::uint8_t* p = picture.rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) * 4;
        return glm::ivec3(p[0], p[1], p[2]);
    };
    const glm::ivec3 bar = glm::ivec3(glm::round(eng::Letterbox::kBarColour * 255.0f));
    const int viewLeft = (picture.width - picture.height * 607 / 1080) / 2;
    for (int y : {0, picture.height / 2, picture.height - 1}) {
        EXPECT_EQ(pixel(2, y), bar);
        EXPECT_EQ(pixel(viewLeft - 3, y), bar);
        EXPECT_EQ(pixel(picture.width - viewLeft + 2, y), bar);
        EXPECT_EQ(pixel(picture.width - 3, y), bar);
        EXPECT_NE(pixel(picture.width / 2, y), bar) << "the view's middle at row " << y;
    }
    eng::UiBatch::instance().setCollector(nullptr);
    renderer.reset();
}

}  // namespace

namespace {

// Nothing shoots at the ship in a bonus level: the HUD names the level and shows no health bar.
TEST_F(ScreenLayout, TheBonusLevelHasItsOwnTitleAndNoHealthBar) {
    Save save;
    save.levelCount = 3;
    store(save, 100);
    boot({400, 800});
    ASSERT_EQ(GameManager::instance->currentLevel->levelType, Level::LevelType::BonusAirdrop);
    UIManager& ui = *UIManager::instance;
    ui.ShowGame();
    step(5);
    EXPECT_FALSE(ui.goEnergyBar->activeSelf());
    EXPECT_TRUE(ui.goMissionCount->activeSelf());
    EXPECT_TRUE(ui.goBonusBadge->activeInHierarchy()) << "the mission pill would be empty";
    EXPECT_TRUE(ui.goBonusTitle->activeInHierarchy());
    EXPECT_FALSE(ui.missionName->gameObject().activeSelf()) << "the survive title has nothing to do here";
    expectTidy(*ui.ingameUI, "bonus HUD");
}

}  // namespace

namespace {

class SkyTestPlane : public EnemyPlane {};

// The mission title stays at the top of the sky: while a plane flies behind it, it gives way.
TEST_F(ScreenLayout, TheMissionTitleFadesWhileAPlaneFliesBehindIt) {
    boot({1080, 1920});
    UIManager& ui = *UIManager::instance;
    ui.ShowGame();
    step(5);
    eng::Text& title = *ui.missionName;
    const eng::Rect area = title.gameObject().getComponent<eng::RectTransform>()->screenRect();
    // A plane with a part to shoot, so it lives; held where the test puts it, whatever it would do.
    eng::GameObject* plane = eng::GameObject::create("Plane");
    auto* enemy = plane->addComponent<SkyTestPlane>();
    enemy->hitParts.emplace_back(eng::GameObject::create("Body", &plane->transform())->addComponent<HitPart>());
    GameManager::instance->planes.emplace_back(enemy);
    auto holdAt = [&](glm::vec2 screen) {
        for (int i = 0; i < 30; ++i) {
            plane->transform().setPosition(eng::Camera::main()->screenToWorldPoint({screen, 80.0f}));
            step();
        }
    };
    holdAt(area.center());
    EXPECT_LT(title.tintedColor().a, 0.5f) << "the plane is hidden behind the title";
    holdAt(area.center() - glm::vec2(0.0f, area.height * 2.0f));
    EXPECT_FLOAT_EQ(title.tintedColor().a, 1.0f) << "clear sky: the title shows again";
}

}  // namespace
