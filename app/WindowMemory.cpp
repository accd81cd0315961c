#include "app/WindowMemory.h"

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/storage/PreferencesStore.h"

namespace app {
namespace {

constexpr const char* kWidthKey = "windowWidth";
constexpr const char* kHeightKey = "windowHeight";
constexpr const char* kFullScreenKey = "windowFullScreen";
// Smaller than this was no window anyone chose: a broken value, ignored.
constexpr int kSmallestWindow = 64;

}  // namespace

eng::WindowOptions rememberedWindow(const Options& options, const eng::PreferencesStore& prefs) {
    eng::WindowOptions window;
    window.fullScreen = prefs.getInt(kFullScreenKey, 0) != 0;
    if (options.screenGiven) return window;
    const int width = prefs.getInt(kWidthKey, 0);
    const int height = prefs.getInt(kHeightKey, 0);
    if (width >= kSmallestWindow && height >= kSmallestWindow) {
        window.width = width;
        window.height = height;
    }
    return window;
}

void rememberWindow(const eng::Engine& engine, eng::PreferencesStore& prefs) {
    const auto* renderer = dynamic_cast<const eng::Renderer*>(engine.renderer());
    if (!renderer) return;
    const eng::Window& window = renderer->window();
    const glm::ivec2 size = window.windowedSize();
    prefs.setInt(kWidthKey, size.x);
    prefs.setInt(kHeightKey, size.y);
    prefs.setInt(kFullScreenKey, window.fullScreen() ? 1 : 0);
    prefs.commit();
}

}  // namespace app
