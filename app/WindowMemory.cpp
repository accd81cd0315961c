/*
 * Carries the window's shape and the render scale from one run to the next as integers in the
 * preferences store. What the command line gives wins over the kept values, and those win over the
 * defaults. A kept value out of range is treated as if it were absent. Full screen is kept apart
 * from the size, so it applies whichever size is chosen.
 */
#include "app/WindowMemory.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/storage/PreferencesStore.h"

namespace app {
namespace {

constexpr const char* kWidthKey = "windowWidth";
constexpr const char* kHeightKey = "windowHeight";
constexpr const char* kFullScreenKey = "windowFullScreen";
constexpr const char* kRenderScaleKey = "renderScale";  // in hundredths; 0 is automatic
// Smaller than this was no window anyone chose: a broken value, ignored.
constexpr int kSmallestWindow = 64;

}  // namespace

eng::WindowOptions rememberedWindow(const Options& options, const eng::PreferencesStore& prefs) {
    eng::WindowOptions window;
    window.fullScreen = prefs.getInt(kFullScreenKey, 0) != 0;
    if (options.windowWidth > 0) {
        window.width = options.windowWidth;
        window.height = options.windowHeight;
        return window;
    }
    if (options.screenGiven) return window;
    const int width = prefs.getInt(kWidthKey, 0);
    const int height = prefs.getInt(kHeightKey, 0);
    // Both sides must pass, so a pair such as 800 by 0 is dropped whole.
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
    // The windowed size is kept even when the run ends in full screen.
    const glm::ivec2 size = window.windowedSize();
    prefs.setInt(kWidthKey, size.x);
    prefs.setInt(kHeightKey, size.y);
    prefs.setInt(kFullScreenKey, window.fullScreen() ? 1 : 0);
    prefs.commit();
}

float rememberedRenderScale(const Options& options, eng::PreferencesStore& prefs) {
    if (options.renderScale) {
        // Rounded, not cut, so a product just under a whole number loses no hundredth; 0.75 is
        // kept as 75.
        prefs.setInt(kRenderScaleKey, static_cast<int>(std::lround(*options.renderScale * 100.0f)));
        prefs.commit();
        return *options.renderScale;
    }
    const int hundredths = prefs.getInt(kRenderScaleKey, 0);
    // A kept value outside the range is no scale anyone chose: back to automatic.
    if (hundredths < 25 || hundredths > 100) return 0.0f;
    return static_cast<float>(hundredths) / 100.0f;
}

}  // namespace app
