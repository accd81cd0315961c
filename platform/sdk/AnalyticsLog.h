// platform/sdk/AnalyticsLog: the desktop's record of analytics and social app events.
// Owns analytics.jsonl in the data folder (appended to, one JSON object per line, never rewritten)
// and the latest records in memory, which tests read. Written by the analytics and social stand-ins.
// Does not know what the events mean; their names and parameters are the game's.
#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

using EventValue = std::variant<int, double, std::string>;
// Named parameters in the order the caller gives them.
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

struct AnalyticsRecord {
    double time = 0.0;               // Unix seconds
    std::string channel;             // "analytics" or "app_event"
    std::string name;
    std::optional<int> level;        // app events carry none
    EventParameters parameters;
};

class AnalyticsLog {
public:
    static constexpr const char* fileName = "analytics.jsonl";
    static constexpr const char* analyticsChannel = "analytics";
    static constexpr const char* appEventChannel = "app_event";
    // Older records leave memory beyond this many; the file keeps them all.
    static constexpr std::size_t keptInMemory = 4096;

    using Clock = std::function<double()>;

    // An empty path keeps the records in memory only.
    AnalyticsLog(std::filesystem::path file, Clock clock);

    void append(std::string_view channel, std::string_view name, std::optional<int> level,
                const EventParameters& parameters);

    const std::deque<AnalyticsRecord>& records() const { return records_; }
    const std::filesystem::path& file() const { return file_; }

    // One line of the file for this record.
    static std::string toLine(const AnalyticsRecord& record);

private:
    std::filesystem::path file_;
    Clock clock_;
    std::ofstream out_;
    bool reportedFailure_ = false;
    std::deque<AnalyticsRecord> records_;
};

}  // namespace eng
