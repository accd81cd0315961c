#include "content/scenes/LoaderScene.h"

#include <future>
#include <system_error>

#include "content/GameTuning.h"
#include "content/kit/Palette.h"
#include "content/kit/SoundKit.h"
#include "content/kit/SpriteKit.h"
#include "content/ui/UiKit.h"
#include "content/ui/shop/ShopPictures.h"
#include "game/flow/GameLoad.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "services/SDKManager.h"
#include "wiring/LevelWiring.h"

namespace content {
namespace {

constexpr glm::vec2 kBarSize{720.0f, 44.0f};
constexpr float kBarHeight = 420.0f;

eng::UIImage* panel(const char* name, eng::GameObject* parent, const glm::vec2& size, const glm::vec4& color) {
    eng::GameObject* object = eng::GameObject::create(name, &parent->transform());
    eng::RectTransform* rect = object->addComponent<eng::RectTransform>();
    rect->setAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect->setAnchoredPosition({0.0f, kBarHeight});
    rect->setSizeDelta(size);
    eng::UIImage* image = object->addComponent<eng::UIImage>();
    image->color = color;
    return image;
}

// The run's sounds and pictures are pure work, made once: in a window a worker makes them while the
// loader shows, so the game scene's build finds them made instead of holding its first frame for a
// third of a second. A kit asked for before the worker has made it waits for it; exit waits for the
// worker. Headless, the loader's frames take no time to hide the work behind: each kit is made where
// it is first asked for, and a short run makes none.
void prepareKits() {
    if (!eng::Engine::running() || !eng::Engine::current().renderer()) return;
    static const std::future<void> prepared = [] {
        try {
            return std::async(std::launch::async, [] {
                SoundKit::get();
                SpriteKit::get();
                ui::ShopPictures::get();
            });
        } catch (const std::system_error&) {
            return std::future<void>();  // no thread to be had: each kit is made where it is first asked for
        }
    }();
}

}  // namespace

void buildLoaderScene() {
    prepareKits();
    // Before LoadManager wakes: it reads the remote settings through the wiring.
    LevelWiring::install();
    eng::GameObject* cameraObject = eng::GameObject::create("Main Camera");
    cameraObject->setTag("MainCamera");
    eng::Camera* camera = cameraObject->addComponent<eng::Camera>();
    camera->clearFlags = eng::ClearFlags::SolidColor;
    camera->backgroundColor = Palette::sky;

    eng::GameObject* canvasObject = eng::GameObject::create("Canvas");
    canvasObject->addComponent<eng::RectTransform>();
    canvasObject->addComponent<eng::Canvas>();
    eng::CanvasScaler* scaler = canvasObject->addComponent<eng::CanvasScaler>();
    scaler->referenceResolution = {1080.0f, 2340.0f};
    scaler->matchWidthOrHeight = 0.0f;
    namespace ui = content::ui;
    // The title in two lines, stacked like a stencil on a crate.
    ui::label("Title", canvasObject, {ui::anchor::centre, {0.0f, 470.0f}, {1000.0f, 480.0f}}, "DECK\nGUN", 200, Palette::yellow);
    ui::label("Tagline", canvasObject, {ui::anchor::centre, {0.0f, 150.0f}, {1000.0f, 90.0f}}, "Man the gun. Hold the sea.", 58);
    ui::label("Loading", canvasObject, {ui::anchor::bottom, {0.0f, kBarHeight + 90.0f}, {720.0f, 80.0f}}, "Loading...", 52);
    panel("LoadbarBack", canvasObject, kBarSize + glm::vec2(12.0f), Palette::navy);
    eng::UIImage* bar = panel("Loadbar", canvasObject, kBarSize, Palette::yellow);
    bar->type = eng::UIImage::Type::Filled;
    bar->fillAmount = 0.0f;

    // The loader is the first scene and is never loaded again: the social and attribution SDKs start
    // here, once a run.
    eng::GameObject::create("SDKManager")->addComponent<Nuvoro::SDKManager>();

    GameLoad* loader = eng::GameObject::create("GameLoad")->addComponent<GameLoad>();
    loader->gameScene = tuning::kGameScene;
    loader->toonScene = tuning::kToonScene;
    loader->loadbar = bar;
    loader->loadbarLoadShare = tuning::kLoadbarLoadShare;
    loader->holdSeconds = tuning::kLoadbarHoldSeconds;
    loader->targetFrameRate = tuning::kTargetFrameRate;
}

}  // namespace content
