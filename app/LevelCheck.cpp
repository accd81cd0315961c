/*
 * Reads a level list from disk, puts it through the game's own catalogue and reports what came
 * out, as text and as an exit code. `levelsMain` takes the arguments and makes sure an engine is
 * running, `checkLevelFile` fills a `LevelCheck`, and `printLevelCheck` and `exitCode` both work
 * from that one result. The engine has to exist until the printing is done, because enemy
 * templates are compared there. A refused list is still a finished check; an error text comes back
 * just for a file that cannot be read.
 */
#include "app/LevelCheck.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "content/ValueLimitsTuning.h"
#include "content/levels/DefaultLevels.h"
#include "content/levels/EnemyTable.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/Json.h"

namespace app {
namespace {

// The kind as the name table spells it: the first name of its template.
std::string kindName(const eng::Template& plane) {
    // Names and planes are matched by index, and the loop stops at the shorter of the two. A
    // template under several names gets the first; one that is not in the table falls back to its
    // own name, or "(none)" when null.
    const content::EnemyTable& table = content::enemyTable();
    for (size_t k = 0; k < table.planes.size() && k < table.names.size(); ++k) {
        if (table.planes[k] == plane) return table.names[k];
    }
    return plane ? plane.name() : "(none)";
}

std::string plural(size_t count, const char* one) { return std::to_string(count) + " " + one + (count == 1 ? "" : "s"); }

std::string verdict(const LevelCheck& check) {
    const size_t levels = check.choice.levels.size();
    // Tested first: without a given list the built-in one went through the catalogue in its place
    // and could otherwise read as played as written.
    if (!check.listGiven) return "no level list in it: the game plays its built-in " + plural(levels, "level");
    if (check.choice.remoteRefused) {
        if (check.choice.builtInRefused) return "refused, and the built-in list is too: the game has no level to play";
        return "refused: the game plays its built-in " + plural(levels, "level") + " instead";
    }
    // Two notes from the catalogue and one unknown name make "3 repairs".
    const size_t repairs = check.choice.used.notes().size() + check.unknownNames.size();
    if (repairs == 0) return "the game plays it as written: " + plural(levels, "level");
    return "the game plays " + plural(levels, "level") + " after " + plural(repairs, "repair");
}

}  // namespace

int LevelCheck::exitCode() const {
    // Has to agree with `verdict`: 0 goes with its "as written" sentence and 1 with each of the
    // others.
    const bool asWritten = listGiven && !choice.remoteRefused && choice.used.notes().empty() && unknownNames.empty();
    return asWritten ? 0 : 1;
}

std::variant<LevelCheck, std::string> checkLevelFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::error_code ec;
    // On Linux opening a directory can succeed, with just the reading failing, so directories get
    // a test of their own.
    if (!in || std::filesystem::is_directory(file, ec)) return "cannot read " + file.string();
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();

    const content::EnemyTable& table = content::enemyTable();
    const std::string builtIn = LevelCatalogue::document(content::defaultLevels());
    LevelCheck check;
    check.reading = "the level list itself";
    std::string listText = text;
    eng::JsonValue settings;
    // When the key holds something other than a string, or the text is not a JSON object,
    // `listText` stays the whole file, so a bare list reaches the catalogue unchanged.
    if (eng::Json::parse(text, settings) && settings.is_object()) {
        auto found = settings.find(LevelCatalogue::remoteKey);
        if (found == settings.end()) {
            // Remote settings that leave the list out: the game reads its built-in list as the default.
            check.reading = "remote settings without \"level\"";
            check.listGiven = false;
            listText = builtIn;
        } else if (found->is_string()) {
            check.reading = "remote settings, the list as text under \"level\"";
            listText = found->get<std::string>();
        }
    }
    check.choice = LevelCatalogue::choose(listText, builtIn, table.names, table.planes,
                                          content::tuning::valueLimits().mostOfOneKind);
    check.unknownNames = check.choice.used.unknownNames(check.choice.document, table.names);
    return check;
}

void printLevelCheck(const LevelCheck& check, std::ostream& out) {
    const LevelCatalogue::Choice& choice = check.choice;
    out << "reading: " << check.reading << '\n';
    if (choice.remoteRefused) out << "the list cannot be used: " << *choice.remoteRefused << '\n';
    if (choice.builtInRefused) out << "the built-in list cannot be used either: " << *choice.builtInRefused << '\n';
    if (!check.listGiven || choice.remoteRefused) out << "the catalogue holds the built-in list:\n";
    for (const auto& level : choice.levels) {
        out << "level " << level->levelId << ": " << levelTypeName(level->levelType);
        const std::vector<DestroyAmount>& kills = *level->requiredKills;
        if (kills.empty()) out << ", no enemies (won a second after the start)";
        for (size_t k = 0; k < kills.size(); ++k) {
            // The first kind follows the mission after a comma and later ones are joined by a
            // plus, as in ", 3 a + 2 b".
            out << (k == 0 ? ", " : " + ") << kills[k].amount << ' ' << kindName(kills[k].targetPlane.source);
        }
        out << '\n';
        // The game's own repairs of the level, then the names it does not know.
        for (const auto* notes : {&choice.used.notes(), &check.unknownNames}) {
            for (const LevelCatalogue::Note& note : *notes) {
                if (note.level == level->levelId) out << "  " << choice.used.line(note) << '\n';
            }
        }
    }
    out << "verdict: " << verdict(check) << '\n';
}

int levelsMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && args[0] == "built-in") {
        out << LevelCatalogue::document(content::defaultLevels()) << '\n';
        return 0;
    }
    if (args.size() != 2 || args[0] != "check") {
        err << "usage: deckgun levels check FILE (remote settings with \"level\", or a level list)\n"
               "       deckgun levels built-in (the built-in list, as the remote setting would carry it)\n";
        return 2;
    }
    // The enemy templates are built to tell their kinds apart; nothing is played or shown.
    std::optional<eng::Engine> engine;
    // An engine already running is used as it is. One made here lives until the return, and being
    // declared before `checked` it is destroyed after it.
    if (!eng::Engine::running()) {
        eng::Log::setEcho(eng::LogEcho::Errors);
        engine.emplace(eng::Engine::Options{.headless = true});
    }
    auto checked = checkLevelFile(args[1]);
    if (auto* error = std::get_if<std::string>(&checked)) {
        err << "deckgun levels check: " << *error << '\n';
        return 2;
    }
    const LevelCheck& check = std::get<LevelCheck>(checked);
    printLevelCheck(check, out);
    return check.exitCode();
}

}  // namespace app
