/*
 * Checks the text form of a replay in both directions. parse() turns lines of a frame number, an
 * event name and values into a list of events, or gives an error naming file and line, and write()
 * and line() turn events back into such lines. The tests cover loose spacing and comments, a table
 * of lines that must be refused, and a round trip that must give back equal events.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/input/ReplayFormat.h"

namespace {

using eng::FrameEvent;
using eng::InputEvent;
using eng::Key;
using eng::ReplayFormat;

// The text mixes what people and editors leave behind: a blank line, a tab, leading spaces, a
// comment after the values, a Windows line ending and a last line without a newline. The two
// events of frame 180 must keep their order.
TEST(ReplayFormat, ReadsAHandWrittenFile) {
    const char* text =
        "# a drag across the screen, then Escape\n"
        "\n"
        "120 down 540 1170\n"
        "121\tmove 600.5 1170   # trailing comment\n"
        "  180 up 600 1170\r\n"
        "180 down 10 20\n"
        "200 axis -1\n"
        "210 key Escape down\n"
        "215 key Escape up";  // no newline at the end
    const eng::ReplayParseResult r = ReplayFormat::parse(text, "drag.txt");
    // Stops here on a parse error, so the message is shown instead of a long comparison of event
    // lists.
    ASSERT_TRUE(r.ok()) << r.error;
    const std::vector<FrameEvent> expected = {
        {120, InputEvent::pointerDown(540, 1170)}, {121, InputEvent::pointerMove(600.5f, 1170)},
        {180, InputEvent::pointerUp(600, 1170)},   {180, InputEvent::pointerDown(10, 20)},
        {200, InputEvent::axisTo(-1)},             {210, InputEvent::keyDown(Key::Escape)},
        {215, InputEvent::keyUp(Key::Escape)},
    };
    EXPECT_EQ(r.events, expected);
}

struct BadLineCase {
    const char* name;
    const char* line;
    const char* reason;  // a fragment of the message
};
// Frames may repeat but not go back, so 30 after 35 is refused. The last two screen lines also
// come too late, yet the fault reported is in their values: these are checked before the line's
// place.
const BadLineCase kBadLines[] = {
    {"no frame", "down 1 2", "expected a frame number (0 or more), found 'down'"},
    {"negative frame", "-3 down 1 2", "found '-3'"},
    {"frame with letters", "12a down 1 2", "found '12a'"},
    {"frame alone", "40", "expected an event after the frame number"},
    {"unknown event", "40 drag 1 2", "unknown event 'drag' (expected down, move, up, axis or key)"},
    {"missing y", "40 down 540", "expected x and y after 'down'"},
    {"x not a number", "40 move left 2", "expected a number for x, found 'left'"},
    {"y not finite", "40 up 1 nan", "expected a number for y, found 'nan'"},
    {"axis past 1", "40 axis 2", "expected a value from -1 to 1 after 'axis', found '2'"},
    {"axis missing", "40 axis", "expected a value from -1 to 1"},
    {"unknown key", "40 key Shift down", "unknown key 'Shift' (keys: Escape Enter"},
    {"key in lower case", "40 key escape down", "unknown key 'escape'"},
    {"key without action", "40 key Escape", "expected a key name and 'down' or 'up'"},
    {"key action wrong", "40 key Escape pressed", "expected 'down' or 'up' after the key, found 'pressed'"},
    {"extra value", "40 down 1 2 3", "unexpected '3' at the end of the line"},
    {"extra word after key", "40 key A up now", "unexpected 'now'"},
    {"frames going back", "30 up 1 2", "frame 30 comes after frame 35"},
    {"screen after the first event", "screen 1080 2340", "the screen line comes before the first event"},
    {"screen without its height", "screen 1080", "expected a width and a height after 'screen'"},
    {"screen of no size", "screen 0 2340", "of 1 or more after 'screen', found '0' '2340'"},
};

TEST(ReplayFormat, BadLineIsReportedWithItsFileAndLineNumber) {
    for (const BadLineCase& c : kBadLines) {
        SCOPED_TRACE(c.name);
        // Two good lines and a comment first, so the bad one is line 4.
        const std::string text = "# header\n10 down 1 2\n35 move 3 4\n" + std::string(c.line) + "\n99 up 1 2\n";
        const eng::ReplayParseResult r = ReplayFormat::parse(text, "run.txt");
        EXPECT_FALSE(r.ok());
        // One bad line voids the whole replay; the two good events read before it are not handed
        // out.
        EXPECT_TRUE(r.events.empty());
        // Searching backwards from position 0 can match at the very start only, so this tests that
        // the message begins with the file and line.
        EXPECT_EQ(r.error.rfind("run.txt line 4: ", 0), 0u) << r.error;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
    }
}

// A file of comments and blank lines is valid and yields no events, which is different from an
// error.
TEST(ReplayFormat, EmptyTextIsAReplayWithoutEvents) {
    const eng::ReplayParseResult r = ReplayFormat::parse("# nothing happens\n\n", "empty.txt");
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.events.empty());
}

// The events are compared for exact equality, so a float such as 0.1f has to be written with
// enough digits to read back as the same value. Coordinates may be negative, and the last frame
// number is too large for 32 bits.
TEST(ReplayFormat, WrittenLinesReadBackAsTheSameEvents) {
    const std::vector<FrameEvent> events = {
        {0, InputEvent::pointerDown(540, 1170)},
        {7, InputEvent::pointerMove(0.1f, 2339.99f)},  // fractional pixels from a scaled window survive
        {7, InputEvent::pointerUp(-3.25f, 1e-3f)},
        {8, InputEvent::axisTo(-0.5f)},
        {9, InputEvent::keyDown(Key::Right)},
        {1234567890123, InputEvent::keyUp(Key::Backspace)},
    };
    std::ostringstream out;
    // The list is already in frame order, as it must be: parse() would refuse the text otherwise.
    for (const FrameEvent& e : events) ReplayFormat::write(out, e);
    const eng::ReplayParseResult r = ReplayFormat::parse(out.str(), "round.txt");
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.events, events);
    // Written as a person would write them.
    EXPECT_EQ(ReplayFormat::line(events[0]), "0 down 540 1170");
    // Values are written in their short form, without trailing zeros.
    EXPECT_EQ(ReplayFormat::line(events[3]), "8 axis -0.5");
    EXPECT_EQ(ReplayFormat::line(events[4]), "9 key Right down");
}

}  // namespace
