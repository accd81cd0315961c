#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/Json.h"
#include "tests/ui/shop/SpendingFixture.h"
#include "ui/chest/UIChest.h"
#include "ui/chest/UIChestItem.h"
#include "ui/shop/UIShop.h"

namespace {

using test::owning;

constexpr double kExtremes[] = {
    std::numeric_limits<std::int32_t>::max(),
    std::numeric_limits<std::int32_t>::min(),
    1e300,
    -1e300,
    std::numeric_limits<double>::quiet_NaN(),
};

class ValueLimitsTest : public test::SpendingFixture {
public:
    // Read by the table's rows.
    using SpendingFixture::progress;
    UIShop& shop() { return *ui().shop->getComponent<UIShop>(); }

protected:
    const ValueLimits& limits() { return progress().limits; }

    void openShop() {
        tap(*ui().goShopButton->getComponent<eng::Button>());
        step();
    }
    void openChestRoom() {
        ui().ShowChest();
        step();
    }

    // The number as a JSON value: whole numbers as integers, the way a file would spell them.
    static eng::JsonValue json(double value) {
        if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < 9e18) {
            return static_cast<std::int64_t>(value);
        }
        return value;
    }

    // A stored progress that is ordinary but for one key.
    void storeWith(const char* key, double value) {
        Save save;
        save.levelCount = 3;
        save.currentMoney = 100;
        eng::JsonValue document = eng::Json::toValue(save);
        document[key] = json(value);
        prefs().setString("save", eng::Json::dump(document));
        ASSERT_TRUE(prefs().commit());
    }
};

struct Reader {
    const char* key;
    bool stored;  // in the save; else a remote setting
    std::function<double(ValueLimitsTest&)> taken;
    std::function<std::pair<double, double>(const ValueLimits&)> range;
    double fallback;  // what a value that is no number at all gives
    bool inShop;
};

// Every number a player's file or the remote settings can set is taken within its range, with an
// error line naming it, and the level still sets up and plays; the sanitizers watch the sums on the way.
TEST_F(ValueLimitsTest, ExtremeNumbersAreBroughtIntoRangeWithAnErrorLineEach) {
    using Range = std::pair<double, double>;
    auto within = [](IntRange ValueLimits::*range) {
        return [range](const ValueLimits& l) { return Range((l.*range).least, (l.*range).most); };
    };
    auto cursor = [](const ValueLimits& l) { return Range(l.cursorScale.least, l.cursorScale.most); };
    const Reader readers[] = {
        {"bonusLevel", false, [](ValueLimitsTest& t) { return t.progress().bonusPerMission; }, within(&ValueLimits::bonusLevel), 4, false},
        {"chestLevel", false, [](ValueLimitsTest& t) { return t.progress().keyPerLevel; }, within(&ValueLimits::chestLevel), 4, false},
        {"CursorScale", false, [](ValueLimitsTest& t) { return t.progress().cursorScale; }, cursor, 0.7f, false},
        {"ShopUnlockMoney", false, [](ValueLimitsTest& t) { return t.shop().unlockInitMoney; }, within(&ValueLimits::shopMoney), 500, true},
        {"ShopRewardMoney", false, [](ValueLimitsTest& t) { return t.shop().rewardInitMoney; }, within(&ValueLimits::shopMoney), 500, true},
        {"currentMoney", true, [](ValueLimitsTest& t) { return t.progress().currentMoney; }, within(&ValueLimits::currentMoney), 0, false},
        {"levelCount", true, [](ValueLimitsTest& t) { return t.progress().levelCount; }, within(&ValueLimits::levelCount), 0, false},
        {"collectedKey", true, [](ValueLimitsTest& t) { return t.progress().collectedKey; }, within(&ValueLimits::collectedKey), 0, false},
        {"keyPassedLevel", true, [](ValueLimitsTest& t) { return t.progress().keyPassedLevel; }, within(&ValueLimits::keyPassedLevel), 0, false},
    };
    for (const Reader& reader : readers) {
        for (double value : kExtremes) {
            SCOPED_TRACE(std::string(reader.key) + " = " + eng::Json::dump(json(value)));
            TearDown();
            SetUp();
            if (reader.stored) {
                storeWith(reader.key, value);
            } else {
                storeProgress(100, owning({0, 6, 7, 8}));
                remote({{reader.key, json(value)}});
            }
            eng::LogCapture capture;
            boot();
            if (reader.inShop) openShop();
            // A stored NaN is written as null, which no count can be: the save is kept aside and the
            // game starts afresh.
            const auto [least, most] = reader.range(limits());
            const double expected = std::isnan(value) ? reader.fallback : std::clamp(value, least, most);
            EXPECT_FLOAT_EQ(static_cast<float>(reader.taken(*this)), static_cast<float>(expected));
            const auto named = std::count_if(capture.lines().begin(), capture.lines().end(), [&](const eng::LogLine& line) {
                return line.level == eng::LogLevel::Error && line.text.find(reader.key) != std::string::npos;
            });
            EXPECT_EQ(named, 1);

            // Still a game: the level is set up, and the start screen takes the player's drag.
            ASSERT_TRUE(GameManager::instance->currentLevel);
            stepSeconds(1.0f);
            EXPECT_GE(progress().currentMoney, 0);
            if (reader.inShop) {
                EXPECT_GE(shop().unlockMoney, 0);
                EXPECT_GE(shop().rewardMoney, 0);
            }
        }
    }
}

