// app/PlayerReport: `deckgun report DIR`: a player's funnel from the analytics log of a data folder.
// Owns nothing; reads DIR/analytics.jsonl (and the save, for the coins held), prints a table and
// writes DIR/report.html (or --out DIR's) with the charts the playtest report draws.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace app {

struct Funnel {
    struct Level {
        int started = 0, won = 0, lost = 0, secondChances = 0, interstitials = 0;
    };
    std::map<int, Level> levels;             // by the level shown to the player, from 1
    std::map<std::string, int> rewarded;      // rewarded videos watched, by what they paid for
    int interstitials = 0;
    int coinsHeld = 0;                        // in the save, when there is one
    bool saveFound = false;
    int unreadLines = 0;                      // lines of the log that are not events
};

// The funnel of one analytics log's lines.
Funnel readFunnel(std::istream& analytics);

// The table the terminal shows.
std::string funnelTable(const Funnel& funnel);

int reportMain(const std::vector<std::string>& args);

}  // namespace app
