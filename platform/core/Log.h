// platform/core/Log: the engine's log, plain lines and error lines.
// Owns the sinks: standard error (every line, errors only, or none), the log file in the data folder,
// and a capture for tests.
// Called from anywhere on the main thread; writes at once, so a crash loses nothing said before it.
// Does not format or prefix the game's own texts: callers pass the line exactly as it should read.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Error };

// Which lines standard error shows; the log file and a capture always get every line.
enum class LogEcho { None, Errors, All };

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace Log {

void info(std::string_view text);
void error(std::string_view text);

// Also append every line to this file from now on (the data folder's deckgun.log); false, with an
// error line, when it cannot be opened.
bool openFile(const std::filesystem::path& path);
void closeFile();

// Every line goes to standard error by default; the program keeps its terminal to the errors, tests
// and benchmarks turn it off to keep their output readable.
void setEcho(LogEcho echo);
void setEcho(bool echo);
LogEcho echo();

// Keeps every line in memory until stopCapture; tests read them with captured().
void startCapture();
void stopCapture();
const std::vector<LogLine>& captured();
bool capturedContains(std::string_view fragment);

}  // namespace Log

// RAII capture for a test's scope: lines are kept and not echoed.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return Log::captured(); }
    bool contains(std::string_view fragment) const { return Log::capturedContains(fragment); }
    bool containsError(std::string_view fragment) const;

private:
    LogEcho echoBefore_;
};

}  // namespace eng
