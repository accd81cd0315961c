/*
 * Checks how a JSON level list becomes playable levels, first on the catalogue alone and then
 * through a boot of the game. A text goes through read, which yields a document or a failure, and
 * then through build, which finds the templates by name, drops or merges entries and leaves notes
 * on what it changed. A list that cannot be read at all gives way to the built-in one, whereas a
 * bad entry costs no more than itself. Levels and entries are counted from zero in the messages.
 */
#include <string>
#include <vector>

#include "content/levels/DefaultLevels.h"
#include "content/levels/EnemyTable.h"
#include "game/flow/LevelCatalogue.h"
#include "game/flow/LoadManager.h"
#include "platform/core/GameObject.h"
#include "tests/game/flow/GameSceneFixture.h"

namespace {

using test::GameSceneFixture;

// The lambda keeps the bare pointer, so the name must outlive the template; the string literals
// passed here do.
eng::Template named(const char* name) {
    return eng::Template(name, [name] { return eng::GameObject::create(name); });
}

struct LookupCase {
    const char* name;
    const char* type;
    int expected;  // index into the templates, -1 for none
};

TEST(LevelCatalogue, FindsTheLastMatchingNameAndFallsBackToTheFirstTemplate) {
    // The two lists are matched by index, and the templates carry other names than the list does.
    // \"Bomber\" stands at 1 and 2, and the later one wins, which gives template C.
    const std::vector<eng::Template> planes = {named("A"), named("B"), named("C")};
    const std::vector<std::string> names = {"Plane", "Bomber", "Bomber"};
    const LookupCase cases[] = {
        {"exact name", "Plane", 0},
        {"the later of two matches wins", "Bomber", 2},
        {"unknown name takes index 0", "Zeppelin", 0},
        {"letter case matters", "bomber", 0},
        {"empty name is unknown", "", 0},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(LevelCatalogue::findTemplate(names, planes, c.type) == planes[static_cast<size_t>(c.expected)]);
    }
    // With no templates there is no first one to fall back to, so the result is an empty template.
    EXPECT_FALSE(LevelCatalogue::findTemplate({}, {}, "Plane"));
}

TEST_F(GameSceneFixture, BuildsOneSurviveLevelPerItemInOrder) {
    RemoteLevel document;
    LevelCatalogue list("remote", 100);
    // The result of read tests true when something went wrong, so success is the false case.
    ASSERT_FALSE(list.read(
        R"({"level":[{"enemies":[{"type":"Plane","amount":3}]},{"enemies":[]},{"enemies":[{"type":"Bomber","amount":2},{"type":"Plane","amount":1}]}]})",
        document));
    const std::vector<eng::Template> planes = {named("P"), named("B")};
    // A name is looked up in the list given here and its index picks the template, so \"Bomber\"
    // at index 1 gives the template called B.
    const auto levels = list.build(document, {"Plane", "Bomber"}, planes);
    EXPECT_TRUE(list.notes().empty());
    ASSERT_EQ(levels.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const Level& level = *levels[static_cast<size_t>(i)];
        EXPECT_EQ(level.levelId, i);
        EXPECT_EQ(level.levelType, Level::LevelType::Survive);
        EXPECT_FLOAT_EQ(level.planeDistances, 150.0f);
        EXPECT_FALSE(level.completed);
        EXPECT_FALSE(level.isTemp);
        EXPECT_FALSE(level.level);
        ASSERT_TRUE(level.requiredKills.has_value());
    }
    // An empty enemies array still gives a list, one with nothing in it, and not an absent
    // optional.
    EXPECT_TRUE(levels[1]->requiredKills->empty());
    ASSERT_EQ(levels[2]->requiredKills->size(), 2u);
    // The third level names Bomber before Plane, so finding template 1 ahead of template 0 shows
    // that the order of the text is kept and not that of the table.
    EXPECT_TRUE((*levels[2]->requiredKills)[0].targetPlane.source == planes[1]);
    EXPECT_EQ((*levels[2]->requiredKills)[0].amount, 2);
    EXPECT_TRUE((*levels[2]->requiredKills)[1].targetPlane.source == planes[0]);
}

// The reason is a fragment that has to turn up in an error line, not the whole message.
struct BadListCase {
    const char* name;
    const char* text;
    const char* reason;
};
const BadListCase kBadLists[] = {
    {"not JSON", "{\"level\": [", "parse"},
    {"no level array", R"({"levels":[]})", "it has no \"level\" array"},
    {"level of the wrong type", R"({"level":{"enemies":[]}})", "level"},
    {"an empty level array", R"({"level":[]})", "its \"level\" array is empty"},
    {"an item without enemies", R"({"level":[{"enemies":[]},{"foes":[]}]})", "level 1 has no \"enemies\" array"},
    {"enemies of the wrong type", R"({"level":[{"enemies":{"type":"Plane","amount":2}}]})", "enemies"},
};

TEST_F(GameSceneFixture, ARemoteListThatCannotServeFallsBackToTheBuiltInList) {
    for (const BadListCase& c : kBadLists) {
        SCOPED_TRACE(c.name);
        engine.reset();
        remote({{"level", c.text}});
        engine = std::make_unique<eng::Engine>();
        content::registerScenes(*engine);
        eng::LogCapture capture;
        bootGame();
        // One general line says that the list was refused, and the case's own reason must be
        // logged as an error too.
        EXPECT_TRUE(capture.containsError("levels: the remote level list cannot be used"));
        EXPECT_TRUE(capture.containsError(c.reason)) << "no error line naming " << c.reason;
        EXPECT_TRUE(capture.contains("====== !!!!!!!! STARTED WITH DEFAULT JSON !!!!!!!!! ======"));
        EXPECT_FALSE(capture.contains("====== STARTED WITH REMOTE JSON ====="));
        EXPECT_EQ(LoadManager::instance->levels.size(), content::defaultLevels().size());
    }
}

TEST_F(GameSceneFixture, WithoutARemoteListTheBuiltInListIsTheRemoteDefault) {
    eng::LogCapture capture;
    bootGame();
    const auto& lines = capture.lines();
    // Finds the first line that equals the text exactly and gives -1 when there is none. The order
    // checks below lean on that: a missing \"Save game\" line would put -1 on the right of the
    // comparison and fail it.
    auto at = [&](const std::string& text) {
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].text == text) return static_cast<int>(i);
        }
        return -1;
    };
    const int banner = at("=================== REMOTE JSON DATA ========================");
    ASSERT_GE(banner, 0);
    // Searching backwards from position 0 can match at the very start only, which makes this a
    // test for the beginning of the line.
    EXPECT_EQ(lines[static_cast<size_t>(banner + 1)].text.rfind("{\"level\":[{\"enemies\":[{\"type\":\"Plane\"", 0), 0u);
    EXPECT_EQ(lines[static_cast<size_t>(banner + 2)].text, "=============================================================");
    EXPECT_EQ(lines[static_cast<size_t>(banner + 3)].text, "====== JSON LEVEL KEY : level =====");
    EXPECT_GT(at("====== STARTED WITH REMOTE JSON ====="), banner);
    EXPECT_LT(at("====== STARTED WITH REMOTE JSON ====="), at("Save game"));
    EXPECT_EQ(LoadManager::instance->levels.size(), content::defaultLevels().size());
}

