/*
 * Puts level lists of many kinds through the level checker and through a booted game, and fails
 * when the two disagree on the levels, the kill counts or the notes logged. The text of a list
 * goes into a file for the checker and into the remote settings for the game, so both start from
 * the same characters. Later tests read what the checker prints, the exit codes of its command
 * line, and the built-in list fed back through it. The helpers that write, check and boot sit in
 * the fixture. A game must be booted anew for each list, since the list is in place before the
 * boot.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/LevelCheck.h"
#include "content/levels/DefaultLevels.h"
#include "tests/game/flow/GameSceneFixture.h"

namespace {

namespace fs = std::filesystem;

// One list with the outcome expected of it. The same row is used for the bare list, for the list
// inside remote settings and for the booted game, so its numbers must hold for all of them.
struct ListCase {
    const char* name;
    const char* list;  // the text under "level"
    // 0 when the list is played as written, 1 when it was repaired or refused. The code does not
    // tell those two apart; remoteRefused does.
    int exitCode;
    // Names the checker does not know, counted apart from other repairs: "repeated kinds" has 0
    // here and still exits with 1.
    int unknownNames;
};

// The rows sit close to the borders between outcomes. An amount of 2.0 is whole and passes, 2.5 is
// not; an empty "enemies" array passes, a missing one does not. "unknown names" lists three names
// and expects two unknown, so "bomber" is accepted in spite of its small letter.
const ListCase kLists[] = {
    {"valid", R"({"level":[{"enemies":[{"type":"Plane","amount":3}]},{"enemies":[{"type":"Bomber","amount":2},{"type":"AirShip","amount":1}]}]})", 0, 0},
    {"a whole number with a point", R"({"level":[{"enemies":[{"type":"Boat","amount":2.0}]}]})", 0, 0},
    {"repeated kinds", R"({"level":[{"enemies":[{"type":"Plane","amount":3},{"type":"Bomber","amount":1},{"type":"TurnBackPlane","amount":2},{"type":"Bomber","amount":4}]}]})", 1, 0},
    {"unknown names", R"({"level":[{"enemies":[{"type":"Helicopter","amount":1},{"type":"Zeppelin","amount":2},{"type":"bomber","amount":1}]}]})", 1, 2},
    {"decimal amounts", R"({"level":[{"enemies":[{"type":"Plane","amount":2.5},{"type":"Tower","amount":1}]}]})", 1, 0},
    {"negative and huge amounts", R"({"level":[{"enemies":[{"type":"Plane","amount":-3},{"type":"Kamikaze","amount":1e300}]}]})", 1, 0},
    {"an amount in quotes", R"({"level":[{"enemies":[{"type":"Parachute","amount":"3"}]}]})", 1, 0},
    {"empty items", R"({"level":[{"enemies":[]},{"enemies":[{"type":"Plane","amount":1}]}]})", 0, 0},
    {"an item without enemies", R"({"level":[{"enemies":[]},{}]})", 1, 0},
    {"an empty list", R"({"level":[]})", 1, 0},
    {"broken JSON", R"({"level":[{"enemies":[{"type":"Plane","amount":3})", 1, 0},
    {"not a list at all", R"("forty levels")", 1, 0},
};

// Adds to the game fixture what these tests share: a file with given text, the checker's result
// for it, and a game started with a given list.
class LevelCheckTest : public test::GameSceneFixture {
protected:
    fs::path file(const std::string& name, const std::string& text) {
        const fs::path path = folder / name;
        eng::test::TempFolder::writeBytes(path, text);
        return path;
    }

    // For files that must be readable. The EXPECT only records a failure; if the result holds the
    // error instead, std::get throws and ends the test there, so no caller works on a half-made
    // check.
    app::LevelCheck check(const fs::path& path) {
        auto checked = app::checkLevelFile(path);
        EXPECT_TRUE(std::holds_alternative<app::LevelCheck>(checked));
        return std::get<app::LevelCheck>(std::move(checked));
    }

    // The game as it starts with this list as its remote setting "level".
    void bootWith(const std::string& list) {
        // The old engine goes first: assigning the new one straight away would build it while the
        // old one still lives. The setting comes before the boot because the boot is what reads
        // it.
        engine.reset();
        remote({{"level", list}});
        engine = std::make_unique<eng::Engine>();
        content::registerScenes(*engine);
        bootGame();
    }
};

// Compares two catalogues level by level and entry by entry, in order, so the same kills in
// another order count as a difference.
void expectSameLevels(const std::vector<std::shared_ptr<Level>>& checked, const std::vector<std::shared_ptr<Level>>& played) {
    // The size checks guard the indexing below. A failed ASSERT leaves this helper only; the
    // calling test carries on with its next check.
    ASSERT_EQ(checked.size(), played.size());
    for (size_t i = 0; i < played.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i));
        EXPECT_EQ(checked[i]->levelId, played[i]->levelId);
        EXPECT_EQ(checked[i]->levelType, played[i]->levelType);
        const std::vector<DestroyAmount>& a = *checked[i]->requiredKills;
        const std::vector<DestroyAmount>& b = *played[i]->requiredKills;
        ASSERT_EQ(a.size(), b.size());
        for (size_t k = 0; k < a.size(); ++k) {
            EXPECT_TRUE(a[k].targetPlane.source == b[k].targetPlane.source) << "entry " << k;
            EXPECT_EQ(a[k].amount, b[k].amount) << "entry " << k;
        }
    }
}

// Whatever a list holds, the checker's catalogue is the one the game plays, and every note it shows is
// a line of the game's own log; it reads a list the same as remote settings or on its own.
TEST_F(LevelCheckTest, TheCheckerHoldsWhatTheGameHoldsForEveryKindOfList) {
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(c.name);
        const app::LevelCheck bare = check(file("bare.json", c.list));
        // Here the list is a string inside the settings, not a nested object, so dumping it
        // escapes its quotes and the checker has to parse twice. The second key makes the file
        // look like real settings with more than a list in them.
        eng::JsonValue settings = {{"level", c.list}, {"isToony", false}};
        const app::LevelCheck asSettings = check(file("remote.json", eng::Json::dump(settings)));
        EXPECT_EQ(bare.exitCode(), c.exitCode);
        EXPECT_EQ(asSettings.exitCode(), c.exitCode);
        EXPECT_EQ(static_cast<int>(bare.unknownNames.size()), c.unknownNames);
        expectSameLevels(bare.choice.levels, asSettings.choice.levels);

        // Opened before the boot, since the notes are logged while the game loads its levels. A
        // new capture for each case keeps one list's lines out of the next one's count.
        eng::LogCapture capture;
        bootWith(c.list);
        expectSameLevels(bare.choice.levels, LoadManager::instance->levels);
        // Ties the two sides both ways: the game reports its default list exactly when the checker
        // reports a refusal. For a refused list the comparison above is then between two copies of
        // the built-in levels.
        EXPECT_EQ(capture.contains("====== !!!!!!!! STARTED WITH DEFAULT JSON !!!!!!!!! ======"),
                  bare.choice.remoteRefused.has_value());
        if (bare.choice.remoteRefused) {
            EXPECT_TRUE(capture.containsError("levels: the remote level list cannot be used (" + *bare.choice.remoteRefused + ")"));
        }
        // Equal counts show that the game logged no note the checker lacks; the loop after it
        // shows that each of the checker's notes is in the log. Neither check is enough alone.
        size_t gameNotes = 0;
        for (const eng::LogLine& line : capture.lines()) {
            // rfind with position 0 can match only at the start, so this is a prefix test. The
            // refusal line begins "levels: the remote" and is therefore not counted as a note.
            if (line.level == eng::LogLevel::Error && line.text.rfind("levels: remote list", 0) == 0) ++gameNotes;
        }
        EXPECT_EQ(gameNotes, bare.choice.used.notes().size());
        for (const LevelCatalogue::Note& note : bare.choice.used.notes()) {
            EXPECT_TRUE(capture.containsError(bare.choice.used.line(note))) << bare.choice.used.line(note);
        }
    }
}

TEST_F(LevelCheckTest, PrintsEachLevelWithItsNotesAndAVerdict) {
    struct PrintCase {
        const char* name;
        std::string text;
        std::vector<std::string> lines;  // each printed, in this order
    };
    // In the first case "Bomer" is taken as "Plane" and "TurnBackPlane" counts as the same kind,
    // so 3 + 1 = 4 and 4 + 2 = 6 Plane. That makes three repairs: two merges and one unknown name.
    // Level 0 with no enemies adds none.
    const PrintCase cases[] = {
        {"repairs under their level",
         R"({"level":[{"enemies":[]},{"enemies":[{"type":"Plane","amount":3},{"type":"Bomer","amount":1},{"type":"TurnBackPlane","amount":2}]}]})",
         {"reading: the level list itself",
          "level 0: Survive, no enemies (won a second after the start)",
          "level 1: Survive, 6 Plane",
          "  levels: remote list, level 1, enemy 1 (\"Bomer\"): the same kind as enemy 0 (\"Plane\"), added to it: 4 in all",
          "  levels: remote list, level 1, enemy 2 (\"TurnBackPlane\"): the same kind as enemy 0 (\"Plane\"), added to it: 6 in all",
          "  levels: remote list, level 1, enemy 1 (\"Bomer\"): no enemy of that name, taken as \"Plane\"",
          "verdict: the game plays 2 levels after 3 repairs"}},
        {"as written",
         eng::Json::dump(eng::JsonValue{{"level", R"({"level":[{"enemies":[{"type":"Bomber","amount":2},{"type":"Boat","amount":1}]}]})"}}),
         {"reading: remote settings, the list as text under \"level\"", "level 0: Survive, 2 Bomber + 1 Boat",
          "verdict: the game plays it as written: 1 level"}},
        {"refused", R"({"level":[{"foes":[]}]})",
         {"the list cannot be used: level 0 has no \"enemies\" array", "the catalogue holds the built-in list:",
          "level 39: Survive", "verdict: refused: the game plays its built-in " +
                                   std::to_string(content::defaultLevels().size()) + " levels instead"}},
        {"remote settings without a list", R"({"isToony":true})",
         {"reading: remote settings without \"level\"", "the catalogue holds the built-in list:",
          "verdict: no level list in it: the game plays its built-in"}},
    };
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream out;
        app::printLevelCheck(check(file("list.json", c.text)), out);
        const std::string text = out.str();
        // The search for each line starts where the last match ended, so lines that are present
        // but in the wrong order fail. Other output may stand between them.
        size_t at = 0;
        for (const std::string& line : c.lines) {
            const size_t found = text.find(line, at);
            ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << line << "\nin:\n" << text;
            at = found + line.size();
        }
    }
}

TEST_F(LevelCheckTest, ABadArgumentExitsWithTwo) {
    const std::string good = file("good.json", R"({"level":[{"enemies":[]}]})").string();
    // In order: nothing at all, no file, an unknown command, one file too many, a file that does
    // not exist, and a folder in place of a file.
    const std::vector<std::vector<std::string>> cases = {
        {}, {"check"}, {"verify", good}, {"check", good, good}, {"check", (folder / "missing.json").string()},
        {"check", folder.root().string()},
    };
    for (const auto& args : cases) {
        std::ostringstream out, err;
        // 2 means that no list was checked, which a script can tell from 1, a list that was read
        // but repaired or refused.
        EXPECT_EQ(app::levelsMain(args, out, err), 2) << (args.empty() ? "" : args.back());
        EXPECT_FALSE(err.str().empty());
    }
    // The counterpart: the same good file with the right command exits with 0, so the failures
    // above come from the arguments and not from the file.
    std::ostringstream out, err;
    EXPECT_EQ(app::levelsMain({"check", good}, out, err), 0) << err.str();
}

// The list the game ships with needs no repair: every name known, every kind once, every count in range.
TEST_F(LevelCheckTest, TheBuiltInListChecksAsWritten) {
    // A round trip: what "built-in" prints is written to a file and checked like anyone's list, so
    // the printed text must itself be a list the checker can read.
    std::ostringstream list, err;
    ASSERT_EQ(app::levelsMain({"built-in"}, list, err), 0);
    // A stream of its own, so that the verdict is searched for in the check's output and not in
    // the printed list.
    std::ostringstream out;
    EXPECT_EQ(app::levelsMain({"check", file("built-in.json", list.str()).string()}, out, err), 0) << out.str();
    EXPECT_NE(out.str().find("verdict: the game plays it as written: " + std::to_string(content::defaultLevels().size()) +
                             " levels"),
              std::string::npos)
        << out.str();
}

}  // namespace
