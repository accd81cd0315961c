/*
 * Converts between replay text and FrameEvent values. parse() cuts the text into lines, drops
 * comments, splits what is left into tokens and gives them to parseScreen() or parseEvent(). Those
 * return a reason on failure and nothing on success; parse() puts the file name and line number in
 * front of the reason and stops there. In the other direction line() and write() share format(),
 * which builds the text in a fixed stack buffer.
 */
#include "platform/input/ReplayFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace eng {
namespace {

constexpr size_t kMaxTokens = 6;

// The items are views into the line that was split, so they are valid only while that text lives.
// Entries from count on are empty.
struct Tokens {
    std::array<std::string_view, kMaxTokens> items;
    size_t count = 0;
};

// Splits at spaces and tabs; keeps one token past what any line needs so that extras are noticed.
Tokens split(std::string_view line) {
    Tokens t;
    size_t i = 0;
    while (i < line.size() && t.count < kMaxTokens) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // Blanks at the end of a line leave a run of length 0, which must not count as a token.
        if (i > start) t.items[t.count++] = line.substr(start, i - start);
    }
    return t;
}

std::optional<long long> parseFrame(std::string_view token) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    // The end check rejects a token with a tail, such as "12x", and ec catches a number too large
    // for long long. from_chars accepts a minus sign, so negative frames need their own test.
    if (ec != std::errc() || end != token.data() + token.size() || value < 0) return std::nullopt;
    return value;
}

