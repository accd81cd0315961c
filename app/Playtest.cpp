/*
 * Measures how a level list plays by running the game many times without a window, one child
 * process for each level, skill and seed. Arguments become `PlaytestOptions`, each list file
 * becomes a `LevelList`, and `playList` prepares a folder per run, starts the children and turns
 * their result files into rows. The rows go to CSV files, from which an outside script draws the
 * report. Folders must be ready before the children start, and the CSV written before the script
 * runs. A failed run clears a shared `ok` flag, which becomes the exit code, while the other runs
 * go on.
 */
#include "app/Playtest.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>

#include "game/flow/Level.h"
#include "game/flow/Save.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Json.h"
#include "platform/storage/PreferencesStore.h"

// POSIX leaves this declaration to the program. It is passed to `posix_spawn` so that each child
// gets this process's environment.
extern char** environ;

namespace app {
namespace {

constexpr const char* kResultsFile = "result.jsonl";
constexpr const char* kOutputFile = "output.txt";
constexpr double kFramesPerSecond = 60.0;

// The whole text must be a number: "12x" stops short of the end and fails, and so does an empty
// text.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool parseSkills(const std::string& text, std::vector<float>& skills) {
    skills.clear();
    std::stringstream list(text);
    std::string item;
    // One bad item fails the whole list. "0.5,,1" has an empty item in the middle and is refused.
    while (std::getline(list, item, ',')) {
        float skill = 0.0f;
        if (!parseNumber(item, skill) || skill < 0.0f || skill > 1.0f) return false;
        skills.push_back(skill);
    }
    return !skills.empty();
}

// The skill as the child's command line and the table spell it: the shortest text that reads back.
std::string skillText(float skill) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, skill);
    return ec == std::errc() ? std::string(text, end) : "1";
}

struct Run {
    int level = 0;
    float skill = 0.0f;
    unsigned seed = 0;
    std::filesystem::path folder;
};

// Starts one child, its output in its folder. 0 when it could not be started.
pid_t spawnRun(const Run& run, const std::filesystem::path& self) {
    const std::string output = (run.folder / kOutputFile).string();
    // The child plays a single level; which one follows from the save that `prepareRunFolder` left
    // in its data folder, or from there being none.
    std::vector<std::string> args = {self.string(), "--headless", "--autoplay", "--levels", "1",
                                     "--seed", std::to_string(run.seed), "--skill", skillText(run.skill),
                                     "--ads", "nofill", "--data-dir", run.folder.string(),
                                     "--results", (run.folder / kResultsFile).string()};
    std::vector<char*> argv;
    // `argv` points into the strings of `args`, so `args` must be complete before this loop and
    // stay alive until the spawn returns.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Standard error copies standard output, so this has to come after the file is opened; both
    // then write to the one file.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? 0 : pid;
}

// The run's row from the result line its bot wrote; "error" when there is none.
PlaytestRow readRun(const Run& run) {
    PlaytestRow row;
    row.level = run.level;
    row.skill = run.skill;
    row.seed = run.seed;
    row.result = "error";
    std::ifstream file(run.folder / kResultsFile);
    std::string line;
    if (!std::getline(file, line)) return row;
    const nlohmann::json result = nlohmann::json::parse(line, nullptr, false);
    // A result for another level means the child did not play what was asked. A missing level
    // reads as 0, which matches no run, as levels start at 1.
    if (!result.is_object() || result.value("level", 0) != run.level) return row;
    row.result = result.value("won", false) ? "won" : "lost";
    row.health = result.value("health", 0.0f);
    // 5400 frames give 90 seconds: game time at the fixed rate, however fast the child really ran.
    row.seconds = static_cast<double>(result.value("frames", 0LL)) / kFramesPerSecond;
    row.kills = result.value("kills", 0);
    row.hits = result.value("hits", 0);
    row.coins = result.value("coins", 0);
    row.keys = result.value("keys", 0);
    return row;
}

