#include "app/Driver.h"

#include <iostream>
#include <memory>

#include "app/Autoplay.h"
#include "app/FrameLog.h"
#include "app/WatchedInput.h"
#include "app/WindowMemory.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/canvas/StatsOverlay.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/Key.h"
#include "platform/input/ReplayInput.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiBatch.h"
#include "platform/sdk/Sdk.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferencesStore.h"

namespace app {
namespace {

constexpr long long kDefaultHeadlessFrames = 600;
constexpr long long kDefaultScreenshotFrame = 60;
// A simulated advertisement in the window runs this long; headless, and in a recorded or replayed
// run, it answers at once.
constexpr double kWindowAdSeconds = 3.0;

}  // namespace

nlohmann::ordered_json engineState(const eng::Engine& engine) {
    nlohmann::ordered_json state;
    state["frame"] = engine.clock().frameCount();
    state["gameTime"] = engine.clock().time();
    state["scene"] = engine.scenes().activeSceneName();
    state["objects"] = engine.objectCount();
    return state;
}

namespace {

// The log's echo for one run, given back when it ends.
class EchoForRun {
public:
    explicit EchoForRun(eng::LogEcho echo) : before_(eng::Log::echo()) { eng::Log::setEcho(echo); }
    ~EchoForRun() { eng::Log::setEcho(before_); }
    EchoForRun(const EchoForRun&) = delete;
    EchoForRun& operator=(const EchoForRun&) = delete;

private:
    eng::LogEcho before_;
};

// The files of the input path and the frame log, opened before anything else starts so a bad one
// changes nothing.
struct InputFiles {
    std::unique_ptr<eng::ReplayInput> replay;
    std::unique_ptr<eng::InputRecorder> recorder;
    std::unique_ptr<FrameLog> frameLog;
    std::string error;
};

InputFiles openInputFiles(const Options& options) {
    InputFiles files;
    if (!options.replayFile.empty()) {
        auto replay = eng::ReplayInput::open(options.replayFile, glm::vec2(options.screenWidth, options.screenHeight));
        if (!replay.input) {
            files.error = replay.error;
            return files;
        }
        files.replay = std::move(replay.input);
    }
    if (!options.recordFile.empty()) {
        auto recorder = eng::InputRecorder::open(options.recordFile, nullptr, glm::ivec2(options.screenWidth, options.screenHeight));
        if (!recorder.recorder) {
            files.error = recorder.error;
            return files;
        }
        files.recorder = std::move(recorder.recorder);
    }
    if (!options.frameLogFile.empty()) files.frameLog = FrameLog::open(options.frameLogFile, files.error);
    return files;
}

// What plays: the replay, else the person at the window (headless, nothing: the bot or a test pushes
// its own), recorded when --record asks. In a window that the replay or the bot plays, the window's
// own events still end the run.
void installInput(eng::Engine& engine, const Options& options, InputFiles files) {
    auto* renderer = dynamic_cast<eng::Renderer*>(engine.renderer());
    std::unique_ptr<eng::InputSource> played = std::move(files.replay);
    const bool watched = renderer && (played || options.autoplay);
    if (renderer && !watched) played = renderer->window().makeInputSource(engine);
    if (files.recorder) {
        files.recorder->record(std::move(played));
        played = std::move(files.recorder);
    }
    if (watched) played = std::make_unique<WatchedInput>(renderer->window().makeInputSource(engine), std::move(played));
    engine.input().setSource(std::move(played));
}

// The statistics over the game while they are asked for, and the frame log; both fed each frame's
// times, and gone with the run.
class FrameWatch {
public:
    FrameWatch(eng::Engine& engine, const Options& options, std::unique_ptr<FrameLog> log)
        : engine_(engine), log_(std::move(log)), statsAsked_(options.stats) {
        renderer_ = dynamic_cast<eng::Renderer*>(engine.renderer());
        if (renderer_) {
            renderer_->window().setStatsShown(options.stats);
            // The log's split says where the time went, as the statistics' does.
            renderer_->setTimedPasses(log_ != nullptr);
        }
        engine.setFrameWatcher([this](const eng::FrameTimes& frame) {
            if (log_) log_->write(frame);
            overlay_.watch(frame, renderer_ ? renderer_->renderScale() : scaleForPicture_);
        });
        eng::UiBatch::instance().setOverlay([this](eng::UiBatch& batch) {
            if (renderer_ ? renderer_->window().statsShown() : statsAsked_) overlay_.appendQuads(batch);
        });
    }
    ~FrameWatch() {
        engine_.setFrameWatcher(nullptr);
        eng::UiBatch::instance().setOverlay(nullptr);
    }
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    void setScaleForPicture(float scale) { scaleForPicture_ = scale; }

private:
    eng::Engine& engine_;
    std::unique_ptr<FrameLog> log_;
    eng::Renderer* renderer_ = nullptr;
    eng::StatsOverlay overlay_;
    bool statsAsked_ = false;
    float scaleForPicture_ = 1.0f;
};

// The share of its size the scene is drawn at in the window, as asked or kept, automatic when neither
// says. Without a window (a screenshot) it is the share asked for, else whole, and nothing is kept.
float configureRenderScale(eng::Engine& engine, const Options& options, const GameHooks& hooks) {
    auto* renderer = dynamic_cast<eng::Renderer*>(engine.renderer());
    if (!renderer) return screenshotRenderScale(options);
    const float scale = rememberedRenderScale(options, eng::PreferencesStore::current());
    if (scale > 0.0f) renderer->setRenderScale(scale);
    else if (hooks.renderScale) renderer->setAutomaticScale(*hooks.renderScale);
    return renderer->renderScale();
}

// Frames until `frames` have run (all there are when negative) or the run is asked to end: the
// window's close button, or Escape, pressed at the window or in a replay.
void playFrames(eng::Engine& engine, long long frames) {
    for (long long i = 0; (frames < 0 || i < frames) && !engine.quitRequested(); ++i) {
        engine.step();
        if (engine.input().keyDown(eng::Key::Escape)) engine.quit();
    }
}

}  // namespace

int run(const Options& options, const GameHooks& hooks, std::ostream& out) {
    // The terminal keeps to errors and what the flags ask for; deckgun.log has every line.
    const EchoForRun echo(options.verbose ? eng::LogEcho::All : eng::LogEcho::Errors);
    InputFiles files = openInputFiles(options);
    if (!files.error.empty()) {
        std::cerr << "deckgun: " << files.error << '\n';
        return 2;
    }

    auto folder = eng::DataFolder::open(options.dataDir);
    if (!folder) {
        std::cerr << "deckgun: cannot use the data folder '" << options.dataDir << "'\n";
        return 1;
    }
    eng::DataFolder::setCurrent(*folder);
    if (!eng::Log::openFile(folder->path("deckgun.log"))) eng::Log::setEcho(eng::LogEcho::All);

    eng::Screen::setSize(options.screenWidth, options.screenHeight);
    eng::Screen::setDpi(options.dpi);
    if (options.seed) eng::Random::seed(*options.seed);

    const bool windowed = !options.headless && options.screenshotFile.empty();
    // A recording is made and played at exactly 60 frames a second of game time, with the
    // advertisements answering at once, as headless: it plays back the same in a window and without.
    const bool fixedFrames = !windowed || !options.recordFile.empty() || !options.replayFile.empty();

    eng::SdkOptions sdk;
    sdk.ads = *eng::parseAdMode(options.ads);
    sdk.adSeconds = fixedFrames ? 0.0 : kWindowAdSeconds;
    sdk.editor = options.editor;
    sdk.remoteConfig = options.remoteConfig;
    eng::Sdk::useDesktop(sdk, *folder);

    eng::Engine engine(eng::Engine::Options{.headless = !windowed, .fixedFrames = fixedFrames});
    if (windowed && !eng::openWindow(engine, rememberedWindow(options, eng::PreferencesStore::current()))) {
        std::cerr << "deckgun: no window could be opened here; --headless runs without one\n";
        return 1;
    }
    std::unique_ptr<FrameLog> frameLog = std::move(files.frameLog);
    installInput(engine, options, std::move(files));
    const float renderScale = configureRenderScale(engine, options, hooks);
    FrameWatch watch(engine, options, std::move(frameLog));
    watch.setScaleForPicture(renderScale);
    eng::AudioDevice audio(eng::AudioMixer::instance());
    if (windowed) audio.open();

    if (hooks.registerScenes) hooks.registerScenes(engine, options);
    if (!hooks.firstScene.empty()) engine.scenes().loadSceneNow(hooks.firstScene);

    int exitCode = 0;
    if (options.autoplay) {
        exitCode = runAutoplay(engine, options, out);
    } else if (!options.screenshotFile.empty()) {
        const long long frame = options.frames.value_or(kDefaultScreenshotFrame);
        if (!eng::renderScreenshot(engine, options.screenshotFile, frame, renderScale)) exitCode = 1;
    } else {
        playFrames(engine, options.frames.value_or(windowed ? -1 : kDefaultHeadlessFrames));
    }
    if (windowed) rememberWindow(engine, eng::PreferencesStore::current());

    if (options.dumpState) {
        nlohmann::ordered_json state = engineState(engine);
        if (hooks.dumpState) hooks.dumpState(state);
        out << state.dump() << '\n';
    }
    eng::Log::closeFile();
    return exitCode;
}

int run(const Options& options, const GameHooks& hooks) { return run(options, hooks, std::cout); }

}  // namespace app
