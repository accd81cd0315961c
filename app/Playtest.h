// app/Playtest: `deckgun playtest`: plays every level of a level list with the bot at several skills
// over several seeds, and writes what happened as a table and a report with charts.
// Owns its runs' data folders under the output folder; each run is a `deckgun --headless --autoplay`
// child process of its own, started from the same fresh progress at the level it plays, so the levels
// of a list compare with each other and with another list's.
// Runs on the main thread; the children run side by side, as many as --jobs says.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

struct PlaytestOptions {
    std::filesystem::path levelFile;
    std::filesystem::path againstFile;  // a second list, drawn beside the first; empty for none
    int seeds = 10;
    std::vector<float> skills{0.3f, 0.6f, 0.9f};
    std::optional<int> levels;  // the first K levels of the list; all of them when absent
    int jobs = 0;               // 0: one per core
    std::filesystem::path out = "playtest";
};

struct PlaytestError {
    std::string message;
};

// The arguments after `playtest`.
std::variant<PlaytestOptions, PlaytestError> parsePlaytestArgs(const std::vector<std::string>& args);

// A level list as the game is given it: the remote settings to hand the game (the list under "level"
// as text, the file's other settings kept) and how many levels it holds. A file that is a remote
// settings object with "level" as text and a bare {"level": [...]} list are both taken.
struct LevelList {
    nlohmann::ordered_json remoteSettings;
    int levels = 0;
};
std::variant<LevelList, PlaytestError> readLevelList(const std::filesystem::path& file);

// One run's row of playtest.csv.
struct PlaytestRow {
    int level = 0;
    float skill = 0.0f;
    unsigned seed = 0;
    std::string result;  // "won", "lost", or "error" when the run gave no result
    float health = 0.0f;
    double seconds = 0.0;  // of play, from the start to the end screen
    int kills = 0, hits = 0, coins = 0, keys = 0;
};

std::string csvHeader();
std::string csvLine(const PlaytestRow& row);

// Prepares a fresh data folder that starts the bot at `level` (from 1) of the list with a new
// player's progress: the levels before it won, nothing else owned.
bool prepareRunFolder(const std::filesystem::path& folder, const LevelList& list, int level);

// Plays the runs and writes DIR/playtest.csv (DIR/against.csv for the second list), DIR/report.html
// and its win-rate chart as DIR/win-rate.png. `self` is the deckgun executable the children run.
// Exit code: 0, 1 when a run or the report failed, 2 on a bad argument.
int runPlaytest(const PlaytestOptions& options, const std::filesystem::path& self, std::ostream& out,
                std::ostream& err);
int playtestMain(const std::vector<std::string>& args, const std::filesystem::path& self);

// The report script in tools/, next to the source tree this program was built from (or where
// $DECKGUN_TOOLS says).
std::filesystem::path reportScript();
// The command line that runs it, with the python that has its libraries.
std::string reportCommand();
// A text as one word of a shell command line.
std::string shellQuoted(const std::string& text);

}  // namespace app
