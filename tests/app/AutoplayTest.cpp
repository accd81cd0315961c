#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/ReplayInput.h"
#include "tests/game/flow/GameSceneFixture.h"

namespace {

class AutoplayTest : public test::GameSceneFixture {
protected:
    // The bot plays from the loader on, as the program runs it; returns the exit code and keeps the lines.
    int play(int levels) {
        app::Options options;
        options.headless = true;
        options.autoplay = true;
        options.levels = levels;
        // The recording stand-in plays no videos to the end: the bot declines what the screens offer.
        options.ads = "nofill";
        engine->scenes().loadSceneNow(content::firstScene());
        std::ostringstream out;
        const int code = app::runAutoplay(*engine, options, out);
        std::istringstream text(out.str());
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return code;
    }

    std::vector<std::string> lines;
};

struct StartCase {
    const char* name;
    bool tapToPlay;
};

TEST_F(AutoplayTest, PlaysLevelsThroughTheInputAndItsSummaryAgreesWithTheSavedProgress) {
    const StartCase cases[] = {
        {"drag to play", false},
        {"tap to play", true},
    };
    const std::regex level(R"(level +\d+ +Survive +(won|lost) +kills +\d+ +coins +\d+ +keys +\d+ +claimed +\d+ +frames +\d+ +health +\d+)");
    const std::regex total(R"(total +levels 2 +won (\d+) +lost (\d+) .* saved levelCount (\d+)\b.*)");
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        lines.clear();
        store(Save{});  // each case starts from the first level
        remote({{"tapToPlay", c.tapToPlay}});

        EXPECT_EQ(play(2), 0);

        ASSERT_EQ(lines.size(), 3u);
        int won = 0;
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(std::regex_match(lines[static_cast<size_t>(i)], level)) << lines[static_cast<size_t>(i)];
            won += lines[static_cast<size_t>(i)].find(" won ") != std::string::npos ? 1 : 0;
        }
        std::smatch numbers;
        ASSERT_TRUE(std::regex_match(lines[2], numbers, total)) << lines[2];
        // Three planes make the first level: a bot that aims at all wins it.
        EXPECT_TRUE(lines[0].find(" won ") != std::string::npos) << lines[0];
        EXPECT_EQ(std::stoi(numbers[1]), won);
        EXPECT_EQ(std::stoi(numbers[3]), won);
        EXPECT_EQ(storedSave().levelCount, won);
    }
}

// A designer's --test-level: each mission kind's level is set up instead of the catalogue's, and the
// bot, playing through the input as a person would, wins it.
class TestLevelAutoplay : public AutoplayTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TestLevelAutoplay, WinsTheTestLevelOfItsMissionKind) {
    const char* mission = GetParam();
    store(Save{});
    content::registerScenes(*engine, mission);

    EXPECT_EQ(play(1), 0);

    ASSERT_EQ(lines.size(), 2u);
    const std::regex won(std::string(R"(level +1 +)") + mission + R"( +won +kills.*)");
    EXPECT_TRUE(std::regex_match(lines[0], won)) << lines[0];
    EXPECT_EQ(storedSave().levelCount, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryMissionKind, TestLevelAutoplay,
                         ::testing::Values("EliminateAllTargets", "DestroyAmountOf", "Survive", "BonusAirdrop"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// --record with --autoplay: the file holds the bot's input, and played back with no bot it ends the
// run exactly where the bot did.
// A list that names one kind twice, under two names and under a name the table lacks, is one entry
// of that kind in the level: the bot's kills meet it and the level ends in victory.
TEST_F(AutoplayTest, ALevelThatListsOneKindTwiceIsWonByTheBot) {
    store(Save{});
    remote({{"level",
             R"({"level":[{"enemies":[{"type":"Plane","amount":2},{"type":"TurnBackPlane","amount":1},{"type":"Zeppelin","amount":1}]}]})"}});
    eng::LogCapture capture;
    EXPECT_EQ(play(1), 0);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(std::regex_search(lines[0], std::regex(R"(level +1 +Survive +won +kills +4\b)"))) << lines[0];
    EXPECT_TRUE(capture.containsError("levels: remote list, level 0, enemy 1 (\"TurnBackPlane\"): the same kind as enemy 0"));
    EXPECT_TRUE(capture.containsError("levels: remote list, level 0, enemy 2 (\"Zeppelin\"): the same kind as enemy 0"));
}

TEST_F(AutoplayTest, TheBotsRecordedInputPlayedBackWithoutItEndsWhereTheBotDid) {
    const std::filesystem::path recording = folder / "bot.txt";
    auto fromTheStart = [&] {
        prefs().deleteAll();
        ASSERT_TRUE(prefs().commit());
        store(Save{});
    };
    fromTheStart();
    eng::InputRecorder::Opened opened = eng::InputRecorder::open(recording, nullptr);
    ASSERT_TRUE(opened.recorder) << opened.error;
    engine->input().setSource(std::move(opened.recorder));
    ASSERT_EQ(play(1), 0);
    const long long frames = eng::Time::frameCount();
    const std::string saved = prefs().getString("save");

    TearDown();
    SetUp();
    fromTheStart();
    eng::ReplayInput::Opened replay = eng::ReplayInput::open(recording);
    ASSERT_TRUE(replay.input) << replay.error;
    engine->input().setSource(std::move(replay.input));
    engine->scenes().loadSceneNow(content::firstScene());
    while (eng::Time::frameCount() < frames) engine->step();
    EXPECT_EQ(prefs().getString("save"), saved);
    EXPECT_EQ(storedSave().levelCount, 1) << "the replay won the level the bot won";
}

// One won mission short of the bonus: the bot wins it, the claim leads to the bonus level's start
// screen, and the program ends there. Started again, it offers the bonus level and the bot plays it.
TEST_F(AutoplayTest, AnEarnedBonusLevelIsOfferedAgainAfterAQuitAtItsStartScreen) {
    Save save;
    save.levelCount = 3;
    store(save, 3);
    ASSERT_EQ(play(1), 0);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find(" Survive "), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(" won "), std::string::npos) << lines[0];
    ASSERT_TRUE(GameManager::instance);
    EXPECT_EQ(GameManager::instance->currentLevel->levelType, Level::LevelType::BonusAirdrop);

    quitAndRelaunch();
    lines.clear();
    ASSERT_EQ(play(1), 0);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(std::regex_search(lines[0], std::regex(R"(^level +5 +BonusAirdrop +won )"))) << lines[0];
    EXPECT_EQ(storedSave().levelCount, 5);
    EXPECT_EQ(prefs().getInt("bonuscounter", -1), 0) << "the bonus played is used up";
}

// The summary's saved figures come from the disk: when no save gets there, it says so and fails.
TEST_F(AutoplayTest, TheSummaryReportsWhatReachedTheDiskNotWhatTheGameHolds) {
    store(Save{});
    std::filesystem::create_directory(folder / "prefs.json.tmp");  // every commit's first step fails
    EXPECT_EQ(play(1), 1);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_NE(lines[0].find(" won "), std::string::npos) << lines[0];
    EXPECT_TRUE(std::regex_search(lines[1], std::regex(R"(saved levelCount 0 )"))) << lines[1];
    EXPECT_NE(lines[2].find("autoplay: the saved levelCount 0 disagrees"), std::string::npos) << lines[2];
    EXPECT_EQ(LoadManager::instance->levelCount, 1) << "the game itself holds the win";
}

}  // namespace
