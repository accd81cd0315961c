#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/StateDump.h"
#include "platform/render/Window.h"
#include "platform/sdk/RemoteSettings.h"
#include "platform/sdk/Sdk.h"
#include "tests/platform/storage/TempFolder.h"

namespace {

using eng::test::TempFolder;

// The program as main runs it, from the loader on; `out` gets what the flags ask for.
class DriverTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 0); }
    void TearDown() override {
        eng::Sdk::reset();
        eng::RemoteSettings::resetCurrent();
    }

    static app::Options options(const TempFolder& folder, bool headless) {
        app::Options o;
        o.headless = headless;
        o.dataDir = folder.root().string();
        o.seed = 3;
        o.dumpState = true;
        return o;
    }

    int run(const app::Options& o) {
        app::GameHooks hooks;
        hooks.registerScenes = [](eng::Engine& engine, const app::Options& given) {
            content::registerScenes(engine, given.testLevel);
        };
        hooks.firstScene = content::firstScene();
        hooks.dumpState = content::dumpGameState;
        std::ostringstream out;
        const int code = app::run(o, hooks, out);
        printed = out.str();
        return code;
    }

    // The state dump: the last line printed.
    nlohmann::json dump() const {
        const std::string text = printed.substr(0, printed.size() - 1);
        return nlohmann::json::parse(text.substr(text.rfind('\n') + 1));
    }

    static bool windowsHere() { return static_cast<bool>(eng::Window::open({.width = 64, .height = 64, .hidden = true})); }

    std::string printed;
};

// What the bot did headless, recorded, then played back in a window: every frame of the window is the
// recording's frame, so the two runs end in the same state, to the last enemy and coin.
TEST_F(DriverTest, AHeadlessRecordingReplayedInAWindowEndsInTheSameState) {
    if (!windowsHere()) GTEST_SKIP() << "no window or OpenGL 3.3 core here";
    TempFolder recorded, replayed, files;
    const std::string recording = (files / "bot.txt").string();

    app::Options bot = options(recorded, true);
    bot.autoplay = true;
    bot.frames = 300;
    bot.recordFile = recording;
    ASSERT_EQ(run(bot), 0);
    const nlohmann::json headless = dump();
    ASSERT_TRUE(headless["GameManager"]["gameStarted"].get<bool>()) << "the bot started the level";

    app::Options watched = options(replayed, false);
    watched.frames = 300;
    watched.replayFile = recording;
    ASSERT_EQ(run(watched), 0);
    EXPECT_EQ(dump(), headless);
}

std::vector<std::string> linesOf(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Timing the frames, showing them and drawing the scene smaller change nothing of what is played:
// a replayed run in a window with all of them ends as the same run headless, and the frame log has
// one line a frame, with the scene pass timed where there is one.
TEST_F(DriverTest, TheFrameLogStatsAndRenderScaleChangeNothingThatIsPlayed) {
    TempFolder plain, files;
    TempFolder::writeBytes(files / "none.txt", "# nothing pressed: frames at exactly 60 a second\n");
    app::Options quiet = options(plain, true);
    quiet.frames = 120;
    quiet.replayFile = (files / "none.txt").string();
    ASSERT_EQ(run(quiet), 0);
    const nlohmann::json expected = dump();

    struct Case {
        const char* name;
        bool headless;
    };
    const Case cases[] = {{"headless", true}, {"in a window, the scene at half its size", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.headless && !windowsHere()) GTEST_SKIP() << "no window or OpenGL 3.3 core here";
        TempFolder folder;
        app::Options o = options(folder, c.headless);
        o.frames = 120;
        o.replayFile = quiet.replayFile;
        o.frameLogFile = (files / (c.headless ? "headless.log" : "window.log")).string();
        o.stats = true;
        o.renderScale = 0.5f;
        ASSERT_EQ(run(o), 0);
        EXPECT_EQ(dump(), expected);

        const std::vector<std::string> lines = linesOf(o.frameLogFile);
        ASSERT_EQ(lines.size(), 121u) << "a header and a line a frame";
        EXPECT_EQ(lines[0], "# frame game scene ui present wait (milliseconds)");
        std::istringstream last(lines.back());
        long long frame = 0;
        double game = -1, scene = -1, ui = -1, present = -1, wait = -1;
        last >> frame >> game >> scene >> ui >> present >> wait;
        EXPECT_EQ(frame, 120);
        EXPECT_GE(game, 0.0);
        if (c.headless) EXPECT_EQ(scene, 0.0) << "nothing is drawn headless";
        else EXPECT_GT(scene, 0.0);
    }
}

struct EscapeCase {
    const char* name;
    bool headless;
};

// Escape in a replay ends the run after its frame, as Escape at the window does, in a window or not.
TEST_F(DriverTest, AReplayedEscapeEndsTheRun) {
    const EscapeCase cases[] = {{"headless", true}, {"in a window", false}};
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.headless && !windowsHere()) GTEST_SKIP() << "no window or OpenGL 3.3 core here";
        TempFolder folder;
        TempFolder::writeBytes(folder / "escape.txt", "90 key Escape down\n91 key Escape up\n");
        app::Options o = options(folder, c.headless);
        o.replayFile = (folder / "escape.txt").string();
        o.frames = 600;
        ASSERT_EQ(run(o), 0);
        EXPECT_EQ(dump()["frame"], 91) << "frames count from 0: the run ends after frame 90";
    }
}

// In a window the bot plays at the window's own pace: its drag reaches the game through the window's
// input path and starts the level.
TEST_F(DriverTest, TheBotPlaysInAWindow) {
    if (!windowsHere()) GTEST_SKIP() << "no window or OpenGL 3.3 core here";
    TempFolder folder;
    app::Options o = options(folder, false);
    o.autoplay = true;
    o.frames = 240;
    ASSERT_EQ(run(o), 0);
    EXPECT_TRUE(dump()["GameManager"]["gameStarted"].get<bool>());
}

struct EchoCase {
    const char* name;
    bool verbose;
    bool terminalHasInfo;
};

// The terminal shows the errors (and with --verbose every line); deckgun.log always has every line.
TEST_F(DriverTest, TheTerminalShowsErrorsAndTheLogFileEveryLine) {
    const EchoCase cases[] = {{"quiet", false, false}, {"verbose", true, true}};
    for (const EchoCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // An unreadable level list: an error line, and the game goes on with its own.
        TempFolder::writeBytes(folder / "remote-config.json", R"({"level": "{not a list"})");
        app::Options o = options(folder, true);
        o.frames = 120;
        o.verbose = c.verbose;
        std::ostringstream terminal;
        std::streambuf* before = std::cerr.rdbuf(terminal.rdbuf());
        const int code = run(o);
        std::cerr.rdbuf(before);
        ASSERT_EQ(code, 0);

        const std::string info = "====== !!!!!!!! STARTED WITH DEFAULT JSON !!!!!!!!! ======";
        const std::string log = TempFolder::readBytes(folder / "deckgun.log");
        EXPECT_NE(log.find(info), std::string::npos);
        EXPECT_NE(log.find("error: "), std::string::npos);
        EXPECT_NE(terminal.str().find("error: "), std::string::npos) << terminal.str();
        EXPECT_EQ(terminal.str().find(info) != std::string::npos, c.terminalHasInfo) << terminal.str();
        EXPECT_EQ(printed.find(info), std::string::npos) << "the dump's stream carries only the dump";
    }
}

}  // namespace
