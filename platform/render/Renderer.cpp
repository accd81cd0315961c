#include "platform/render/Renderer.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/InputSource.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GpuCache.h"
#include "platform/render/Letterbox.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/ShaderSource.h"
#include "platform/render/UiBatch.h"
#include "platform/render/UiRenderer.h"

namespace eng {

// Declared in the order they are made; destroyed in reverse, all while the context is still alive.
struct Renderer::Gpu {
    GpuCache cache;
    std::unique_ptr<SceneRenderer> scene;
    std::unique_ptr<UiRenderer> ui;
    std::optional<GlProgram> present;
    std::optional<GlProgram> darken;  // the UI's backdrops over the scene's picture
    RenderTarget target;
    RenderTarget picture;  // a screenshot's, when the scene is drawn smaller than the picture
    GLuint emptyVao = 0;
    // Showing a picture pixel for pixel needs no filtering: a nearest lookup gives the same colours
    // and costs a software renderer a third less than a bilinear one over the whole window.
    GLuint nearest = 0;
    std::vector<UiTint> tints;  // this frame's, one per UI quad
    // Stand-ins for pictures while the programs are first drawn: a software renderer builds apart for
    // pictures with sides of powers of two and for others.
    Image warmUpPictures[2];

    ~Gpu() {
        if (emptyVao) glDeleteVertexArrays(1, &emptyVao);
        if (nearest) glDeleteSamplers(1, &nearest);
    }
};

std::unique_ptr<Renderer> Renderer::create(std::unique_ptr<Window> window, Options options) {
    if (!window) return nullptr;
    window->makeCurrent();
    auto gpu = std::make_unique<Gpu>();
    gpu->scene = SceneRenderer::create(gpu->cache);
    gpu->ui = UiRenderer::create(gpu->cache);
    gpu->present = GlProgram::build(ShaderSource::kPresentVertex, ShaderSource::kPresentFragment);
    gpu->darken = GlProgram::build(ShaderSource::kPresentVertex, ShaderSource::kDarkenFragment);
    if (!gpu->scene || !gpu->ui || !gpu->present || !gpu->darken) return nullptr;
    glGenVertexArrays(1, &gpu->emptyVao);
    glGenSamplers(1, &gpu->nearest);
    glSamplerParameteri(gpu->nearest, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(gpu->nearest, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(gpu->nearest, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(gpu->nearest, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    int samples = options.msaaSamples;
    if (samples < 0) {
        const std::string name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        const bool software = name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos ||
                              name.find("swrast") != std::string::npos;
        samples = software ? 0 : 4;
    }
    std::unique_ptr<Renderer> renderer(new Renderer(std::move(window), std::move(gpu), samples));
    renderer->warmUp();
    return renderer;
}

// Every program drawn once in each of its frames' states before the first frame: a software
// renderer builds its code for each the first time, which cost the frame that first showed the game
// scene a fifth of a second. Nothing of it is shown: the first frame draws over all of it.
void Renderer::warmUp() {
    for (int i = 0; i < 2; ++i) {
        Image& picture = gpu_->warmUpPictures[i];
        picture.width = picture.height = 3 + i;
        picture.rgba.assign(static_cast<size_t>(picture.width * picture.height * 4), 255);
    }
    if (!gpu_->target.ensure(sceneSize(), samples_)) return;
    gpu_->target.bindForDrawing();
    gpu_->scene->warmUp(gpu_->warmUpPictures);
    darken(gpu_->target, {.scale = 0.5f});
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const glm::ivec2 drawable = window_->drawableSize();
    glViewport(0, 0, drawable.x, drawable.y);
    for (const glm::ivec2 size : {gpu_->target.size(), gpu_->target.size() + 1}) drawTexture(gpu_->target, size);
    gpu_->ui->warmUp(gpu_->warmUpPictures);
    // The window's first pictures cost the most to show (its buffers are made then): shown black
    // here, they are not the loader's first frame.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    for (int shown = 0; shown < 2; ++shown) {
        glClear(GL_COLOR_BUFFER_BIT);
        window_->swap();
    }
}

Renderer::Renderer(std::unique_ptr<Window> window, std::unique_ptr<Gpu> gpu, int samples)
    : window_(std::move(window)), gpu_(std::move(gpu)), samples_(samples) {}

Renderer::~Renderer() {
    window_->makeCurrent();
    gpu_.reset();
}

void Renderer::setRenderScale(float scale) {
    scale_ = std::clamp(scale, kLowestRenderScale, 1.0f);
    scaler_.reset();
}

void Renderer::setAutomaticScale(const RenderScaleTuning& tuning) { scaler_.emplace(tuning, scale_); }

glm::ivec2 Renderer::sceneSize() const {
    const glm::vec2 full{static_cast<float>(Screen::renderWidth()), static_cast<float>(Screen::renderHeight())};
    return glm::max(glm::ivec2(glm::round(full * scale_)), glm::ivec2(1));
}

bool Renderer::drawScene(int samples) {
    window_->makeCurrent();
    const glm::ivec2 size = sceneSize();
    if (Screen::renderWidth() <= 0 || Screen::renderHeight() <= 0 || !gpu_->target.ensure(size, samples)) return false;
    gpu_->cache.beginFrame(frame_++);
    gpu_->target.bindForDrawing();
    gpu_->scene->draw(size, Time::time());
    gpu_->target.resolve();
    return true;
}

void Renderer::finishPass() const {
    if (timedPasses_ || window_->statsShown()) glFinish();
}

void Renderer::render() {
    FrameTimes& times = Engine::current().frameTimes();
    auto lap = std::chrono::steady_clock::now();
    UiBatch::instance().collect();
    const glm::vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const UiTint under = foldBackdrops(UiBatch::instance().quads(), screen, gpu_->tints);
    times.uiMs = lapMs(lap);
    // Dimmed under a popup's backdrop, the scene is drawn every other frame: the frame between shows
    // the last one's darkened picture again, unless the darkening or the picture's size changed.
    const bool dimmed = under.darkens();
    const bool again = dimmed && pictureKept_ && under == keptTint_ && sceneSize() == gpu_->target.size();
    if (!again) {
        if (!drawScene(samples_)) return;
        darken(gpu_->target, under);
    }
    pictureKept_ = dimmed && !again;
    keptTint_ = under;
    finishPass();
    times.sceneMs = lapMs(lap);
    showScene(windowBox());
    finishPass();
    times.presentMs = lapMs(lap);
    // The UI at the window's own resolution: text stays sharp however small the scene is drawn.
    gpu_->ui->draw(UiBatch::instance(), screen, &gpu_->tints);
    finishPass();
    times.uiMs += lapMs(lap);
    window_->swap();
    reportGlError();
    times.presentMs += lapMs(lap);
    pace();
    times.waitMs = lapMs(lap);
    const int rate = Time::targetFrameRate();
    if (scaler_ && rate > 0) scale_ = scaler_->watch(times, 1000.0 / rate);
}

void Renderer::reportGlError() {
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR || glErrorReported_) return;
    // Once: a wrong call repeats every frame, and one line says all there is to say.
    glErrorReported_ = true;
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(error));
    Log::error(std::string("render: OpenGL reported error ") + code + " while drawing a frame");
}

// Where the view sits in the window, in drawable pixels.
Letterbox Renderer::windowBox() const {
    const glm::vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    return Letterbox::fit(glm::vec2(window_->drawableSize()), screen);
}

// The scene's picture, letterboxed into the window, bars around it; the view's viewport stays bound
// for the UI.
void Renderer::showScene(const Letterbox& box) {
    const glm::ivec2 drawable = window_->drawableSize();
    const glm::ivec2 offset{static_cast<GLint>(box.offset.x), static_cast<GLint>(box.offset.y)};
    const glm::ivec2 size{static_cast<GLsizei>(box.size.x), static_cast<GLsizei>(box.size.y)};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The picture covers every pixel of a window of the view's shape: only bars need clearing.
    if (offset != glm::ivec2(0) || size != drawable) {
        glViewport(0, 0, drawable.x, drawable.y);
        glClearColor(Letterbox::kBarColour.r, Letterbox::kBarColour.g, Letterbox::kBarColour.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glViewport(offset.x, offset.y, size.x, size.y);
    drawTexture(gpu_->target, size);
}

// The UI's backdrops, folded into one darkening, laid over the scene's picture at its own size: a
// scene drawn small costs a quarter of the window's pixels, and the picture is then shown plain.
void Renderer::darken(const RenderTarget& target, const UiTint& tint) {
    if (!tint.darkens()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, target.resolvedFramebuffer());
    glViewport(0, 0, target.size().x, target.size().y);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // rgb * scale + offset; the picture's alpha stays.
    glBlendColor(0.0f, 0.0f, 0.0f, tint.scale);
    glBlendFuncSeparate(GL_ONE, GL_CONSTANT_ALPHA, GL_ZERO, GL_ONE);
    gpu_->darken->use();
    glUniform4f(gpu_->darken->uniforms().tint, tint.offset.r, tint.offset.g, tint.offset.b, tint.scale);
    glBindVertexArray(gpu_->emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glDisable(GL_BLEND);
}

// `target`'s picture stretched over the bound viewport of `size` pixels, filtered: a scene drawn
// small is shown soft, not blocky.
void Renderer::drawTexture(const RenderTarget& target, glm::ivec2 size) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    gpu_->present->use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, target.texture());
    const bool exact = target.size() == size;
    if (exact) glBindSampler(0, gpu_->nearest);
    glBindVertexArray(gpu_->emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    if (exact) glBindSampler(0, 0);
}

void Renderer::pace() {
    // With a target frame rate we keep time ourselves; without one, the display's refresh does.
    const int rate = Time::targetFrameRate();
    const int interval = rate > 0 ? 0 : 1;
    if (interval != swapInterval_) {
        window_->setSwapInterval(interval);
        swapInterval_ = interval;
    }
    if (const auto wake = pacer_.wakeAt(std::chrono::steady_clock::now(), rate)) std::this_thread::sleep_until(*wake);
}

bool Renderer::renderPicture(Image& picture) {
    pictureKept_ = false;  // the picture is drawn over here
    if (!drawScene(kScreenshotSamples)) return false;
    UiBatch::instance().collect();
    // A scene drawn small is darkened by the UI's backdrops and stretched onto a full-size picture
    // first, as the window shows it; one drawn full size has the UI drawn straight onto it.
    const RenderTarget* drawn = &gpu_->target;
    const glm::ivec2 size{Screen::renderWidth(), Screen::renderHeight()};
    const glm::vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const std::vector<UiTint>* tints = nullptr;
    if (gpu_->target.size() != size) {
        if (!gpu_->picture.ensure(size, 0)) return false;
        darken(gpu_->target, foldBackdrops(UiBatch::instance().quads(), screen, gpu_->tints));
        gpu_->picture.bindForDrawing();
        drawTexture(gpu_->target, size);
        tints = &gpu_->tints;
        drawn = &gpu_->picture;
    }
    gpu_->ui->draw(UiBatch::instance(), screen, tints);
    picture.width = size.x;
    picture.height = size.y;
    const size_t row = static_cast<size_t>(size.x) * 4;
    picture.rgba.resize(row * static_cast<size_t>(size.y));
    glBindFramebuffer(GL_FRAMEBUFFER, drawn->resolvedFramebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL reads bottom row first; pictures keep the top row first.
    std::vector<std::uint8_t> swapRow(row);
    for (int y = 0; y < size.y / 2; ++y) {
        std::uint8_t* a = picture.rgba.data() + static_cast<size_t>(y) * row;
        std::uint8_t* b = picture.rgba.data() + static_cast<size_t>(size.y - 1 - y) * row;
        std::memcpy(swapRow.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swapRow.data(), row);
    }
    pillarbox(picture);
    ++picture.version;
    return true;
}

// A screen wider than the view gets the picture a window of its shape shows: the view in the middle,
// the bars either side, at the view's rendering scale.
void Renderer::pillarbox(Image& picture) {
    const int display = Screen::displayWidth();
    const int view = Screen::width();
    if (display <= view || picture.width <= 0) return;
    const float scale = static_cast<float>(picture.width) / static_cast<float>(view);
    const int width = static_cast<int>(std::lround(static_cast<float>(display) * scale));
    const int left = (width - picture.width) / 2;
    const std::uint8_t bar[4] = {static_cast<std::uint8_t>(std::lround(Letterbox::kBarColour.r * 255.0f)),
                                 static_cast<std::uint8_t>(std::lround(Letterbox::kBarColour.g * 255.0f)),
                                 static_cast<std::uint8_t>(std::lround(Letterbox::kBarColour.b * 255.0f)), 255};
    std::vector<std::uint8_t> wide(static_cast<size_t>(width) * 4 * static_cast<size_t>(picture.height));
    for (size_t i = 0; i < wide.size(); i += 4) std::memcpy(wide.data() + i, bar, 4);
    const size_t row = static_cast<size_t>(picture.width) * 4;
    for (int y = 0; y < picture.height; ++y) {
        std::memcpy(wide.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(left)) * 4,
                    picture.rgba.data() + static_cast<size_t>(y) * row, row);
    }
    picture.width = width;
    picture.rgba = std::move(wide);
}

bool Renderer::screenshot(const std::filesystem::path& path) {
    Image picture;
    if (!renderPicture(picture)) {
        Log::error("render: the frame for " + path.string() + " could not be drawn");
        return false;
    }
    return writePng(path, picture);
}

bool writePng(const std::filesystem::path& path, const Image& picture) {
    const int stride = picture.width * 4;
    if (picture.width <= 0 || picture.height <= 0 ||
        stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.rgba.data(), stride) == 0) {
        Log::error("render: cannot write " + path.string());
        return false;
    }
    return true;
}

bool openWindow(Engine& engine, const WindowOptions& options) {
    auto renderer = Renderer::create(Window::open(options));
    if (!renderer) return false;
    engine.input().setSource(renderer->window().makeInputSource(engine));
    engine.setRenderer(std::move(renderer));
    return true;
}

bool renderScreenshot(Engine& engine, const std::filesystem::path& path, long long frames, float renderScale) {
    auto* installed = dynamic_cast<Renderer*>(engine.renderer());
    std::unique_ptr<Renderer> own;
    if (!installed) {
        own = Renderer::create(Window::open({.title = "Deck Gun", .width = 64, .height = 64, .hidden = true}));
        if (!own) {
            Log::error("render: no OpenGL for the screenshot " + path.string());
            return false;
        }
    }
    engine.run(frames);
    Renderer& renderer = installed ? *installed : *own;
    if (own) renderer.setRenderScale(renderScale);
    if (!renderer.screenshot(path)) return false;
    Log::info("render: wrote " + path.string());
    return true;
}

}  // namespace eng
