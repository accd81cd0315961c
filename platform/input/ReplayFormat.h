// platform/input/ReplayFormat: the text of a replay or recording, one input event per line.
// Owns the reading and writing of lines; ReplayInput plays them back, InputRecorder writes them.
// Read once when a replay is opened; written as each recorded frame is polled.
// Does not open files: callers hand it text or a stream and report its error themselves.
//
// The format, meant to be written by hand as well as recorded:
//
//     # a comment: from '#' to the end of the line; blank lines are ignored
//     120 down 540 1170        press the pointer at x 540, y 1170 in frame 120
//     121 move 600 1170        move it while pressed (or not)
//     180 up 600 1170          release it
//     200 axis -1              the horizontal axis reads -1 from now on (any value from -1 to 1)
//     210 key Escape down      press a key
//     215 key Escape up        release it
//
//     screen 1080 2340          the screen the positions below were taken on (first, before any event)
//
// Each event line is a frame number (0 is the first frame), an event word and its values, separated by
// spaces or tabs. Keys are spelt exactly so: Escape Enter Space Backspace Tab A D S W Left Right Up
// Down. Positions are virtual-screen pixels with the origin at the bottom-left. Frames
// never go back down the file; several lines with one frame number happen in that frame, in file
// order, so "120 down ..." and "120 up ..." make a tap that reads as both pressed and released.
// A file that names its screen is played on another screen with every position scaled to it, axis by
// axis; one that does not (written by hand, or before recordings said so) is played as it stands.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/InputEvent.h"

namespace eng {

struct ReplayParseResult {
    std::vector<FrameEvent> events;
    // The "screen W H" line's size; empty when the file has none.
    std::optional<glm::vec2> screen;
    // "replay.txt line 7: expected x and y after 'down'"; empty when the text is good.
    std::string error;

    bool ok() const { return error.empty(); }
};

class ReplayFormat {
public:
    // `fileName` only names the text in the error.
    static ReplayParseResult parse(std::string_view text, std::string_view fileName);
    // One line, without the newline: "120 down 540 1170".
    static std::string line(const FrameEvent& event);
    // The line and its newline, without allocating.
    static void write(std::ostream& out, const FrameEvent& event);
    // The line that names the screen: "screen 1080 2340".
    static std::string screenLine(int width, int height);
};

}  // namespace eng
