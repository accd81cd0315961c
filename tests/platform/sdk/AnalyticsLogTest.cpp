/*
 * Appends records to an analytics log and checks both places they go: the JSON lines on disk and
 * the records held in memory. The two follow different rules, since the file grows across runs
 * while memory is bounded and starts empty with each log. Path and clock are constructor
 * arguments, so a test can fix the time or leave the file out.
 */
#include "platform/sdk/AnalyticsLog.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/Log.h"
#include "platform/storage/Json.h"
#include "tests/platform/storage/TempFolder.h"

namespace {

using eng::test::TempFolder;

// A line that does not parse is reported with its text but still pushed, so the count of lines
// stays true. A function returning a value cannot use ASSERT, which is why EXPECT stands here.
std::vector<eng::JsonValue> linesOf(const std::filesystem::path& file) {
    std::istringstream in(TempFolder::readBytes(file));
    std::vector<eng::JsonValue> lines;
    for (std::string line; std::getline(in, line);) {
        eng::JsonValue value;
        EXPECT_TRUE(eng::Json::parse(line, value)) << line;
        lines.push_back(value);
    }
    return lines;
}

TEST(AnalyticsLog, EachRecordIsOneJsonObjectPerLine) {
    TempFolder folder;
    // The fraction .5 is exact in binary, so the time can be compared as text below.
    eng::AnalyticsLog log(folder / "analytics.jsonl", [] { return 1700000000.5; });
    log.append("analytics", "LevelStarted", 3, {});
    log.append("app_event", "ShopSelect", std::nullopt, {{"Type", "GUN"}, {"Id", 2}, {"Scale", 0.5}});

    std::vector<eng::JsonValue> lines = linesOf(folder / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].dump(),
              R"({"time":1700000000.5,"channel":"analytics","name":"LevelStarted","level":3,"parameters":{}})");
    EXPECT_EQ(lines[1].dump(), R"({"time":1700000000.5,"channel":"app_event","name":"ShopSelect","level":null,)"
                               R"("parameters":{"Type":"GUN","Id":2,"Scale":0.5}})");
    ASSERT_EQ(log.records().size(), 2u);
    EXPECT_EQ(log.records()[1].name, "ShopSelect");
}

TEST(AnalyticsLog, AnotherRunAppendsAndNeverRewrites) {
    TempFolder folder;
    TempFolder::writeBytes(folder / "analytics.jsonl", "{\"from\":\"an earlier run\"}\n");
    {
        // The inner block ends the first log before the second opens the same path, as two runs in
        // turn would.
        eng::AnalyticsLog first(folder / "analytics.jsonl", {});
        first.append("analytics", "LevelStarted", 1, {});
    }
    eng::AnalyticsLog second(folder / "analytics.jsonl", {});
    second.append("analytics", "LevelCompleted", 1, {});

    std::vector<eng::JsonValue> lines = linesOf(folder / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["from"], "an earlier run");
    EXPECT_EQ(lines[1]["name"], "LevelStarted");
    EXPECT_EQ(lines[2]["name"], "LevelCompleted");
    EXPECT_EQ(second.records().size(), 1u) << "memory holds this run only";
}

TEST(AnalyticsLog, MemoryKeepsOnlyTheLatestRecordsAndWithoutAFileNothingIsWritten) {
    eng::AnalyticsLog log({}, {});
    for (std::size_t i = 0; i < eng::AnalyticsLog::keptInMemory + 5; ++i) {
        log.append("analytics", "Enemy_Hitted", static_cast<int>(i), {});
    }
    EXPECT_EQ(log.records().size(), eng::AnalyticsLog::keptInMemory);
    // Levels count up from 0, so with five records over the limit levels 0 to 4 have dropped out
    // and 5 is the oldest left.
    EXPECT_EQ(log.records().front().level, 5);
}

TEST(AnalyticsLog, AFileThatCannotBeWrittenIsReportedOnce) {
    TempFolder folder;
    // A folder under the log's own name makes opening it for writing fail whatever the user's
    // rights.
    std::filesystem::create_directory(folder / "analytics.jsonl");
    eng::LogCapture capture;
    eng::AnalyticsLog log(folder / "analytics.jsonl", {});
    log.append("analytics", "LevelStarted", 1, {});
    log.append("analytics", "LevelFailed", 1, {});
    int errors = 0;
    for (const auto& line : capture.lines()) errors += line.level == eng::LogLevel::Error;
    EXPECT_EQ(errors, 1);
    // Losing the file does not cost the records in memory.
    EXPECT_EQ(log.records().size(), 2u);
}

}  // namespace
