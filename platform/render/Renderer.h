// platform/render/Renderer: each frame, the scene into an off-screen target, shown letterboxed, UI on top.
// Owns the window and every GL object (through the scene and UI passes and the GPU cache).
// Installed by the app in windowed mode; render() is the frame's last step. Headless none exists.
// Game code never reaches it: cameras, renderers and materials are what it sets.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include <epoxy/gl.h>

#include "platform/core/Engine.h"
#include "platform/core/FramePacer.h"
#include "platform/render/Image.h"
#include "platform/render/Letterbox.h"
#include "platform/render/RenderScaler.h"
#include "platform/render/UiRenderer.h"
#include "platform/render/Window.h"

namespace eng {

class RenderTarget;

class Renderer : public RenderSystem {
public:
    // Samples per pixel of the off-screen target in the window: -1 picks 4 on a GPU and none on a
    // software renderer, where multisampling costs more than the whole scene. Screenshots always
    // use kScreenshotSamples: they are looked at closely, once.
    static constexpr int kScreenshotSamples = 4;
    // Below a quarter of its size the scene is a blur: the bound a render scale is held within.
    static constexpr float kLowestRenderScale = 0.25f;
    struct Options {
        int msaaSamples = -1;
    };

    // Null, with an error logged, when the window's GL cannot build the programs or the target.
    static std::unique_ptr<Renderer> create(std::unique_ptr<Window> window, Options options);
    static std::unique_ptr<Renderer> create(std::unique_ptr<Window> window) { return create(std::move(window), {}); }
    ~Renderer() override;

    // One frame to the window; waits out the rest of the frame when a target frame rate is set.
    // Adds the scene pass, UI, present and wait to the engine's times of this frame.
    void render() override;

    // The share of the game's rendering resolution the 3-D scene is drawn at, 0.25 to 1; the UI is
    // always drawn at the window's own resolution over it, and screenshots show what the window does.
    void setRenderScale(float scale);
    // From now on the share follows the frames: lowered while they run late, raised with room to spare.
    void setAutomaticScale(const RenderScaleTuning& tuning);
    float renderScale() const { return scale_; }
    bool automaticScale() const { return scaler_.has_value(); }
    // Waits for each pass to finish before the next is timed, so the split says where the time went
    // (a software renderer otherwise finishes the scene when the picture is shown). Costs the little
    // overlap there was between this thread and the renderer's own. Always so while the window
    // shows the statistics.
    void setTimedPasses(bool on) { timedPasses_ = on; }
    // The current state, scene and UI, at the rendering resolution, into `picture` (top row first);
    // a landscape screen's picture is as wide as its shape asks, the view pillarboxed in it.
    bool renderPicture(Image& picture);
    // The same, written as a PNG file.
    bool screenshot(const std::filesystem::path& path);

    Window& window() { return *window_; }
    const Window& window() const { return *window_; }

private:
    struct Gpu;
    Renderer(std::unique_ptr<Window> window, std::unique_ptr<Gpu> gpu, int samples);
    void warmUp();
    glm::ivec2 sceneSize() const;
    bool drawScene(int samples);
    Letterbox windowBox() const;
    void showScene(const Letterbox& box);
    void darken(const RenderTarget& target, const UiTint& tint);
    void drawTexture(const RenderTarget& target, glm::ivec2 size);
    void finishPass() const;
    static void pillarbox(Image& picture);
    void pace();
    void reportGlError();

    std::unique_ptr<Window> window_;
    std::unique_ptr<Gpu> gpu_;
    int samples_ = 0;
    float scale_ = 1.0f;
    std::optional<RenderScaler> scaler_;
    bool timedPasses_ = false;
    long long frame_ = 0;
    FramePacer pacer_;
    int swapInterval_ = -1;
    bool glErrorReported_ = false;
    bool pictureKept_ = false;  // last frame's scene, darkened by keptTint_, may be shown again
    UiTint keptTint_;
};

// Opens the window, installs the renderer and the window's live input source; false (logged) when
// no window or GL 3.3 core can be had.
bool openWindow(Engine& engine, const WindowOptions& options = {});

// --screenshot: runs `frames` frames, then draws the state at the rendering resolution into a PNG,
// the scene at `renderScale` of it.
// Uses the engine's renderer when there is one; otherwise a hidden window made for the picture
// (under Xvfb, or with SDL's offscreen driver where there is no display at all). False, with an
// error logged, when no GL can be had or the file cannot be written.
bool renderScreenshot(Engine& engine, const std::filesystem::path& path, long long frames, float renderScale = 1.0f);

// Writes an RGBA picture (top row first) as a PNG; false with an error logged when it cannot.
bool writePng(const std::filesystem::path& path, const Image& picture);

}  // namespace eng