TEST_F(GameSceneFixture, OutOfRangeAmountsAreCorrectedWithAnErrorLineEach) {
    // Amounts are held between 0 and 100. 1e300 and -9e18 do not fit a 32-bit integer, so the
    // range has to be applied before the value is narrowed to one. Both are whole numbers, which
    // is why they are corrected here and not left out as a fraction is.
    remote({{"level",
             R"({"level":[{"enemies":[{"type":"Plane","amount":-3},{"type":"Bomber","amount":50000},{"type":"Kamikaze","amount":1e300},{"type":"Boat","amount":-9e18}]}]})"}});
    eng::LogCapture capture;
    bootGame();
    EXPECT_TRUE(capture.containsError("levels: remote list, level 0, enemy 0 (\"Plane\"): amount -3 is out of range, taken as 0"));
    EXPECT_TRUE(capture.containsError("level 0, enemy 1 (\"Bomber\"): amount 50000 is out of range, taken as 100"));
    EXPECT_TRUE(capture.containsError("level 0, enemy 2 (\"Kamikaze\"): amount 1e+300 is out of range, taken as 100"));
    EXPECT_TRUE(capture.containsError("level 0, enemy 3 (\"Boat\"): amount -9e+18 is out of range, taken as 0"));
    EXPECT_TRUE(capture.contains("====== STARTED WITH REMOTE JSON ====="));
    const Level& level = *LoadManager::instance->levels[0];
    const std::int32_t most = LoadManager::instance->limits.mostOfOneKind;
    // The four names stand for four different kinds, so nothing is merged and the indices still
    // match the text.
    ASSERT_EQ(level.requiredKills->size(), 4u);
    EXPECT_EQ((*level.requiredKills)[0].amount, 0);
    EXPECT_EQ((*level.requiredKills)[1].amount, most);
    EXPECT_EQ((*level.requiredKills)[2].amount, most);
    EXPECT_EQ((*level.requiredKills)[3].amount, 0);
}