// Plays the runs, at most `jobs` at a time, a progress line on `err` as they end.
bool playRuns(const std::vector<Run>& runs, const std::filesystem::path& self, int jobs, std::ostream& err) {
    std::map<pid_t, size_t> running;
    size_t next = 0, done = 0;
    bool allStarted = true;
    while (done < runs.size()) {
        // `jobs` must be at least 1: with 0 nothing would start and the outer loop would never
        // end.
        while (next < runs.size() && static_cast<int>(running.size()) < jobs) {
            const pid_t pid = spawnRun(runs[next], self);
            if (pid == 0) {
                err << "playtest: cannot start " << self.string() << '\n';
                allStarted = false;
                // A run that cannot start counts as done, since no child will ever end for it;
                // `readRun` later reports it as an error.
                ++done;
            } else {
                running[pid] = next;
            }
            ++next;
        }
        // All the starts in this batch failed, so there is no child to wait for.
        if (running.empty()) continue;
        int status = 0;
        // Blocks until any child ends. Its exit status is not used: a run is judged by the result
        // line it leaves.
        const pid_t ended = waitpid(-1, &status, 0);
        if (ended < 0) break;
        if (running.erase(ended) == 0) continue;
        ++done;
        // 45 runs that all start bring a line at 20, 40 and 45.
        if (done % 20 == 0 || done == runs.size()) err << "playtest: " << done << " of " << runs.size() << " runs\n";
    }
    return allStarted;
}

std::vector<PlaytestRow> playList(const PlaytestOptions& options, const LevelList& list,
                                  const std::filesystem::path& runsFolder, const std::filesystem::path& self,
                                  std::ostream& err, bool& ok) {
    const int levels = options.levels ? std::min(*options.levels, list.levels) : list.levels;
    std::vector<Run> runs;
    for (int level = 1; level <= levels; ++level) {
        for (float skill : options.skills) {
            for (int seed = 1; seed <= options.seeds; ++seed) {
                Run run{level, skill, static_cast<unsigned>(seed), {}};
                run.folder = runsFolder / ("level" + std::to_string(level) + "-skill" + skillText(skill) + "-seed" +
                                           std::to_string(seed));
                // All folders of a list are prepared before its first child starts, so a failure
                // here leaves nothing running.
                if (!prepareRunFolder(run.folder, list, level)) {
                    err << "playtest: cannot prepare " << run.folder.string() << '\n';
                    ok = false;
                    return {};
                }
                runs.push_back(run);
            }
        }
    }
    // `hardware_concurrency` may return 0 when the count is not known, so at least one job is
    // kept.
    const int jobs = options.jobs > 0 ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // `playRuns` stands first so that it runs even when `ok` is already false from an earlier
    // list.
    ok = playRuns(runs, self, jobs, err) && ok;
    std::vector<PlaytestRow> rows;
    for (const Run& run : runs) {
        rows.push_back(readRun(run));
        if (rows.back().result == "error") {
            err << "playtest: no result from " << run.folder.string() << " (see " << kOutputFile << " there)\n";
            ok = false;
        }
    }
    return rows;
}

bool writeCsv(const std::filesystem::path& file, const std::vector<PlaytestRow>& rows) {
    std::ofstream csv(file, std::ios::trunc);
    csv << csvHeader() << '\n';
    for (const PlaytestRow& row : rows) csv << csvLine(row) << '\n';
    return static_cast<bool>(csv);
}

}  // namespace

std::string shellQuoted(const std::string& text) {
    // Inside single quotes the shell takes everything literally except the quote itself, which is
    // closed, escaped and reopened: it's becomes 'it'\''s'.
    std::string out = "'";
    for (char c : text) {
        if (c == '\'') {
            out += "'\\''";
        } else {
            out += c;
        }
    }
    return out + "'";
}

