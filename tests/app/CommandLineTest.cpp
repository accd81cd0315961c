/*
 * Checks app::parseCommandLine, which answers with a variant: Options when the arguments are
 * accepted, ParseError when they are not. One test runs a table of refused command lines, one
 * parses a long accepted line field by field, and one covers the render scale and the remaining
 * flags. Only parsing is exercised; no game is started.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/CommandLine.h"

namespace {

// One refused command line; mentions is the text its error message must contain.
struct BadCase {
    const char* name;
    std::vector<std::string> args;
    const char* mentions;
};
// Some rows fail on their value alone, others on the combination: --levels is refused here for
// want of --autoplay, and --replay because --autoplay is present. Where two flags clash, the last
// column fixes which one the message must name.
const BadCase kBadCases[] = {
    {"unknown flag", {"--fly"}, "--fly"},
    {"missing value", {"--frames"}, "--frames"},
    {"not a number", {"--frames", "ten"}, "--frames"},
    {"zero frames", {"--frames", "0"}, "--frames"},
    {"screen without x", {"--screen", "1080"}, "--screen"},
    {"tiny screen", {"--screen", "10x10"}, "--screen"},
    {"unknown ad mode", {"--ads", "maybe"}, "--ads"},
    {"negative seed", {"--seed", "-1"}, "--seed"},
    {"skill above best", {"--skill", "1.5"}, "--skill"},
    {"skill below beginner", {"--skill", "-0.1"}, "--skill"},
    {"skill not a number", {"--skill", "good"}, "--skill"},
    {"value on a switch", {"--headless=yes"}, "--headless"},
    {"record over replay", {"--record", "a.txt", "--replay", "a.txt"}, "--record"},
    {"replay for the bot", {"--autoplay", "--replay", "a.txt"}, "--replay"},
    {"levels without the bot", {"--headless", "--levels", "3"}, "--levels"},
    {"unknown test level", {"--test-level", "survive"}, "--test-level"},
    {"value on verbose", {"--verbose=1"}, "--verbose"},
    {"render scale too small", {"--render-scale", "0.1"}, "--render-scale"},
    {"render scale above whole", {"--render-scale", "1.5"}, "--render-scale"},
    {"render scale a word", {"--render-scale", "sharp"}, "--render-scale"},
    {"frame log without a file", {"--frame-log="}, "--frame-log"},
    {"window without x", {"--window", "720"}, "--window"},
};

TEST(CommandLine, BadArgumentsGiveOneLineNamingTheArgument) {
    for (const BadCase& c : kBadCases) {
        SCOPED_TRACE(c.name);
        auto result = app::parseCommandLine(c.args);
        // An ASSERT, because std::get on the other alternative would throw and end the test
        // without reaching the remaining rows.
        ASSERT_TRUE(std::holds_alternative<app::ParseError>(result));
        const std::string& message = std::get<app::ParseError>(result).message;
        EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos);
    }
}

// Mixes both spellings of a value, --seed=7 and --frames 120, so each must work. --levels is valid
// here because --autoplay is given too, and the order of the flags follows no grouping.
TEST(CommandLine, ParsesTheWholeContract) {
    auto result = app::parseCommandLine({"--headless", "--data-dir", "/tmp/d", "--seed=7", "--screen", "1440x2560",
                                         "--frames", "120", "--dump-state", "--ads", "nofill", "--editor", "--autoplay",
                                         "--levels", "3", "--test-level", "DestroyAmountOf", "--verbose"});
    ASSERT_TRUE(std::holds_alternative<app::Options>(result));
    const app::Options& o = std::get<app::Options>(result);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.screenWidth, 1440);
    EXPECT_EQ(o.screenHeight, 2560);
    EXPECT_EQ(o.frames, 120);
    EXPECT_TRUE(o.dumpState);
    EXPECT_EQ(o.ads, "nofill");
    EXPECT_TRUE(o.editor);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.levels, 3);
    // The name is matched with its capitals: the table above has "survive" refused.
    EXPECT_EQ(o.testLevel, "DestroyAmountOf");
    EXPECT_TRUE(o.verbose);
}

// The expected scale has three meanings: nullopt when the flag is absent, 0 for auto, otherwise
// the share itself.
struct ScaleCase {
    const char* name;
    std::vector<std::string> args;
    std::optional<float> scale;
};

TEST(CommandLine, TheRenderScaleIsAShareOrAutomatic) {
    // The accepted ends are 0.25 and 1; the table of bad cases holds 0.1 and 1.5 just outside
    // them.
    const ScaleCase cases[] = {
        {"not given: as kept", {}, std::nullopt},
        {"auto", {"--render-scale", "auto"}, 0.0f},
        {"a share", {"--render-scale=0.5"}, 0.5f},
        {"the smallest", {"--render-scale", "0.25"}, 0.25f},
        {"the whole", {"--render-scale", "1"}, 1.0f},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = app::parseCommandLine(c.args);
        ASSERT_TRUE(std::holds_alternative<app::Options>(result));
        // Compares presence as well as value, so an absent flag differs from auto's 0. Exact
        // equality works because 0.25, 0.5 and 1 have exact binary forms.
        EXPECT_EQ(std::get<app::Options>(result).renderScale, c.scale);
    }
    // These flags are not part of the long command line above, so their fields are checked here.
    auto result = app::parseCommandLine({"--stats", "--frame-log", "f.txt", "--window", "720x1560"});
    ASSERT_TRUE(std::holds_alternative<app::Options>(result));
    const app::Options& o = std::get<app::Options>(result);
    EXPECT_TRUE(o.stats);
    EXPECT_EQ(o.frameLogFile, "f.txt");
    EXPECT_EQ(o.windowWidth, 720);
    EXPECT_EQ(o.windowHeight, 1560);
}

}  // namespace
