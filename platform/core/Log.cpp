/*
 * Sends each line through write to up to three sinks that share one static state: standard error,
 * a file and an in-memory capture. The echo setting filters standard error alone. LogCapture
 * silences the echo and starts a capture for its scope, then undoes both in its destructor.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace eng {
namespace {

struct LogState {
    LogEcho echo = LogEcho::All;
    bool capturing = false;
    std::vector<LogLine> lines;
    std::ofstream file;
};

LogState& state() {
    static LogState s;
    return s;
}

void write(LogLevel level, std::string_view text) {
    LogState& s = state();
    if (s.echo == LogEcho::All || (s.echo == LogEcho::Errors && level == LogLevel::Error)) {
        std::cerr << (level == LogLevel::Error ? "error: " : "") << text << '\n';
    }
    if (s.file.is_open()) {
        s.file << (level == LogLevel::Error ? "error: " : "") << text << '\n';
        // Flushed per line so that the text has left the stream's buffer if the program dies next.
        s.file.flush();
    }
    // Kept without the "error: " prefix, since the level is stored beside the text.
    if (s.capturing) s.lines.push_back({level, std::string(text)});
}

}  // namespace

namespace Log {

void info(std::string_view text) { write(LogLevel::Info, text); }
void error(std::string_view text) { write(LogLevel::Error, text); }

bool openFile(const std::filesystem::path& path) {
    LogState& s = state();
    // Opening a stream that is already open fails, so the old file is closed first.
    if (s.file.is_open()) s.file.close();
    s.file.open(path, std::ios::app);
    if (!s.file) {
        // Written directly, so it shows even when the echo is off.
        std::cerr << "error: log: cannot open " << path.string() << ", logging to standard error only\n";
        return false;
    }
    return true;
}

void closeFile() {
    if (state().file.is_open()) state().file.close();
}

void setEcho(LogEcho echo) { state().echo = echo; }
void setEcho(bool echo) { state().echo = echo ? LogEcho::All : LogEcho::None; }
LogEcho echo() { return state().echo; }

void startCapture() {
    state().capturing = true;
    state().lines.clear();
}

void stopCapture() {
    state().capturing = false;
    state().lines.clear();
}

// This is the live list, not a copy: later lines extend it, and starting or stopping a capture
// empties it.
const std::vector<LogLine>& captured() { return state().lines; }

bool capturedContains(std::string_view fragment) {
    for (const LogLine& line : state().lines) {
        if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace Log

// The old echo must be read before the body turns it off, or the destructor would restore None.
LogCapture::LogCapture() : echoBefore_(Log::echo()) {
    Log::setEcho(false);
    Log::startCapture();
}

LogCapture::~LogCapture() {
    Log::stopCapture();
    Log::setEcho(echoBefore_);
}

bool LogCapture::containsError(std::string_view fragment) const {
    for (const LogLine& line : Log::captured()) {
        if (line.level == LogLevel::Error && line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace eng
