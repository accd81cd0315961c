/*
 * Tests automatic playtesting from its parts up to whole runs. The bot's skill curve, the
 * arguments, the reading of lists and the counting of analytics events are checked in memory or on
 * small files; the last test then starts the game's executable through runPlaytest and looks at
 * the table, the report and its pictures. Charts are judged by the share of pixels in the line
 * colours, since an empty chart is still a valid picture. The bodies of stb_image are compiled in
 * here, so no other source linked into the same program may define them too.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "app/PlayerReport.h"
#include "app/Playtest.h"
#include "content/bot/BotSkill.h"

namespace {

namespace fs = std::filesystem;

// The process id in the name keeps test runs at the same time apart. Whatever an earlier process
// with the same id left is removed first, so old tables cannot pass for new ones.
fs::path freshFolder(const std::string& name) {
    const fs::path folder = fs::temp_directory_path() / ("deckgun-playtest-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Returns an empty string for a file that cannot be opened, so callers must also check that
// something was in it.
std::string readAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary, closed at the end of the statement, so the text is on disk before the
// next line reads it.
void writeFile(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

// Compares each hundredth of skill with the one before it. Equal values pass, so the curve may
// have flat parts but no step back.
TEST(BotSkill, EveryStepUpInSkillPlaysAtLeastAsWell) {
    content::bot::SkillRow last = content::bot::skillAt(0.0f);
    for (int step = 1; step <= 100; ++step) {
        // Computed from the whole number each time rather than by adding 0.01, so no rounding
        // error builds up and step 100 gives exactly 1.
        const content::bot::SkillRow row = content::bot::skillAt(static_cast<float>(step) / 100.0f);
        SCOPED_TRACE(step);
        EXPECT_LE(row.reactionSeconds, last.reactionSeconds);
        EXPECT_LE(row.aimError, last.aimError);
        EXPECT_GE(row.dragPixels, last.dragPixels);
        EXPECT_LE(row.keepTargetShare, last.keepTargetShare);
        EXPECT_GE(row.rangeCare, last.rangeCare);
        last = row;
    }
    // At its best the bot has no delay and no miss: it plays as it always has.
    const content::bot::SkillRow best = content::bot::skillAt(1.0f);
    // Exact comparison is meant: a remainder left by blending between rows would still be a delay
    // or a miss.
    EXPECT_EQ(best.reactionSeconds, 0.0f);
    EXPECT_EQ(best.aimError, 0.0f);
    EXPECT_EQ(best.dragPixels, content::bot::skillRows().back().dragPixels);
}

struct BadPlaytest {
    const char* name;
    std::vector<std::string> args;
    // Text the error message must contain. For "two lists" it is the second file, the one that is
    // too many.
    const char* mentions;
};
const BadPlaytest kBadPlaytests[] = {
    {"no list", {"--seeds", "3"}, "which level list"},
    {"two lists", {"a.json", "b.json"}, "b.json"},
    {"zero seeds", {"a.json", "--seeds", "0"}, "--seeds"},
    {"skill above 1", {"a.json", "--skills", "0.3,1.5"}, "--skills"},
    {"empty skill", {"a.json", "--skills", "0.3,,0.9"}, "--skills"},
    {"no jobs", {"a.json", "--jobs", "0"}, "--jobs"},
    {"unknown flag", {"a.json", "--fast"}, "--fast"},
    {"flag without value", {"a.json", "--out"}, "--out"},
};

TEST(Playtest, BadArgumentsNameWhatIsWrong) {
    for (const BadPlaytest& c : kBadPlaytests) {
        SCOPED_TRACE(c.name);
        auto parsed = app::parsePlaytestArgs(c.args);
        // An ASSERT, because std::get below would throw on arguments that were accepted by
        // mistake.
        ASSERT_TRUE(std::holds_alternative<app::PlaytestError>(parsed));
        EXPECT_NE(std::get<app::PlaytestError>(parsed).message.find(c.mentions), std::string::npos)
            << std::get<app::PlaytestError>(parsed).message;
    }
    auto parsed = app::parsePlaytestArgs({"list.json", "--seeds", "4", "--skills", "0.25,1", "--levels", "7", "--jobs",
                                          "3", "--out", "o", "--against", "b.json"});
    ASSERT_TRUE(std::holds_alternative<app::PlaytestOptions>(parsed));
    const auto& o = std::get<app::PlaytestOptions>(parsed);
    EXPECT_EQ(o.seeds, 4);
    // 0.25 and 1 have exact binary forms, so the vectors can be compared with plain equality.
    EXPECT_EQ(o.skills, (std::vector<float>{0.25f, 1.0f}));
    EXPECT_EQ(o.levels, 7);
    EXPECT_EQ(o.jobs, 3);
    EXPECT_EQ(o.againstFile, "b.json");
}

// LevelCheckTest.cpp has a ListCase and a kLists with other fields; the unnamed namespaces keep
// the two apart.
struct ListCase {
    const char* name;
    const char* text;
    int levels;  // 0: refused
};
// In "remote settings" the list is a string with its quotes escaped, holding one empty level. The
// last row is sound JSON outside, but the text under "level" breaks off, so it is only refused if
// that text is parsed as well.
const ListCase kLists[] = {
    {"bare list", R"({"level":[{"enemies":[{"type":"Plane","amount":3}]},{"enemies":[]}]})", 2},
    {"remote settings", R"({"tapToPlay":false,"level":"{\"level\":[{\"enemies\":[]}]}"})", 1},
    {"broken JSON", R"({"level":[{"enemies":)", 0},
    {"no level key", R"({"tapToPlay":true})", 0},
    {"empty list", R"({"level":[]})", 0},
    {"level text not a list", R"({"level":"[1,2"})", 0},
};

TEST(Playtest, ReadsBareListsAndRemoteSettingsAlike) {
    const fs::path folder = freshFolder("lists");
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(c.name);
        writeFile(folder / "list.json", c.text);
        auto read = app::readLevelList(folder / "list.json");
        if (c.levels == 0) {
            EXPECT_TRUE(std::holds_alternative<app::PlaytestError>(read));
            // A refused list has no LevelList to look into.
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<app::LevelList>(read));
        const app::LevelList& list = std::get<app::LevelList>(read);
        EXPECT_EQ(list.levels, c.levels);
        // The game reads the list as text under "level", other settings beside it.
        ASSERT_TRUE(list.remoteSettings["level"].is_string());
    }
    fs::remove_all(folder);
}

// The log counts levels from 0 and the funnel from 1, so "level":0 in the log is levels.at(1)
// here.
TEST(PlayerReport, CountsTheFunnelFromTheAnalyticsLog) {
    std::istringstream log(
        R"({"channel":"analytics","name":"LevelStarted","level":0}
{"channel":"analytics","name":"LevelCompleted","level":0}
{"channel":"analytics","name":"Show_Rw3x","level":1}
{"channel":"analytics","name":"LevelStarted","level":1}
{"channel":"analytics","name":"LevelFailed","level":1}
{"channel":"analytics","name":"Second_Rw","level":1}
{"channel":"analytics","name":"LevelCompleted","level":1}
{"channel":"app_event","name":"LevelStarted","level":null}
{"channel":"analytics","name":"Show_Inter","level":2}
not an event
)");
    const app::Funnel funnel = app::readFunnel(log);
    // The three entries are the log's levels 0, 1 and 2. The last has no start, only an
    // interstitial, and still gets an entry.
    ASSERT_EQ(funnel.levels.size(), 3u);
    EXPECT_EQ(funnel.levels.at(1).started, 1);
    EXPECT_EQ(funnel.levels.at(1).won, 1);
    EXPECT_EQ(funnel.levels.at(2).started, 1);  // the app event of the same name is not counted again
    EXPECT_EQ(funnel.levels.at(2).lost, 1);
    // Lost and won both count for one start: the player failed, took the second chance and then
    // finished the level.
    EXPECT_EQ(funnel.levels.at(2).won, 1);
    EXPECT_EQ(funnel.levels.at(2).secondChances, 1);
    EXPECT_EQ(funnel.levels.at(3).interstitials, 1);
    EXPECT_EQ(funnel.rewarded.at("claim x3"), 1);
    EXPECT_EQ(funnel.rewarded.at("second chance"), 1);
    EXPECT_EQ(funnel.interstitials, 1);
    // Only "not an event" is unread. The app event with a null level is understood and left out of
    // the counts.
    EXPECT_EQ(funnel.unreadLines, 1);
    EXPECT_NE(app::funnelTable(funnel).find("second chance 1"), std::string::npos);
}

// The share of the picture's pixels in matplotlib's first two line colours: the charts' lines.
double chartInkShare(const fs::path& png) {
    int w = 0, h = 0, channels = 0;
    // The last argument asks for 3 bytes a pixel whatever the file holds, which is what the step
    // of i * 3 below relies on.
    unsigned char* pixels = stbi_load(png.c_str(), &w, &h, &channels, 3);
    // A missing or broken picture counts as one without ink, so the caller's threshold fails
    // instead of the test crashing.
    if (!pixels) return 0.0;
    long ink = 0;
    auto near = [](const unsigned char* p, int r, int g, int b) {
        // The margin takes in pixels blended slightly at a line's edge. For the first colour red
        // may be 0 to 70 and blue 141 to 219, so no grey, black or white pixel can match.
        return std::abs(p[0] - r) < 40 && std::abs(p[1] - g) < 40 && std::abs(p[2] - b) < 40;
    };
    // Widened before the multiplication, so the product is not worked out in int.
    for (long i = 0; i < static_cast<long>(w) * h; ++i) {
        const unsigned char* p = pixels + i * 3;
        if (near(p, 0x1f, 0x77, 0xb4) || near(p, 0xff, 0x7f, 0x0e)) ++ink;
    }
    stbi_image_free(pixels);
    return static_cast<double>(ink) / (static_cast<double>(w) * h);
}

// Two playtests of the same list, seeds and skills write the same table; the report shows its charts
// when a browser draws it.
TEST(Playtest, SameListSeedsAndSkillsGiveTheSameTableAndAReportWithCharts) {
    const fs::path folder = freshFolder("runs");
    writeFile(folder / "list.json",
              R"({"level":[{"enemies":[{"type":"Plane","amount":2}]},{"enemies":[{"type":"Plane","amount":1}]}]})");
    app::PlaytestOptions options;
    options.levelFile = folder / "list.json";
    options.seeds = 2;
    options.skills = {0.2f, 1.0f};
    // Two levels, two skills and two seeds make 8 runs, as many as there are jobs. They may finish
    // in any order, and the table must not show it.
    options.jobs = 8;
    std::ostringstream out, err;
    options.out = folder / "first";
    ASSERT_EQ(app::runPlaytest(options, DECKGUN_EXE, out, err), 0) << err.str();
    options.out = folder / "second";
    ASSERT_EQ(app::runPlaytest(options, DECKGUN_EXE, out, err), 0) << err.str();
    const std::string table = readAll(folder / "first" / "playtest.csv");
    // Two missing files would also be equal, as empty text. The line count below rules that out:
    // one heading and 8 runs make 9 lines.
    EXPECT_EQ(table, readAll(folder / "second" / "playtest.csv"));
    // Two levels, two skills, two seeds; every run played to an end.
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 1 + 2 * 2 * 2);
    EXPECT_EQ(table.find("error"), std::string::npos) << table;
    // The leading line break ties the match to the start of a row. It also needs the skill printed
    // as 0.2, without the tail that a float of 0.2 has in binary.
    EXPECT_NE(table.find("\n2,0.2,1,"), std::string::npos) << table;

    const std::string html = readAll(folder / "first" / "report.html");
    EXPECT_EQ(std::count(html.begin(), html.end(), '<') > 0, true);
    EXPECT_NE(html.find("<svg"), std::string::npos);
    // The win-rate chart as a picture of its own, for a README.
    EXPECT_GT(chartInkShare(folder / "first" / "win-rate.png"), 0.002);

    // The shell returns 0 only if it finds the browser. A skip ends the test here, after the
    // table, the page's text and the separate picture have been checked.
    if (std::system("command -v chromium > /dev/null 2>&1") != 0) GTEST_SKIP() << "no chromium to draw the report";
    const fs::path shot = folder / "report.png";
    // Both paths are quoted because a shell splits the command and the temporary folder may have
    // spaces in its name. At 1000 by 1400 pixels the share asked for below is more than 1400
    // pixels of line colour.
    const std::string command = "chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=1000,1400"
                                " --screenshot=" + app::shellQuoted(shot.string()) + " " +
                                app::shellQuoted("file://" + (folder / "first" / "report.html").string()) +
                                " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Lines of both skills show; an empty or broken page has none of their colours.
    EXPECT_GT(chartInkShare(shot), 0.001);
    fs::remove_all(folder);
}

}  // namespace
