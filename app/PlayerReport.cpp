/*
 * Counts level starts, wins, losses and adverts in a log of JSON lines and shows them as a table,
 * two CSV files and an HTML report. `reportMain` drives it: `readFunnel` does the counting in one
 * pass, the coins held are added from the save when it can be read, and `funnelTable` formats the
 * result. The table is printed before the chart script runs, so it is there even when the charts
 * fail. The CSV files are that script's input and stay beside the report.
 */
#include "app/PlayerReport.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/Playtest.h"
#include "game/flow/Save.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Json.h"
#include "platform/storage/PreferencesStore.h"

namespace app {
namespace {

// What each rewarded video's event says it paid for.
const std::map<std::string, std::string>& rewardedPurposes() {
    // Keyed by event name. The purposes on the right become the keys of `Funnel::rewarded`, so
    // they show up in the table and in rewarded.csv.
    static const std::map<std::string, std::string> purposes = {
        {"Show_Rw3x", "claim x3"},     {"Second_Rw", "second chance"}, {"SpecialBox_Rw", "unlock offer"},
        {"Gun_Rw", "shop coins"},      {"Key_Rw", "chest keys"},       {"Bonus_Rw", "bonus"},
    };
    return purposes;
}

}  // namespace

Funnel readFunnel(std::istream& analytics) {
    Funnel funnel;
    std::string line;
    while (std::getline(analytics, line)) {
        if (line.empty()) continue;
        // With exceptions off, a broken line parses to a discarded value, which is no object, so
        // it is counted as unread instead of ending the report.
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (!event.is_object() || !event.contains("name") || !event["name"].is_string()) {
            ++funnel.unreadLines;
            continue;
        }
        // Events of other channels are well formed, so they are passed over without counting as
        // unread.
        if (event.value("channel", "") != "analytics") continue;
        const std::string name = event["name"];
        // The log counts levels from 0; the player sees them from 1.
        const int level = event.contains("level") && event["level"].is_number_integer() ? event["level"].get<int>() + 1 : 0;
        if (name == "LevelStarted") {
            ++funnel.levels[level].started;
        } else if (name == "LevelCompleted") {
            ++funnel.levels[level].won;
        } else if (name == "LevelFailed") {
            ++funnel.levels[level].lost;
        } else if (name == "Show_Inter") {
            ++funnel.interstitials;
            // The total and the level's own count go up together, which lets `funnelTable` print
            // the total without adding up the rows.
            ++funnel.levels[level].interstitials;
        } else if (auto purpose = rewardedPurposes().find(name); purpose != rewardedPurposes().end()) {
            ++funnel.rewarded[purpose->second];
            // A second chance is both a rewarded video and a mark on its level, so it is counted
            // in both places.
            if (name == "Second_Rw") ++funnel.levels[level].secondChances;
        }
    }
    return funnel;
}

std::string funnelTable(const Funnel& funnel) {
    std::ostringstream out;
    char line[160];
    // The column widths here are repeated in the two row formats below; change all three together
    // to keep the columns aligned.
    std::snprintf(line, sizeof line, "%6s  %8s  %5s  %5s  %14s  %13s\n", "level", "started", "won", "lost",
                  "second chances", "interstitials");
    out << line;
    Funnel::Level total;
    for (const auto& [level, row] : funnel.levels) {
        std::snprintf(line, sizeof line, "%6d  %8d  %5d  %5d  %14d  %13d\n", level, row.started, row.won, row.lost,
                      row.secondChances, row.interstitials);
        out << line;
        total.started += row.started;
        total.won += row.won;
        total.lost += row.lost;
        total.secondChances += row.secondChances;
    }
    std::snprintf(line, sizeof line, "%6s  %8d  %5d  %5d  %14d  %13d\n", "all", total.started, total.won, total.lost,
                  total.secondChances, funnel.interstitials);
    out << line;
    out << "rewarded videos:";
    if (funnel.rewarded.empty()) out << " none";
    for (const auto& [purpose, count] : funnel.rewarded) out << "  " << purpose << " " << count;
    out << "\ninterstitials: " << funnel.interstitials << '\n';
    // The analytics log has no coin events: what the save holds is what is known.
    if (funnel.saveFound) out << "coins held now: " << funnel.coinsHeld << " (coins earned and spent are not logged)\n";
    return out.str();
}

int reportMain(const std::vector<std::string>& args) {
    std::filesystem::path folder;
    std::filesystem::path outFolder;
    for (size_t i = 0; i < args.size(); ++i) {
        // A trailing `--out` with no value fails this test and is reported by the next branch as
        // an unknown argument.
        if (args[i] == "--out" && i + 1 < args.size()) {
            outFolder = args[++i];
        } else if (args[i].rfind("--", 0) == 0 || !folder.empty()) {
            std::cerr << "deckgun report: unknown argument '" << args[i] << "' (deckgun report DIR [--out DIR])\n";
            return 2;
        } else {
            folder = args[i];
        }
    }
    if (folder.empty()) {
        std::cerr << "deckgun report: which data folder? (deckgun report DIR [--out DIR])\n";
        return 2;
    }
    std::ifstream analytics(folder / "analytics.jsonl");
    if (!analytics) {
        std::cerr << "deckgun report: no analytics.jsonl in " << folder.string() << '\n';
        return 2;
    }
    Funnel funnel = readFunnel(analytics);
    if (std::filesystem::exists(folder / eng::PreferencesStore::fileName)) {
        eng::PreferencesStore prefs{eng::DataFolder(folder)};
        Save save;
        // The save is optional: with no key or unreadable text `saveFound` stays false and the
        // coin line is left out of the table.
        if (prefs.hasKey("save") && eng::Json::read(prefs.getString("save"), save)) {
            funnel.saveFound = true;
            funnel.coinsHeld = save.currentMoney;
        }
    }
    std::cout << funnelTable(funnel);
    if (funnel.unreadLines > 0) std::cout << funnel.unreadLines << " lines of the log are not events and were skipped\n";

    if (outFolder.empty()) outFolder = folder;
    std::error_code ec;
    std::filesystem::create_directories(outFolder, ec);
    const std::filesystem::path csv = outFolder / "funnel.csv";
    const std::filesystem::path rewarded = outFolder / "rewarded.csv";
    {
        // Both streams close at the end of this block, so the files are closed before the script
        // opens them.
        std::ofstream table(csv);
        table << "level,started,won,lost,second_chances\n";
        for (const auto& [level, row] : funnel.levels) {
            table << level << ',' << row.started << ',' << row.won << ',' << row.lost << ',' << row.secondChances << '\n';
        }
        std::ofstream ads(rewarded);
        ads << "purpose,count\n";
        for (const auto& [purpose, count] : funnel.rewarded) ads << purpose << ',' << count << '\n';
        ads << "interstitial," << funnel.interstitials << '\n';
    }
    const std::filesystem::path html = outFolder / "report.html";
    // The shell takes the command as one string, so paths and the title are quoted to survive
    // spaces and apostrophes.
    const std::string command = reportCommand() + " funnel --csv " +
                                shellQuoted(csv.string()) + " --rewarded " + shellQuoted(rewarded.string()) +
                                " --title " + shellQuoted("Player report: " + folder.string()) + " --out " +
                                shellQuoted(html.string());
    if (std::system(command.c_str()) != 0) {
        std::cerr << "deckgun report: the charts could not be drawn (" << command << ")\n";
        return 1;
    }
    std::cout << "report: " << html.string() << '\n';
    return 0;
}

}  // namespace app