struct EntryCase {
    const char* name;
    const char* entry;   // the second of three entries of level 1
    bool kept;
    const char* reason;  // of the note, when left out
};

// One bad entry costs that entry: the rest of its level and of the list is played as written.
TEST_F(GameSceneFixture, AnEntryThatCannotBeReadIsLeftOutWithANoteAndTheListServes) {
    const EntryCase cases[] = {
        {"a whole number with a point", R"({"type":"Bomber","amount":2.0})", true, nullptr},
        {"a fraction", R"({"type":"Bomber","amount":2.5})", false, "amount: expected an integer, found a floating-point number"},
        {"a count in quotes", R"({"type":"Bomber","amount":"2"})", false, "amount: expected an integer, found a string"},
        {"no count but null", R"({"type":"Bomber","amount":null})", false, "amount: expected an integer, found null"},
        {"a name that is a number", R"({"type":7,"amount":2})", false, "type: expected a string, found an integer"},
        {"not an object", R"(["Bomber",2])", false, "expected an object, found an array"},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The entry under test goes between two good ones, so the checks can show that the
        // neighbours on both sides survive it. The empty level in front makes the expected level
        // index 1 and not 0.
        const std::string text = std::string(R"({"level":[{"enemies":[]},{"enemies":[{"type":"Plane","amount":3},)") + c.entry +
                                 R"(,{"type":"Kamikaze","amount":1}]}]})";
        RemoteLevel document;
        LevelCatalogue list("remote", 100);
        ASSERT_FALSE(list.read(text, document));
        const content::EnemyTable& table = content::enemyTable();
        const auto levels = list.build(document, table.names, table.planes);
        ASSERT_EQ(levels.size(), 2u);
        const std::vector<DestroyAmount>& kills = *levels[1]->requiredKills;
        // A kept entry gives three kills. A dropped one closes the gap and leaves two, with
        // amounts 3 and 1 at the ends in either case.
        ASSERT_EQ(kills.size(), c.kept ? 3u : 2u);
        EXPECT_EQ(kills.front().amount, 3);
        EXPECT_EQ(kills.back().amount, 1);
        EXPECT_TRUE(kills.back().targetPlane.source == LevelCatalogue::findTemplate(table.names, table.planes, "Kamikaze"));
        if (c.kept) {
            EXPECT_EQ(kills[1].amount, 2);
            EXPECT_TRUE(list.notes().empty());
            continue;
        }
        ASSERT_EQ(list.notes().size(), 1u);
        const LevelCatalogue::Note& note = list.notes()[0];
        EXPECT_EQ(note.level, 1);
        // The number is the entry's position in the text, which here is the middle one of three.
        EXPECT_EQ(note.entry, 1);
        // The note holds its position and message apart; line joins them with the name given to
        // the catalogue, \"remote\", into the text that goes to the log.
        EXPECT_EQ(list.line(note), std::string("levels: remote list, level 1, enemy 1: left out (") + c.reason + ")");
    }
}

struct MergeCase {
    const char* name;
    const char* enemies;
    std::vector<std::pair<const char*, int>> kills;  // the template's name in the table, how many
    std::vector<std::pair<int, const char*>> notes;  // the entry, the note's message
};

