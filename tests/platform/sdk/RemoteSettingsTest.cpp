/*
 * Loads remote settings from small files and checks what is found, what is logged and which file
 * wins. Whatever goes wrong, the result is an empty settings object and no exception, so the
 * captured log is what tells a broken or missing file from having none at all.
 */
#include "platform/sdk/RemoteSettings.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "tests/platform/storage/TempFolder.h"

namespace {

using eng::test::TempFolder;

// Adds each comparison as 0 or 1, so lines of other levels do not count.
int errorLines(const eng::LogCapture& capture) {
    int n = 0;
    for (const eng::LogLine& line : capture.lines()) n += line.level == eng::LogLevel::Error;
    return n;
}

struct BadFile {
    const char* name;
    const char* bytes;
    const char* why;
};

// The first two rows fail to parse; the last two are valid JSON whose top value is not an object,
// which gives a different reason.
const BadFile kBadFiles[] = {
    {"not JSON", "{\"adTimeout\": 60", "is not JSON"},
    {"empty", "", "is not JSON"},
    {"an array", "[1,2,3]", "is not a JSON object"},
    {"a bare number", "42", "is not a JSON object"},
};

TEST(RemoteSettings, ABadFileGivesOneErrorLineAndNoSettings) {
    for (const BadFile& c : kBadFiles) {
        TempFolder folder;
        TempFolder::writeBytes(folder / "remote.json", c.bytes);
        eng::LogCapture capture;
        eng::RemoteSettings settings = eng::RemoteSettings::fromFile(folder / "remote.json");
        EXPECT_TRUE(settings.empty()) << c.name;
        EXPECT_EQ(errorLines(capture), 1) << c.name;
        EXPECT_TRUE(capture.containsError(c.why)) << c.name;
        EXPECT_TRUE(capture.containsError("sdk: remote settings")) << c.name;
    }
}

// A broken file of megabytes is read on every start; its line in the log must stay short.
TEST(RemoteSettings, ALargeBrokenFileIsQuotedByAShortExcerpt) {
    TempFolder folder;
    // The text never closes, so the parser runs through all 5 MB before it fails, and an error
    // quoting what it had read would be as long.
    TempFolder::writeBytes(folder / "remote.json", "{\"level\": \"" + std::string(5 * 1024 * 1024, 'x'));
    eng::LogCapture capture;
    eng::RemoteSettings settings = eng::RemoteSettings::fromFile(folder / "remote.json");
    EXPECT_TRUE(settings.empty());
    // Counts lines of every level, so the text cannot be spilled into a second, milder line
    // either.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.containsError("is not JSON"));
    EXPECT_LE(capture.lines()[0].text.size(), 600u);
}

TEST(RemoteSettings, TheCommandLineFileComesBeforeTheDataFolderFile) {
    TempFolder folder;
    TempFolder::writeBytes(folder / eng::RemoteSettings::fileName, R"({"adTimeout":10})");
    // Both files exist with different values, so 10 or 20 tells which one was read.
    TempFolder::writeBytes(folder / "chosen.json", R"({"adTimeout":20})");

    eng::RemoteSettings fromFolder = eng::RemoteSettings::choose({}, folder.dataFolder());
    // find gives null for an absent key; the ASSERT stops the test before the pointer is followed.
    ASSERT_NE(fromFolder.find("adTimeout"), nullptr);
    EXPECT_EQ(*fromFolder.find("adTimeout"), 10);

    eng::RemoteSettings chosen = eng::RemoteSettings::choose(folder / "chosen.json", folder.dataFolder());
    ASSERT_NE(chosen.find("adTimeout"), nullptr);
    EXPECT_EQ(*chosen.find("adTimeout"), 20);
}

TEST(RemoteSettings, NoFileAnywhereIsQuietlyNone) {
    TempFolder folder;
    eng::LogCapture capture;
    // With no path named, a data folder without the file is an ordinary start and logs no error.
    eng::RemoteSettings settings = eng::RemoteSettings::choose({}, folder.dataFolder());
    EXPECT_TRUE(settings.empty());
    EXPECT_EQ(errorLines(capture), 0);
}

TEST(RemoteSettings, ANamedFileThatIsMissingIsAnError) {
    TempFolder folder;
    eng::LogCapture capture;
    // A path that was asked for by name must exist: there is no silent fall back to having no
    // settings.
    eng::RemoteSettings settings = eng::RemoteSettings::choose(folder / "absent.json", folder.dataFolder());
    EXPECT_TRUE(settings.empty());
    EXPECT_TRUE(capture.containsError("not found"));
}

}  // namespace