std::optional<float> parseNumber(std::string_view token) {
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    // from_chars also reads "inf" and "nan"; neither may get through as a position, an axis value
    // or a screen size.
    if (ec != std::errc() || end != token.data() + token.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string quoted(std::string_view token) { return "'" + std::string(token) + "'"; }

// Reads one line that holds an event; returns the reason it is wrong, or nothing.
std::optional<std::string> parseEvent(const Tokens& t, FrameEvent& out) {
    // Needs at least one token, which parse() ensures by skipping empty lines. On failure `out`
    // may be partly filled, and the caller drops it.
    const auto frame = parseFrame(t.items[0]);
    if (!frame) return "expected a frame number (0 or more), found " + quoted(t.items[0]);
    out.frame = *frame;
    if (t.count < 2) return "expected an event after the frame number (down, move, up, axis or key)";
    const std::string_view word = t.items[1];
    // How many tokens the event's form takes up, set by each branch and compared with the count at
    // the end.
    size_t used = 0;

    if (word == "down" || word == "move" || word == "up") {
        if (t.count < 4) return "expected x and y after " + quoted(word);
        const auto x = parseNumber(t.items[2]);
        const auto y = parseNumber(t.items[3]);
        if (!x) return "expected a number for x, found " + quoted(t.items[2]);
        if (!y) return "expected a number for y, found " + quoted(t.items[3]);
        out.event = word == "down"   ? InputEvent::pointerDown(*x, *y)
                    : word == "move" ? InputEvent::pointerMove(*x, *y)
                                     : InputEvent::pointerUp(*x, *y);
        used = 4;
    } else if (word == "axis") {
        if (t.count < 3) return "expected a value from -1 to 1 after 'axis'";
        const auto v = parseNumber(t.items[2]);
        // Input would clamp a value out of range, but in a file it is reported as an error
        // instead.
        if (!v || *v < -1.0f || *v > 1.0f) return "expected a value from -1 to 1 after 'axis', found " + quoted(t.items[2]);
        out.event = InputEvent::axisTo(*v);
        used = 3;
    } else if (word == "key") {
        if (t.count < 4) return "expected a key name and 'down' or 'up' after 'key'";
        const auto key = keyFromName(t.items[2]);
        if (!key) {
            std::string names;
            for (int k = 0; k < kKeyCount; ++k) names += std::string(k ? " " : "") + std::string(keyName(Key(k)));
            return "unknown key " + quoted(t.items[2]) + " (keys: " + names + ")";
        }
        const std::string_view action = t.items[3];
        if (action != "down" && action != "up") return "expected 'down' or 'up' after the key, found " + quoted(action);
        out.event = action == "down" ? InputEvent::keyDown(*key) : InputEvent::keyUp(*key);
        used = 4;
    } else {
        return "unknown event " + quoted(word) + " (expected down, move, up, axis or key)";
    }
    // "120 down 540 1170 9" has 5 tokens and uses 4, so the message names '9', the first extra
    // one.
    if (t.count > used) return "unexpected " + quoted(t.items[used]) + " at the end of the line";
    return std::nullopt;
}

// Reads the "screen W H" line; returns the reason it is wrong, or nothing.
std::optional<std::string> parseScreen(const Tokens& t, std::optional<glm::vec2>& out) {
    // A filled `out` doubles as the mark that a screen line has already been read.
    if (out) return std::string("a second screen line");
    if (t.count < 3) return std::string("expected a width and a height after 'screen'");
    const auto width = parseNumber(t.items[1]);
    const auto height = parseNumber(t.items[2]);
    // ReplayInput divides by this size when it scales positions, so zero must not get past here.
    if (!width || !height || *width < 1.0f || *height < 1.0f) {
        return "expected a width and a height of 1 or more after 'screen', found " + quoted(t.items[1]) + " " +
               quoted(t.items[2]);
    }
    if (t.count > 3) return "unexpected " + quoted(t.items[3]) + " at the end of the line";
    out = glm::vec2(*width, *height);
    return std::nullopt;
}

// The shortest text that reads back as the same float: 540, not 540.000000.
char* putNumber(char* at, char* end, float value) { return std::to_chars(at, end, value).ptr; }

// Does no bounds check: it relies on kLineBuffer being larger than the longest line.
char* putText(char* at, std::string_view text) {
    for (char c : text) *at++ = c;
    return at;
}

// Longest line: frame (20) + " move " + two floats (15 each) + spaces, well under this.
constexpr size_t kLineBuffer = 96;

// Returns the length and adds neither a newline nor a terminating zero, so callers must use the
// returned size.
size_t format(const FrameEvent& e, std::array<char, kLineBuffer>& buffer) {
    char* at = buffer.data();
    char* const end = buffer.data() + buffer.size();
    at = std::to_chars(at, end, e.frame).ptr;
    using Kind = InputEvent::Kind;
    switch (e.event.kind) {
        case Kind::PointerDown:
        case Kind::PointerMove:
        case Kind::PointerUp:
            at = putText(at, e.event.kind == Kind::PointerDown   ? " down "
                             : e.event.kind == Kind::PointerMove ? " move "
                                                                 : " up ");
            at = putNumber(at, end, e.event.position.x);
            *at++ = ' ';
            at = putNumber(at, end, e.event.position.y);
            break;
        case Kind::Axis:
            at = putText(at, " axis ");
            at = putNumber(at, end, e.event.axis);
            break;
        case Kind::KeyDown:
        case Kind::KeyUp:
            at = putText(at, " key ");
            at = putText(at, keyName(e.event.key));
            at = putText(at, e.event.kind == Kind::KeyDown ? " down" : " up");
            break;
    }
    return static_cast<size_t>(at - buffer.data());
}

}  // namespace

ReplayParseResult ReplayFormat::parse(std::string_view text, std::string_view fileName) {
    ReplayParseResult result;
    long long lastFrame = 0;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        // The last line may lack a newline. Without this test npos + 1 would wrap to 0, and the
        // loop would read the same text forever.
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        line = line.substr(0, line.find('#'));
        // split() does not treat '\r' as a blank, so with Windows line endings it would stick to
        // the last token and "up\r" would be no known action.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        const Tokens tokens = split(line);
        if (tokens.count == 0) continue;
        if (tokens.items[0] == "screen") {
            std::optional<std::string> reason = parseScreen(tokens, result.screen);
            // parseScreen() has already stored the size by now; the failure branch below resets
            // it.
            if (!reason && !result.events.empty()) reason = "the screen line comes before the first event";
            if (reason) {
                result.events.clear();
                result.screen.reset();
                result.error = std::string(fileName) + " line " + std::to_string(lineNumber) + ": " + *reason;
                return result;
            }
            continue;
        }
        FrameEvent event;
        std::optional<std::string> reason = parseEvent(tokens, event);
        // Equal frames pass, as several events may share one. ReplayInput::poll() stops at the
        // first later frame, so it depends on this order.
        if (!reason && event.frame < lastFrame) {
            reason = "frame " + std::to_string(event.frame) + " comes after frame " + std::to_string(lastFrame) +
                     " (frames never go back down the file)";
        }
        if (reason) {
            // Drops the lines read so far, so a failed result carries an error and no partial
            // replay.
            result.events.clear();
            result.screen.reset();
            result.error = std::string(fileName) + " line " + std::to_string(lineNumber) + ": " + *reason;
            return result;
        }
        lastFrame = event.frame;
        result.events.push_back(event);
    }
    return result;
}

std::string ReplayFormat::line(const FrameEvent& event) {
    std::array<char, kLineBuffer> buffer;
    return std::string(buffer.data(), format(event, buffer));
}

void ReplayFormat::write(std::ostream& out, const FrameEvent& event) {
    std::array<char, kLineBuffer> buffer;
    const size_t size = format(event, buffer);
    // format() must leave at least one byte of the buffer free for this newline.
    buffer[size] = '\n';
    out.write(buffer.data(), static_cast<std::streamsize>(size + 1));
}

std::string ReplayFormat::screenLine(int width, int height) {
    return "screen " + std::to_string(width) + " " + std::to_string(height);
}

}  // namespace eng
