/*
 * Checks the rule behind remote settings: a held value is returned only when its type suits the
 * request, and otherwise the caller's default comes back. The tables pair keys with defaults, and
 * the default's type picks the getter, so one loop can cover four types. The current settings are
 * shared state, so each case puts its own in place and TearDown drops them.
 */
#include "services/facades/RemoteConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "platform/core/Log.h"
#include "platform/sdk/RemoteSettings.h"
#include "platform/storage/DataFolder.h"
#include "tests/platform/storage/TempFolder.h"

namespace {

using Value = std::variant<bool, int, float, std::string>;

struct Reading {
    const char* key;
    // The type held here chooses the getter, so text defaults are spelled as std::string: under
    // the first C++17 rules a bare literal would select bool.
    Value defaultValue;
};

// The answer comes back as the same alternative as the default, and variants of different
// alternatives compare unequal, so one comparison checks type and content. For example, 0.7f goes
// through GetFloat and 5 through GetInt.
Value read(const Reading& r) {
    return std::visit(
        [&](const auto& d) -> Value {
            using T = std::decay_t<decltype(d)>;
            // These tests must be constexpr: with a plain if, a string default would also have to
            // compile as an argument to GetBool and GetInt.
            if constexpr (std::is_same_v<T, bool>) return RemoteConfig::GetBool(r.key, d);
            if constexpr (std::is_same_v<T, int>) return RemoteConfig::GetInt(r.key, d);
            if constexpr (std::is_same_v<T, float>) return RemoteConfig::GetFloat(r.key, d);
            if constexpr (std::is_same_v<T, std::string>) return RemoteConfig::Get(r.key, d);
        },
        r.defaultValue);
}

// Every key the game reads, with the default its reader passes.
const Reading kGameKeys[] = {
    {"showMapInGame", true},      {"newWater", false},       {"skipPlaneWaiting", false},
    {"showMap", true},            {"tapToPlay", true},       {"chestLevel", 4},
    {"bonusLevel", 4},            {"CursorScale", 0.7f},     {"isToony", false},
    {"level", std::string("[]")}, {"ChestCoins", std::string("10,20,40,60,80,100,120,140,160")},
    {"UnlockLevel", 5},           {"unlockLevel", 5},        {"ShopUnlockMoney", 500},
    {"ShopRewardMoney", 500},     {"adLocation", 0},         {"adTimeout", 30},
    {"adLevel", 2},               {"adUseRealTimeout", false},
};

class RemoteConfigTest : public ::testing::Test {
protected:
    void TearDown() override { eng::RemoteSettings::resetCurrent(); }
    // Replaces the settings as a whole, so keys from an earlier call do not remain.
    static void use(const char* json) {
        eng::RemoteSettings::setCurrent(eng::RemoteSettings(eng::JsonValue::parse(json)));
    }
};

TEST_F(RemoteConfigTest, EveryKeyGivesItsDefaultWithNoSettingsAtAll) {
    eng::RemoteSettings::setCurrent(eng::RemoteSettings());
    for (const Reading& r : kGameKeys) EXPECT_EQ(read(r), r.defaultValue) << r.key;
}

TEST_F(RemoteConfigTest, HeldValuesOfTheRightTypeAreReturned) {
    use(R"({"adTimeout":60,"adUseRealTimeout":true,"CursorScale":1.25,"ChestCoins":"5,6","bonusLevel":-3})");
    EXPECT_EQ(RemoteConfig::GetInt("adTimeout", 30), 60);
    EXPECT_TRUE(RemoteConfig::GetBool("adUseRealTimeout", false));
    EXPECT_FLOAT_EQ(RemoteConfig::GetFloat("CursorScale", 0.7f), 1.25f);
    EXPECT_EQ(RemoteConfig::Get("ChestCoins", "10"), "5,6");
    EXPECT_EQ(RemoteConfig::GetInt("bonusLevel", 4), -3);
    EXPECT_EQ(RemoteConfig::GetInstance().GetInt("adTimeout", 30), 60);
}

struct WrongType {
    const char* name;
    const char* settings;
    Reading reading;
};

// No conversion is tried: "60" is not parsed and 60.5 is not cut to 60. 4294967296 is 2 to the
// power 32, which would become 0 if cut to 32 bits; getting 30 shows it was refused instead.
const WrongType kWrongTypes[] = {
    {"integer held as text", R"({"adTimeout":"60"})", {"adTimeout", 30}},
    {"integer held as a fraction", R"({"adTimeout":60.5})", {"adTimeout", 30}},
    {"integer beyond 32 bits", R"({"adTimeout":4294967296})", {"adTimeout", 30}},
    {"flag held as a number", R"({"adUseRealTimeout":1})", {"adUseRealTimeout", false}},
    {"flag held as text", R"({"isToony":"true"})", {"isToony", false}},
    {"float held as text", R"({"CursorScale":"big"})", {"CursorScale", 0.7f}},
    {"float held as null", R"({"CursorScale":null})", {"CursorScale", 0.7f}},
    {"text held as an array", R"({"level":[{"a":1}]})", {"level", std::string("built-in")}},
    {"text held as a number", R"({"ChestCoins":10})", {"ChestCoins", std::string("10,20")}},
    {"key differing in case", R"({"UnlockLevel":9})", {"unlockLevel", 5}},
};

TEST_F(RemoteConfigTest, AValueOfTheWrongTypeFallsBackToTheDefault) {
    for (const WrongType& c : kWrongTypes) {
        use(c.settings);
        EXPECT_EQ(read(c.reading), c.reading.defaultValue) << c.name;
    }
}

TEST_F(RemoteConfigTest, ADamagedSettingsFileGivesOneErrorLineAndEveryDefault) {
    // Two kinds of damage: the first text breaks off after a comma, the second is valid JSON but
    // an array where an object is needed.
    for (const char* bytes : {R"({"adTimeout": 60,)", R"(["adTimeout", 60])"}) {
        eng::test::TempFolder folder;
        eng::test::TempFolder::writeBytes(folder / eng::RemoteSettings::fileName, bytes);
        eng::DataFolder::setCurrent(folder.dataFolder());
        // With the current settings dropped, the next read loads the file from the folder just
        // set.
        eng::RemoteSettings::resetCurrent();
        eng::LogCapture capture;
        for (const Reading& r : kGameKeys) EXPECT_EQ(read(r), r.defaultValue) << bytes << " " << r.key;
        // One line after reading all the keys means that the failed load is not repeated for each
        // key.
        ASSERT_EQ(capture.lines().size(), 1u) << bytes;
        EXPECT_EQ(capture.lines()[0].level, eng::LogLevel::Error) << bytes;
    }
}

TEST_F(RemoteConfigTest, AnIntegerServesAFloatKey) {
    // The allowance runs one way: a whole 2 widens to 2.0f, while a fraction for an integer key is
    // refused.
    use(R"({"CursorScale":2})");
    EXPECT_FLOAT_EQ(RemoteConfig::GetFloat("CursorScale", 0.7f), 2.0f);
}

}  // namespace
