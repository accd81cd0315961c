/*
 * Checks replay files on disk: playing one back, recording one, and scaling pointer positions
 * between screens. InputRecorder wraps another source, passes its events on and writes them to a
 * file, and ReplayInput reads such a file and acts as a source itself. Both are opened by a
 * function that returns either the object or an error text. The main test runs a scripted session
 * through a recorder, replays the file in a second Input and compares the two frame by frame.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/ReplayInput.h"
#include "platform/input/ScriptedInput.h"

namespace {

namespace fs = std::filesystem;
using eng::InputEvent;
using eng::Key;

// Gives each test a new folder and removes it with its contents afterwards, so tests that use the
// same file names do not meet.
class ReplayFiles : public ::testing::Test {
protected:
    ReplayFiles() {
        std::string pattern = (fs::temp_directory_path() / "deckgun-input-XXXXXX").string();
        // mkdtemp replaces the six X characters in place with a unique ending, so it needs a
        // writable buffer and not a constant string.
        folder = mkdtemp(pattern.data());
    }
    ~ReplayFiles() override { fs::remove_all(folder); }

    fs::path write(const std::string& name, const std::string& text) const {
        // The stream is a temporary and closes at the end of this statement, so the text is on
        // file before the path is returned.
        std::ofstream(folder / name) << text;
        return folder / name;
    }
    static std::string read(const fs::path& path) {
        std::ostringstream s;
        // Copies the whole file through its buffer. A file that cannot be opened comes back as
        // empty text, not as an error.
        s << std::ifstream(path).rdbuf();
        return s.str();
    }

    // One line per frame: what the game would read, so two runs can be compared whole.
    static std::string trace(eng::Input& input, int frames) {
        std::ostringstream out;
        for (int i = 0; i < frames; ++i) {
            input.sample();
            // The D key is not printed itself; it shows through the axis value. A flag, position
            // or axis that differs on one frame makes the two traces unequal.
            out << input.frame() << ' ' << input.pointerDown() << input.pointerHeld() << input.pointerUp() << ' '
                << input.pointerPosition().x << ',' << input.pointerPosition().y << ' '
                << input.getAxisRaw("Horizontal") << ' ' << input.keyDown(Key::Escape) << input.keyHeld(Key::Escape)
                << '\n';
        }
        return out.str();
    }

    fs::path folder;
};

TEST_F(ReplayFiles, ReplayFeedsEachEventOnItsFrame) {
    const fs::path file = write("tap.txt",
                                "# a tap in frame 3, Escape held from frame 5 to 6\n"
                                "3 down 540 1170\n"
                                "3 up 540 1170\n"
                                "5 key Escape down\n"
                                "6 key Escape up\n");
    eng::ReplayInput::Opened opened = eng::ReplayInput::open(file);
    ASSERT_TRUE(opened.input) << opened.error;
    EXPECT_EQ(opened.input->lastFrame(), 6);
    // Borrowed before ownership moves to the Input, so that the test can still ask at the end
    // whether the replay is finished.
    const eng::ReplayInput* replay = opened.input.get();
    eng::Input input;
    input.setSource(std::move(opened.input));

    for (int frame = 0; frame <= 6; ++frame) {
        input.sample();
        EXPECT_EQ(input.pointerDown(), frame == 3) << "frame " << frame;
        EXPECT_EQ(input.pointerUp(), frame == 3) << "frame " << frame;
        // Never held on any frame, since the press and the release both fall on frame 3. Escape is
        // held on frame 5 only, as its release on frame 6 already ends it.
        EXPECT_FALSE(input.pointerHeld());
        EXPECT_EQ(input.keyHeld(Key::Escape), frame == 5) << "frame " << frame;
    }
    EXPECT_TRUE(replay->finished());
}

TEST_F(ReplayFiles, BadReplayFileGivesAnErrorAndNoInput) {
    const fs::path bad = write("bad.txt", "1 down 1 2\n\n2 jump\n");
    const eng::ReplayInput::Opened opened = eng::ReplayInput::open(bad);
    EXPECT_FALSE(opened.input);
    EXPECT_EQ(opened.error, bad.string() + " line 3: unknown event 'jump' (expected down, move, up, axis or key)");

    const eng::ReplayInput::Opened missing = eng::ReplayInput::open(folder / "none.txt");
    EXPECT_FALSE(missing.input);
    EXPECT_NE(missing.error.find("none.txt"), std::string::npos);
}

TEST_F(ReplayFiles, RecordingReplaysToTheSameFrames) {
    // A bot-like session: drag, tap, axis and a key, with quiet frames between.
    auto script = std::make_unique<eng::ScriptedInput>();
    script->schedule(1, InputEvent::pointerDown(540, 1170));
    script->schedule(2, InputEvent::pointerMove(612.75f, 1001.5f));
    script->schedule(4, InputEvent::pointerUp(612.75f, 1001.5f));
    script->schedule(6, InputEvent::pointerDown(100, 100));
    script->schedule(6, InputEvent::pointerUp(100, 100));
    script->schedule(7, InputEvent::keyDown(Key::D));
    // D is still held here, so the axis reads 1 - 1 = 0 from frame 8, and -1 once D is released on
    // frame 10. The replay has to reproduce both the key and the axis event to match.
    script->schedule(8, InputEvent::axisTo(-1));
    script->schedule(9, InputEvent::keyDown(Key::Escape));
    script->schedule(10, InputEvent::keyUp(Key::D));

    const fs::path file = folder / "session.txt";
    eng::InputRecorder::Opened recorder = eng::InputRecorder::open(file, std::move(script));
    ASSERT_TRUE(recorder.recorder) << recorder.error;
    std::string live;
    {
        // The inner scope ends the life of the Input and with it the recorder, so the file is
        // complete before it is opened for replay.
        eng::Input input;
        input.setSource(std::move(recorder.recorder));
        // Twelve frames, 0 to 11, go one past the last event on frame 10.
        live = trace(input, 12);
    }

    eng::ReplayInput::Opened replay = eng::ReplayInput::open(file);
    ASSERT_TRUE(replay.input) << replay.error << "\n" << read(file);
    eng::Input again;
    again.setSource(std::move(replay.input));
    EXPECT_EQ(trace(again, 12), live);

    // Quiet frames write nothing; the file reads like the hand-written kind.
    const std::string text = read(file);
    // The leading newline ties the match to the start of a line, so the number is the frame and
    // not the end of some other value.
    EXPECT_NE(text.find("\n2 move 612.75 1001.5\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n6 down 100 100\n6 up 100 100\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("\n3 "), std::string::npos) << text;
}

// Each axis is scaled by the new size over the recorded size. On half the screen 540 becomes 540 *
// 540 / 1080 = 270 and 1170 becomes 585; on the wider one x doubles and y stays. Without a screen
// line there is nothing to scale from, so positions stay as written.
TEST_F(ReplayFiles, ReplayTakenOnOneScreenTapsTheSameSpotOnAnother) {
    const std::string taps = "3 down 540 1170\n4 move 1080 0\n5 up 270 2340\n";
    struct Case {
        const char* name;
        std::string text;
        glm::vec2 screen;
        glm::vec2 down, move, up;
    };
    const Case cases[] = {
        {"half the size", "screen 1080 2340\n" + taps, {540, 1170}, {270, 585}, {540, 0}, {135, 1170}},
        {"a wider screen scales each axis", "screen 1080 2340\n" + taps, {2160, 2340}, {1080, 1170}, {2160, 0}, {540, 2340}},
        {"the same screen", "screen 1080 2340\n" + taps, {1080, 2340}, {540, 1170}, {1080, 0}, {270, 2340}},
        {"no screen named: as written", "# an old file\n" + taps, {540, 1170}, {540, 1170}, {1080, 0}, {270, 2340}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case writes to the same name; opening the file for writing empties it first.
        eng::ReplayInput::Opened opened = eng::ReplayInput::open(write("taps.txt", c.text), c.screen);
        ASSERT_TRUE(opened.input) << opened.error;
        eng::Input input;
        input.setSource(std::move(opened.input));
        const glm::vec2 expected[] = {c.down, c.move, c.up};
        for (int frame = 0; frame <= 5; ++frame) {
            input.sample();
            // Frames 0 to 2 have no events. From there frame 3 matches entry 0, and frame 5
            // matches entry 2.
            if (frame < 3) continue;
            EXPECT_EQ(input.pointerPosition(), expected[frame - 3]) << "frame " << frame;
        }
    }
}

TEST_F(ReplayFiles, RecordingNamesItsScreenAndReplaysScaledToAnother) {
    auto script = std::make_unique<eng::ScriptedInput>();
    script->schedule(1, InputEvent::pointerDown(930, 1433));
    script->schedule(1, InputEvent::pointerUp(930, 1433));
    const fs::path file = folder / "taps.txt";
    eng::InputRecorder::Opened recorder = eng::InputRecorder::open(file, std::move(script), glm::ivec2(1080, 2340));
    ASSERT_TRUE(recorder.recorder) << recorder.error;
    {
        eng::Input input;
        input.setSource(std::move(recorder.recorder));
        // Called to run three frames through the recorder; the returned text is not needed.
        trace(input, 3);
    }
    // The screen size has to stand before the first event, as the parser refuses it any later.
    EXPECT_NE(read(file).find("\nscreen 1080 2340\n1 down 930 1433\n"), std::string::npos) << read(file);

    eng::ReplayInput::Opened replay = eng::ReplayInput::open(file, glm::vec2(720, 1560));
    ASSERT_TRUE(replay.input) << replay.error;
    eng::Input input;
    input.setSource(std::move(replay.input));
    input.sample();
    // The second sample is frame 1, where the tap was recorded.
    input.sample();
    EXPECT_TRUE(input.pointerDown());
    // 930 * 720 / 1080 is 620. The y value, 1433 * 1560 / 2340, is about 955.33 and has no exact
    // float, hence the tolerance.
    EXPECT_NEAR(input.pointerPosition().x, 620.0f, 1e-3f);
    EXPECT_NEAR(input.pointerPosition().y, 1433.0f * 1560.0f / 2340.0f, 1e-3f);
}

// The recorder does not create the folders above its file. It gives no object and an error that
// names the path, so a caller has to check before using the result.
TEST_F(ReplayFiles, RecorderThatCannotCreateItsFileSaysWhere) {
    const eng::InputRecorder::Opened opened =
        eng::InputRecorder::open(folder / "no" / "such" / "dir.txt", std::make_unique<eng::ScriptedInput>());
    EXPECT_FALSE(opened.recorder);
    EXPECT_NE(opened.error.find("dir.txt"), std::string::npos);
}

}  // namespace