// The chest coins are numbers written in a text: one out of range or unreadable gives an error line.
TEST_F(ValueLimitsTest, ExtremeChestCoinsAreBroughtIntoRangeOrLeftOut) {
    for (double value : kExtremes) {
        const std::string text = eng::Json::dump(json(value)) == "null" ? "nan" : eng::Json::dump(json(value));
        SCOPED_TRACE(text);
        TearDown();
        SetUp();
        remote({{"ChestCoins", text + ",5"}});
        storeProgress(100, owning({0, 6, 7, 8}));
        boot();
        eng::LogCapture capture;
        openChestRoom();
        const std::int32_t most = limits().chestCoins.most;
        std::int32_t highest = 0;
        for (const eng::Ref<UIChestItem>& chest : ui().uiChest->items) {
            ASSERT_TRUE(chest);
            EXPECT_GE(chest->coin, 1);
            EXPECT_LE(chest->coin, most);
            highest = std::max(highest, chest->coin);
        }
        // The largest whole number is taken as the most a chest holds; the others are left out.
        EXPECT_EQ(highest, value == std::numeric_limits<std::int32_t>::max() ? most : 120);
        // The room is laid out as it opens and again before its first frame: one line for each reading.
        const auto errors = std::count_if(capture.lines().begin(), capture.lines().end(),
                                          [](const eng::LogLine& line) { return line.level == eng::LogLevel::Error; });
        const auto aboutCoins = std::count_if(capture.lines().begin(), capture.lines().end(), [](const eng::LogLine& line) {
            return line.level == eng::LogLevel::Error && line.text.rfind("chest: \"ChestCoins\" value ", 0) == 0;
        });
        EXPECT_GE(errors, 1);
        EXPECT_EQ(aboutCoins, errors);
        // Every chest paid out stays within the purse's range.
        for (int i = 0; i < 3; ++i) {
            tap(*ui().uiChest->items[static_cast<size_t>(i)]->gameObject().getComponent<eng::Button>());
            stepSeconds(1.5f);
        }
        EXPECT_LE(progress().currentMoney, limits().currentMoney.most);
    }
}

TEST_F(ValueLimitsTest, CoinsPaidIntoAFullPurseStopAtItsLimit) {
    Save save;
    save.currentMoney = 999'999'990;
    store(save);
    boot();
    ASSERT_EQ(progress().currentMoney, std::min(999'999'990, limits().currentMoney.most));
    progress().AddMoney(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(progress().currentMoney, limits().currentMoney.most);
    progress().AddMoney(std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(progress().currentMoney, 0);
}

}  // namespace