std::variant<PlaytestOptions, PlaytestError> parsePlaytestArgs(const std::vector<std::string>& args) {
    PlaytestOptions o;
    bool haveFile = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag.rfind("--", 0) != 0) {
            if (haveFile) return PlaytestError{"deckgun playtest: one level list only, not also '" + flag + "'"};
            o.levelFile = flag;
            haveFile = true;
            continue;
        }
        // Every flag takes a value, so the next argument is consumed whatever it looks like: in
        // `--seeds --jobs` the text "--jobs" is the value and fails as a number.
        if (i + 1 >= args.size()) return PlaytestError{"deckgun playtest: " + flag + " needs a value"};
        const std::string& value = args[++i];
        bool good = true;
        if (flag == "--seeds") {
            good = parseNumber(value, o.seeds) && o.seeds > 0;
        } else if (flag == "--skills") {
            good = parseSkills(value, o.skills);
        } else if (flag == "--levels") {
            int n = 0;
            // The comma expression stores `n` only after both tests pass; without this flag
            // `levels` stays unset, which plays the whole list.
            good = parseNumber(value, n) && n > 0 && (o.levels = n, true);
        } else if (flag == "--jobs") {
            good = parseNumber(value, o.jobs) && o.jobs > 0;
        } else if (flag == "--out") {
            o.out = value;
            good = !value.empty();
        } else if (flag == "--against") {
            o.againstFile = value;
            good = !value.empty();
        } else {
            return PlaytestError{"deckgun playtest: unknown argument '" + flag + "' (see deckgun --help)"};
        }
        if (!good) return PlaytestError{"deckgun playtest: bad value '" + value + "' for " + flag};
    }
    if (!haveFile) return PlaytestError{"deckgun playtest: which level list? (deckgun playtest FILE ...)"};
    return o;
}

std::variant<LevelList, PlaytestError> readLevelList(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return PlaytestError{"deckgun playtest: cannot read " + file.string()};
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (!document.is_object() || !document.contains("level")) {
        return PlaytestError{"deckgun playtest: " + file.string() + " is neither remote settings nor a level list"};
    }
    // Two shapes are accepted. Under "level" there is either the list as text, which is parsed
    // here, or an array, which is wrapped again so that both cases end as {"level": [...]}.
    nlohmann::ordered_json list = document["level"];
    if (list.is_string()) {
        list = nlohmann::ordered_json::parse(list.get<std::string>(), nullptr, false);
    } else {
        // A bare list: the whole file is what the game reads under "level".
        list = nlohmann::ordered_json{{"level", list}};
    }
    if (!list.is_object() || !list.contains("level") || !list["level"].is_array() || list["level"].empty()) {
        return PlaytestError{"deckgun playtest: " + file.string() + " holds no list of levels under \"level\""};
    }
    LevelList result;
    result.levels = static_cast<int>(list["level"].size());
    result.remoteSettings = document;
    // The list goes back as text whichever shape it came in, and the other settings of the file
    // are kept.
    result.remoteSettings["level"] = list.dump();
    return result;
}

std::string csvHeader() { return "level,skill,seed,result,health,seconds,kills,hits,coins,keys"; }

// Fields follow the order of `csvHeader`. Level 3 at skill 0.5, seed 2, won with 80 health after
// 5400 frames starts "3,0.5,2,won,80,90.00".
std::string csvLine(const PlaytestRow& row) {
    char line[200];
    std::snprintf(line, sizeof line, "%d,%s,%u,%s,%.0f,%.2f,%d,%d,%d,%d", row.level, skillText(row.skill).c_str(),
                  row.seed, row.result.c_str(), static_cast<double>(row.health), row.seconds, row.kills, row.hits,
                  row.coins, row.keys);
    return line;
}

