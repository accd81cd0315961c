// app/LevelCheck: `deckgun levels check FILE`: what the game will make of a level list, before it ships.
// Owns nothing past one check: the file is read as the game is handed it, and the game's own catalogue
// reads, repairs and builds it (LevelCatalogue::choose), with the built-in list behind it as in play.
// Runs once, on the main thread, with an engine current (the enemy templates tell the kinds apart).
// The list's levels, notes and verdict are printed; choosing a level to play stays with the game.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

#include "game/flow/LevelCatalogue.h"

namespace app {

struct LevelCheck {
    std::string reading;       // what the file was taken for
    bool listGiven = true;     // false: remote settings with no "level" in them
    LevelCatalogue::Choice choice;
    std::vector<LevelCatalogue::Note> unknownNames;  // of the list played

    // 0 when the game plays the list as written, 1 when it repairs, replaces or refuses any of it.
    int exitCode() const;
};

// FILE is remote settings with the list as text under "level", or the list itself (whatever else it
// holds, even text that is not JSON, is what the game would read under "level"). An error text when
// the file cannot be read.
std::variant<LevelCheck, std::string> checkLevelFile(const std::filesystem::path& file);

// Level by level: the mission and each kind with its count, the notes of that level under it, then
// a one-line verdict.
void printLevelCheck(const LevelCheck& check, std::ostream& out);

// The arguments after `levels`: `check FILE`, exit code as LevelCheck's; `built-in`, which prints the
// built-in list as a file to check or playtest. 2 on a bad argument.
int levelsMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