// Kills of a kind count toward its first entry only, so a second entry of that kind could never be
// met and the level never won: entries of one kind become one, their counts added.
TEST_F(GameSceneFixture, EntriesOfOneKindAreMergedIntoTheFirstWithANote) {
    // The merged amount stays at the place of the first entry of its kind: 3 + 2 = 5 for Plane, 2
    // + 4 = 6 for Zeppelin, which falls back to the Plane template, and 70 + 60 = 130 held to 100
    // for Boat. In the case with a left-out entry, the third Bomber still counts as entry 2 and
    // joins entry 0, so the sum is 2.
    const MergeCase cases[] = {
        {"two names of one enemy class",
         R"([{"type":"Plane","amount":3},{"type":"Bomber","amount":1},{"type":"TurnBackPlane","amount":2}])",
         {{"Plane", 5}, {"Bomber", 1}},
         {{2, "the same kind as enemy 0 (\"Plane\"), added to it: 5 in all"}}},
        {"an unknown name beside the first template's own",
         R"([{"type":"Zeppelin","amount":2},{"type":"Plane","amount":4}])",
         {{"Plane", 6}},
         {{1, "the same kind as enemy 0 (\"Zeppelin\"), added to it: 6 in all"}}},
        {"one name twice, the sum held to the most of one kind",
         R"([{"type":"Boat","amount":70},{"type":"Tower","amount":1},{"type":"Boat","amount":60}])",
         {{"Boat", 100}, {"Tower", 1}},
         {{2, "the same kind as enemy 0 (\"Boat\"), added to it: 100 in all"}}},
        {"a left-out entry keeps the positions of the text",
         R"([{"type":"Bomber","amount":1},{"type":"Bomber","amount":"x"},{"type":"Bomber","amount":1}])",
         {{"Bomber", 2}},
         {{1, "left out (amount: expected an integer, found a string)"}, {2, "the same kind as enemy 0 (\"Bomber\"), added to it: 2 in all"}}},
        {"different kinds stay apart", R"([{"type":"Helicopter","amount":1},{"type":"AirShip","amount":1}])",
         {{"Helicopter", 1}, {"AirShip", 1}},
         {}},
    };
    const content::EnemyTable& table = content::enemyTable();
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        RemoteLevel document;
        LevelCatalogue list("remote", 100);
        ASSERT_FALSE(list.read(std::string(R"({"level":[{"enemies":[]},{"enemies":)") + c.enemies + "}]}", document));
        const auto levels = list.build(document, table.names, table.planes);
        const std::vector<DestroyAmount>& kills = *levels[1]->requiredKills;
        ASSERT_EQ(kills.size(), c.kills.size());
        for (size_t k = 0; k < kills.size(); ++k) {
            // Templates are compared and not names, since an entry written as Zeppelin is expected
            // to carry the template that Plane has.
            EXPECT_TRUE(kills[k].targetPlane.source == LevelCatalogue::findTemplate(table.names, table.planes, c.kills[k].first))
                << c.kills[k].first;
            EXPECT_EQ(kills[k].amount, c.kills[k].second) << c.kills[k].first;
        }
        ASSERT_EQ(list.notes().size(), c.notes.size());
        // Notes are expected in the order of the entries they speak of, whether an entry was
        // dropped or merged.
        for (size_t n = 0; n < c.notes.size(); ++n) {
            EXPECT_EQ(list.notes()[n].level, 1);
            EXPECT_EQ(list.notes()[n].entry, c.notes[n].first);
            EXPECT_EQ(list.notes()[n].message, c.notes[n].second);
        }
    }
}

TEST_F(GameSceneFixture, TheCataloguesNotesAreLoggedAsErrorLines) {
    // Plane and TurnBackPlane make one entry of 2 + 1 = 3 and the fraction is left out, so three
    // entries in the text end as a single kill to tally.
    remote({{"level", R"({"level":[{"enemies":[{"type":"Plane","amount":2},{"type":"TurnBackPlane","amount":1},{"type":"Bomber","amount":0.5}]}]})"}});
    eng::LogCapture capture;
    bootGame();
    EXPECT_TRUE(capture.contains("====== STARTED WITH REMOTE JSON ====="));
    EXPECT_TRUE(capture.containsError(
        "levels: remote list, level 0, enemy 1 (\"TurnBackPlane\"): the same kind as enemy 0 (\"Plane\"), added to it: 3 in all"));
    EXPECT_TRUE(capture.containsError("levels: remote list, level 0, enemy 2: left out (amount: expected an integer"));
    // The tally is seeded from the merged list, so it has one slot and not three.
    ASSERT_EQ(GameManager::instance->killed.size(), 1u);
    EXPECT_EQ((*GameManager::instance->currentLevel->requiredKills)[0].amount, 3);
}

}  // namespace
