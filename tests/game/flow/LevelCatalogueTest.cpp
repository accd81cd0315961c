#include <string>
#include <vector>

#include "content/levels/DefaultLevels.h"
#include "game/flow/LevelCatalogue.h"
#include "game/flow/LoadManager.h"
#include "platform/core/GameObject.h"
#include "tests/game/flow/GameSceneFixture.h"

namespace {

using test::GameSceneFixture;

eng::Template named(const char* name) {
    return eng::Template(name, [name] { return eng::GameObject::create(name); });
}

struct LookupCase {
    const char* name;
    const char* type;
    int expected;  // index into the templates, -1 for none
};

TEST(LevelCatalogue, FindsTheLastMatchingNameAndFallsBackToTheFirstTemplate) {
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
    EXPECT_FALSE(LevelCatalogue::findTemplate({}, {}, "Plane"));
}

TEST(LevelCatalogue, BuildsOneSurviveLevelPerItemInOrder) {
    RemoteLevel document;
    ASSERT_FALSE(LevelCatalogue::read(
        R"({"level":[{"enemies":[{"type":"Plane","amount":3}]},{"enemies":[]},{"enemies":[{"type":"Bomber","amount":2},{"type":"Plane","amount":1}]}]})",
        "remote", document));
    const std::vector<eng::Template> planes = {named("P"), named("B")};
    const auto levels = LevelCatalogue::build(document, {"Plane", "Bomber"}, planes);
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
    EXPECT_TRUE(levels[1]->requiredKills->empty());
    ASSERT_EQ(levels[2]->requiredKills->size(), 2u);
    EXPECT_TRUE((*levels[2]->requiredKills)[0].targetPlane.source == planes[1]);
    EXPECT_EQ((*levels[2]->requiredKills)[0].amount, 2);
    EXPECT_TRUE((*levels[2]->requiredKills)[1].targetPlane.source == planes[0]);
}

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
    {"an amount that is not a whole number", R"({"level":[{"enemies":[{"type":"Plane","amount":2.5}]}]})", "amount"},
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
    auto at = [&](const std::string& text) {
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].text == text) return static_cast<int>(i);
        }
        return -1;
    };
    const int banner = at("=================== REMOTE JSON DATA ========================");
    ASSERT_GE(banner, 0);
    EXPECT_EQ(lines[static_cast<size_t>(banner + 1)].text.rfind("{\"level\":[{\"enemies\":[{\"type\":\"Plane\"", 0), 0u);
    EXPECT_EQ(lines[static_cast<size_t>(banner + 2)].text, "=============================================================");
    EXPECT_EQ(lines[static_cast<size_t>(banner + 3)].text, "====== JSON LEVEL KEY : level =====");
    EXPECT_GT(at("====== STARTED WITH REMOTE JSON ====="), banner);
    EXPECT_LT(at("====== STARTED WITH REMOTE JSON ====="), at("Save game"));
    EXPECT_EQ(LoadManager::instance->levels.size(), content::defaultLevels().size());
}

TEST_F(GameSceneFixture, OutOfRangeAmountsAreCorrectedWithAnErrorLineEach) {
    remote({{"level", R"({"level":[{"enemies":[{"type":"Plane","amount":-3},{"type":"Bomber","amount":50000}]}]})"}});
    eng::LogCapture capture;
    bootGame();
    EXPECT_TRUE(capture.containsError("levels: remote list, level 0, enemy 0 (\"Plane\"): amount -3 is out of range, taken as 0"));
    EXPECT_TRUE(capture.containsError("level 0, enemy 1 (\"Bomber\"): amount 50000 is out of range, taken as 100"));
    EXPECT_TRUE(capture.contains("====== STARTED WITH REMOTE JSON ====="));
    const Level& level = *LoadManager::instance->levels[0];
    EXPECT_EQ((*level.requiredKills)[0].amount, 0);
    EXPECT_EQ((*level.requiredKills)[1].amount, LevelCatalogue::kMostOfOneKind);
}

}  // namespace
