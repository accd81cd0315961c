#include "app/Driver.h"

#include <iostream>
#include <memory>

#include "app/Autoplay.h"
#include "app/WindowMemory.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/ReplayInput.h"
#include "platform/render/Renderer.h"
#include "platform/sdk/Sdk.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferencesStore.h"

namespace app {
namespace {

constexpr long long kDefaultHeadlessFrames = 600;
constexpr long long kDefaultScreenshotFrame = 60;
// A simulated advertisement in the window runs this long; headless it answers at once.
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

// The input path: a replay file, else nothing headless (the bot or a test pushes its own); all of it
// recorded when --record asks. Empty with an error line on a bad file.
std::unique_ptr<eng::InputSource> openInput(const Options& options, std::string& error) {
    std::unique_ptr<eng::InputSource> source;
    if (!options.replayFile.empty()) {
        auto replay = eng::ReplayInput::open(options.replayFile);
        if (!replay.input) {
            error = replay.error;
            return nullptr;
        }
        source = std::move(replay.input);
    }
    if (!options.recordFile.empty()) {
        auto recorder = eng::InputRecorder::open(options.recordFile, std::move(source));
        if (!recorder.recorder) {
            error = recorder.error;
            return nullptr;
        }
        source = std::move(recorder.recorder);
    }
    return source;
}

int run(const Options& options, const GameHooks& hooks) {
    std::string inputError;
    std::unique_ptr<eng::InputSource> input = openInput(options, inputError);
    if (!inputError.empty()) {
        std::cerr << "deckgun: " << inputError << '\n';
        return 2;
    }

    auto folder = eng::DataFolder::open(options.dataDir);
    if (!folder) {
        std::cerr << "deckgun: cannot use the data folder '" << options.dataDir << "'\n";
        return 1;
    }
    eng::DataFolder::setCurrent(*folder);
    eng::Log::openFile(folder->path("deckgun.log"));

    eng::Screen::setSize(options.screenWidth, options.screenHeight);
    eng::Screen::setDpi(options.dpi);
    if (options.seed) eng::Random::seed(*options.seed);

    eng::SdkOptions sdk;
    sdk.ads = *eng::parseAdMode(options.ads);
    sdk.adSeconds = options.headless ? 0.0 : kWindowAdSeconds;
    sdk.editor = options.editor;
    sdk.remoteConfig = options.remoteConfig;
    eng::Sdk::useDesktop(sdk, *folder);

    const bool windowed = !options.headless && options.screenshotFile.empty();
    eng::Engine engine(eng::Engine::Options{.headless = !windowed});
    if (windowed && !eng::openWindow(engine, rememberedWindow(options, eng::PreferencesStore::current()))) {
        std::cerr << "deckgun: no window could be opened here; --headless runs without one\n";
        return 1;
    }
    // The window's live source is the default; a replay or a recording takes its place.
    if (input) engine.input().setSource(std::move(input));
    eng::AudioDevice audio(eng::AudioMixer::instance());
    if (windowed) audio.open();

    if (hooks.registerScenes) hooks.registerScenes(engine, options);
    if (!hooks.firstScene.empty()) engine.scenes().loadSceneNow(hooks.firstScene);

    int exitCode = 0;
    if (options.autoplay && !windowed) {
        exitCode = runAutoplay(engine, options);
    } else if (!options.screenshotFile.empty()) {
        const long long frame = options.frames.value_or(kDefaultScreenshotFrame);
        if (!eng::renderScreenshot(engine, options.screenshotFile, frame)) exitCode = 1;
    } else if (windowed) {
        const long long frames = options.frames.value_or(-1);
        for (long long i = 0; (frames < 0 || i < frames) && !engine.quitRequested(); ++i) engine.step();
        rememberWindow(engine, eng::PreferencesStore::current());
    } else {
        engine.run(options.frames.value_or(kDefaultHeadlessFrames));
    }

    if (options.dumpState) {
        nlohmann::ordered_json state = engineState(engine);
        if (hooks.dumpState) hooks.dumpState(state);
        std::cout << state.dump() << '\n';
    }
    eng::Log::closeFile();
    return exitCode;
}

}  // namespace app
