/*
 * Turns each event into a record, writes it as a JSON line when there is a path, and keeps it in a
 * bounded queue. A failed write does not keep the record out of memory.
 */
#include "platform/sdk/AnalyticsLog.h"

#include "platform/core/Log.h"
#include "platform/storage/Json.h"

namespace eng {

AnalyticsLog::AnalyticsLog(std::filesystem::path file, Clock clock)
    : file_(std::move(file)), clock_(std::move(clock)) {}

std::string AnalyticsLog::toLine(const AnalyticsRecord& record) {
    JsonValue parameters = JsonValue::object();
    for (const auto& [key, value] : record.parameters) {
        std::visit([&parameters, &key = key](const auto& v) { parameters[key] = v; }, value);
    }
    JsonValue line = JsonValue::object();
    line["time"] = record.time;
    line["channel"] = record.channel;
    line["name"] = record.name;
    // Written as null when absent, so each line has the same five keys.
    line["level"] = record.level ? JsonValue(*record.level) : JsonValue(nullptr);
    line["parameters"] = std::move(parameters);
    return Json::dump(line);
}

void AnalyticsLog::append(std::string_view channel, std::string_view name, std::optional<int> level,
                          const EventParameters& parameters) {
    AnalyticsRecord record{clock_ ? clock_() : 0.0, std::string(channel), std::string(name), level, parameters};
    if (!file_.empty()) {
        // Opened for appending only: earlier runs' lines are never rewritten.
        if (!out_.is_open()) out_.open(file_, std::ios::app | std::ios::binary);
        out_ << toLine(record) << '\n';
        // Flushed line by line, so a failed write shows in the check that follows and is reported
        // once.
        out_.flush();
        if (!out_ && !reportedFailure_) {
            reportedFailure_ = true;
            Log::error("sdk: cannot append to " + file_.string() + "; events are kept in memory only");
        }
    }
    records_.push_back(std::move(record));
    // One record goes in per call, so dropping one is enough: 4097 becomes 4096.
    if (records_.size() > keptInMemory) records_.pop_front();
}

}  // namespace eng