bool prepareRunFolder(const std::filesystem::path& folder, const LevelList& list, int level) {
    std::error_code ec;
    // Results of an earlier playtest must go first: `create_directories` returns false for a
    // folder that already exists, so a leftover one fails the preparation.
    std::filesystem::remove_all(folder, ec);
    if (!std::filesystem::create_directories(folder, ec)) return false;
    {
        std::ofstream remote(folder / "remote-config.json");
        remote << list.remoteSettings.dump(2) << '\n';
        if (!remote) return false;
    }
    if (level <= 1) return true;
    Save save;
    // Level 3 needs levels 1 and 2 won: `levelCount` 2 and completed entries with ids 0 and 1, as
    // saved ids count from 0.
    save.levelCount = level - 1;
    for (int id = 0; id < level - 1; ++id) {
        SavedLevel won;
        won.levelId = id;
        won.completed = true;
        save.levels.push_back(won);
    }
    eng::PreferencesStore prefs{eng::DataFolder(folder)};
    prefs.setString("save", eng::Json::write(save));
    return prefs.commit();
}

std::string reportCommand() {
    // Debian's own python3, where matplotlib is installed, ahead of any other on the PATH.
    std::error_code ec;
    const std::string python = std::filesystem::exists("/usr/bin/python3", ec) ? "/usr/bin/python3" : "python3";
    return python + " " + shellQuoted(reportScript().string());
}

std::filesystem::path reportScript() {
    if (const char* tools = std::getenv("DECKGUN_TOOLS"); tools && *tools) {
        return std::filesystem::path(tools) / "deckgun_report.py";
    }
    return std::filesystem::path(DECKGUN_SOURCE_DIR) / "tools" / "deckgun_report.py";
}

int runPlaytest(const PlaytestOptions& options, const std::filesystem::path& self, std::ostream& out,
                std::ostream& err) {
    // Both lists are read before anything is played, so a bad second file costs no runs and
    // returns 2, the code for bad input.
    auto first = readLevelList(options.levelFile);
    if (auto* error = std::get_if<PlaytestError>(&first)) {
        err << error->message << '\n';
        return 2;
    }
    std::optional<LevelList> against;
    if (!options.againstFile.empty()) {
        auto second = readLevelList(options.againstFile);
        if (auto* error = std::get_if<PlaytestError>(&second)) {
            err << error->message << '\n';
            return 2;
        }
        against = std::get<LevelList>(second);
    }
    std::error_code ec;
    std::filesystem::create_directories(options.out, ec);
    if (!std::filesystem::is_directory(options.out)) {
        err << "deckgun playtest: cannot make the folder " << options.out.string() << '\n';
        return 1;
    }

    bool ok = true;
    const std::filesystem::path csv = options.out / "playtest.csv";
    // `playList` may clear `ok` itself; even then its rows are written and the report is drawn
    // from them.
    if (!writeCsv(csv, playList(options, std::get<LevelList>(first), options.out / "runs", self, err, ok))) ok = false;
    std::string command = reportCommand() + " playtest --csv " +
                          shellQuoted(csv.string()) + " --label " + shellQuoted(options.levelFile.filename().string());
    if (against) {
        const std::filesystem::path other = options.out / "against.csv";
        if (!writeCsv(other, playList(options, *against, options.out / "runs-against", self, err, ok))) ok = false;
        command += " --against " + shellQuoted(other.string()) + " --against-label " +
                   shellQuoted(options.againstFile.filename().string());
    }
    const std::filesystem::path html = options.out / "report.html";
    const std::filesystem::path picture = options.out / "win-rate.png";
    command += " --png " + shellQuoted(picture.string()) + " --out " + shellQuoted(html.string());
    if (std::system(command.c_str()) != 0) {
        err << "deckgun playtest: the report could not be drawn (" << command << ")\n";
        ok = false;
    }
    out << "playtest: " << csv.string() << ", " << html.string() << ", " << picture.string() << '\n';
    return ok ? 0 : 1;
}

int playtestMain(const std::vector<std::string>& args, const std::filesystem::path& self) {
    auto parsed = parsePlaytestArgs(args);
    if (auto* error = std::get_if<PlaytestError>(&parsed)) {
        std::cerr << error->message << '\n';
        return 2;
    }
    return runPlaytest(std::get<PlaytestOptions>(parsed), self, std::cout, std::cerr);
}

}  // namespace app
