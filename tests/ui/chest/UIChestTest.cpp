/*
 * Plays the chest room through real button taps: nine chests dealt from a coin list, three keys
 * per set, a video that opens the other six, and a theme as the prize in the last set. Tests store
 * the progress, boot, open the room, then tap chests and compare the money in memory and on disk
 * with the coins they saw beforehand. The coin list's parser is tested on its own, without a
 * scene.
 */
#include <algorithm>
#include <array>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "platform/canvas/UIImage.h"
#include "platform/core/Log.h"
#include "platform/render/Sky.h"
#include "tests/ui/shop/SpendingFixture.h"
#include "ui/chest/UIChest.h"
#include "ui/chest/UIChestItem.h"

namespace {

using test::owning;
using Coins = std::array<std::int32_t, UIChest::kChests>;

struct ParseCase {
    const char* name;
    const char* text;
    Coins coins;
    int errors;
};

// Values keep their position: in "5,0,-3,abc,15,7x" the 15 stays fifth and the four rejected
// entries take kMissing, with one logged error for each. A list that merely ends early is filled
// up with kMissing and logs nothing. Entries after the ninth are not looked at, so a bad one there
// is no error.
TEST(UIChestCoins, ChestCoinsAreNineWholeNumbersAboveZero) {
    // What a chest the list leaves out holds.
    constexpr std::int32_t kMissing = 120;
    const ParseCase cases[] = {
        {"the default list", "10,20,40,60,80,100,120,140,160", {10, 20, 40, 60, 80, 100, 120, 140, 160}, 0},
        {"two values", "5,15", {5, 15, 120, 120, 120, 120, 120, 120, 120}, 0},
        {"spaces round the values", " 20 , 30", {20, 30, 120, 120, 120, 120, 120, 120, 120}, 0},
        {"more than nine", "1,2,3,4,5,6,7,8,9,10,11", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0},
        {"zero, negative and words left out", "5,0,-3,abc,15,7x", {5, 120, 120, 120, 15, 120, 120, 120, 120}, 4},
        {"a value left out is not made up by a tenth", "5,x,1,2,3,4,5,6,7,99", {5, 120, 1, 2, 3, 4, 5, 6, 7}, 1},
        {"nothing past the ninth is read", "1,2,3,4,5,6,7,8,9,abc", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0},
        {"nothing but zeros", "0,0,0", {120, 120, 120, 120, 120, 120, 120, 120, 120}, 3},
        {"an empty setting", "", {120, 120, 120, 120, 120, 120, 120, 120, 120}, 1},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Created inside the loop so that the error count covers this case alone.
        eng::LogCapture capture;
        EXPECT_EQ(UIChest::ParseChestCoins(c.text, kMissing), c.coins);
        // Counts error lines that begin with the chest prefix; rfind with position 0 matches only
        // at the start of the text.
        const auto errors = std::count_if(capture.lines().begin(), capture.lines().end(), [](const eng::LogLine& line) {
            return line.level == eng::LogLevel::Error && line.text.rfind("chest: ", 0) == 0;
        });
        EXPECT_EQ(errors, c.errors);
    }
}

class UIChestTest : public test::SpendingFixture {
protected:
    static constexpr int kMoney = 1000;

    UIChest& room() { return *ui().uiChest; }
    UIChestItem& chest(int i) { return *room().items[static_cast<size_t>(i)]; }

    // The entry the end of a level takes when three keys were collected.
    void openRoom() {
        // Can be called again without a reload, and the room then deals its chests and picks its
        // prize afresh; tests that need several deals rely on this.
        ui().ShowChest();
        step();
        ASSERT_TRUE(shown(ui().chest));
    }

    void tapChest(int i) { tap(*chest(i).gameObject().getComponent<eng::Button>()); }

    // Taps the chests in this order, each paid before the next; returns the coins they held.
    int openChests(std::initializer_list<int> order) {
        // The coin is added before the tap and whether or not the chest opens, so the sum is the
        // amount paid only when the chests were closed, a key was left for each and none held the
        // prize. Tests that tap in vain ignore the result.
        int coins = 0;
        for (int i : order) {
            coins += chest(i).coin;
            tapChest(i);
        }
        return coins;
    }

    void watchTheVideo() {
        // The offer appears once the keys are spent, so callers open three chests first.
        tap(*room().goUnlockAll->getComponent<eng::Button>());
        ASSERT_TRUE(sdk->ads.deliver(eng::RewardedResult::Finished));
        step();
    }

    // Taps the room's button and waits for the next level to load.
    void leaveBy(const eng::Ref<eng::GameObject>& button) {
        // Read before the tap, since the tap is what starts the load being waited for.
        const int loads = engine->scenes().loadsCompleted();
        tap(*button->getComponent<eng::Button>());
        for (int i = 0; i < kBootFrames && engine->scenes().loadsCompleted() == loads; ++i) step();
        step(2);
    }

    Coins chestCoins() {
        Coins coins{};
        for (int i = 0; i < UIChest::kChests; ++i) coins[static_cast<size_t>(i)] = chest(i).coin;
        return coins;
    }
};

struct FillCase {
    const char* name;
    const char* remoteCoins;  // none: the default
    Coins sorted;
};

TEST_F(UIChestTest, TheNineChestsTakeTheListedCoinsInRandomOrder) {
    const FillCase cases[] = {
        {"the default list", nullptr, {10, 20, 40, 60, 80, 100, 120, 140, 160}},
        {"two values", "5,15", {5, 15, 120, 120, 120, 120, 120, 120, 120}},
        {"only zeros does not hang the room", "0,0", {120, 120, 120, 120, 120, 120, 120, 120, 120}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.remoteCoins) remote({{"ChestCoins", c.remoteCoins}});
        storeProgress(kMoney, owning({0, 6, 7, 8}));
        boot();
        std::set<std::int32_t> firstChest;
        for (int visit = 0; visit < 6; ++visit) {
            openRoom();
            Coins coins = chestCoins();
            // Taken before the sort below, which would put the smallest value first on every
            // visit.
            firstChest.insert(coins[0]);
            std::sort(coins.begin(), coins.end());
            EXPECT_EQ(coins, c.sorted);
            // The pool holds nothing but zeros after the deal: the listed values have all gone out
            // to chests.
            EXPECT_TRUE(std::all_of(room().itemCoins.begin(), room().itemCoins.end(), [](std::int32_t v) { return v == 0; }));
            EXPECT_EQ(chest(0).lblCoin->text(), std::to_string(chest(0).coin));
        }
        // Only the default list has nine different values, so only there must the first chest
        // vary. In a fair deal, six visits with the same first value would come up once in 9^5 =
        // 59049 runs.
        if (!c.remoteCoins) {
            EXPECT_GT(firstChest.size(), 1u);
        }
    }
}

TEST_F(UIChestTest, EachChestPaysAndSavesItsCoinsTheMomentItOpensAndDecliningEndsTheVisit) {
    // Interstitials after a level's screens, so the one the decline asks for shows.
    remote({{"adLocation", 1}});
    storeProgress(kMoney, owning({0, 6, 7, 8}));
    boot();
    openRoom();
    int paid = 0;
    for (int i : {4, 0, 8}) {
        paid += chest(i).coin;
        tapChest(i);
        EXPECT_TRUE(chest(i).isOpened);
        // The save on disk is compared after each tap, so paying all three at the end of the visit
        // would fail on the first chest.
        EXPECT_EQ(storedSave().currentMoney, kMoney + paid);
    }
    EXPECT_EQ(room().key, 0);
    EXPECT_FALSE(shown(room().goKeysLayer));
    EXPECT_TRUE(shown(room().goUnlockAll));
    EXPECT_FALSE(shown(room().goNoThanks));
    // The decline button is held back for a while after the last key; 3.1 seconds is long enough
    // for it to appear.
    stepSeconds(3.1f);
    ASSERT_TRUE(shown(room().goNoThanks));

    const int interstitials = sdk->ads.count("showInterstitial");
    leaveBy(room().goNoThanks);
    EXPECT_EQ(sdk->ads.count("showInterstitial"), interstitials + 1);
    EXPECT_TRUE(std::any_of(sdk->social.records.begin(), sdk->social.records.end(),
                            [](const eng::AnalyticsRecord& r) { return r.name == "ChestExit"; }));
    EXPECT_EQ(progress().currentMoney, kMoney + paid);
}

TEST_F(UIChestTest, AGameClosedAsAChestOpensKeepsItsCoins) {
    storeProgress(kMoney, owning({0, 6, 7, 8}));
    boot();
    openRoom();
    // Read now because the restart takes the room and its chests away.
    const int coins = chest(2).coin;
    tapChest(2);
    restartGame();
    EXPECT_EQ(progress().currentMoney, kMoney + coins);
}

TEST_F(UIChestTest, AnOpenChestOrOneTappedWithNoKeyLeftSpendsNothing) {
    storeProgress(kMoney, owning({0, 6, 7, 8}));
    boot();
    openRoom();
    const int first = openChests({3});
    openChests({3});
    // One key went on the first tap and none on the second: 3 - 1 = 2 left.
    EXPECT_EQ(room().key, 2);
    EXPECT_EQ(room().totalUsedKey, 1);
    EXPECT_EQ(progress().currentMoney, kMoney + first);

    const int more = openChests({0, 1});
    ASSERT_EQ(room().key, 0);
    openChests({7});
    EXPECT_FALSE(chest(7).isOpened);
    EXPECT_TRUE(shown(chest(7).rtLocked));
    EXPECT_EQ(room().totalUsedKey, 3);
    EXPECT_EQ(progress().currentMoney, kMoney + first + more);
}

TEST_F(UIChestTest, AVideoNotWatchedLeavesTheOfferWithTheDeclineButton) {
    storeProgress(kMoney, owning({0, 6, 7, 8}));
    boot();
    openRoom();
    openChests({0, 1, 2});
    tap(*room().goUnlockAll->getComponent<eng::Button>());
    ASSERT_TRUE(sdk->ads.deliver(eng::RewardedResult::Skipped));
    // Shown without the wait that an unanswered offer needs, because a skipped video brings the
    // decline button at once.
    EXPECT_TRUE(shown(room().goNoThanks));
    EXPECT_EQ(room().key, 0);
    openChests({5});
    EXPECT_FALSE(chest(5).isOpened);
}

struct PrizeCase {
    const char* name;
    int rewardKey;
    int prizeAt;  // which chest of the last three opened holds the prize
};

// The prize goes to the chest whose tap leaves exactly rewardKey keys. The last set starts with 3,
// so its first tap leaves 2 and its third leaves 0: the position is 2 - rewardKey.
TEST_F(UIChestTest, ThePrizeIsFoundInTheLastSetWhenTheKeysLeftMatchTheDraw) {
    const PrizeCase cases[] = {
        {"rewardKey 2: the first of the last three", 2, 0},
        {"rewardKey 1: the second", 1, 1},
        {"rewardKey 0: the last", 0, 2},
    };
    const int lastSet[] = {6, 7, 8};
    for (const PrizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        remote({{"adLocation", 1}});
        // Theme 3 is the one left to win.
        storeProgress(kMoney, owning({0, 6, 7, 8}), owning({0, 1, 2, 4, 5, 6, 7, 8}));
        boot();
        openRoom();
        ASSERT_EQ(room().best, 3);
        EXPECT_TRUE(shown(room().goBest));

        int coins = openChests({0, 1, 2});
        watchTheVideo();
        EXPECT_TRUE(shown(room().goX2));
        EXPECT_TRUE(shown(room().goKeysLayer));
        EXPECT_EQ(room().key, 3);
        // Set after the video so that it replaces whatever was drawn before. The doubled set also
        // passes through 2, 1 and 0 keys, which checks that a match there gives no prize.
        room().rewardKey = c.rewardKey;
        // The doubled set pays coins only.
        coins += openChests({3, 4, 5});
        EXPECT_FALSE(shown(room().goX2));
        EXPECT_FALSE(progress().unlockedTheme[3]);

        for (int k = 0; k < 3; ++k) {
            const int i = lastSet[k];
            if (k == c.prizeAt) {
                tapChest(i);
                // Owned and worn in the save before the chest has even opened.
                const Save saved = storedSave();
                EXPECT_TRUE(saved.unlockedTheme[3]);
                EXPECT_EQ(saved.currentTheme, 3);
            } else {
                coins += openChests({i});
            }
        }
        // The prize chest's own coins were left out of the sum, so this also checks that it pays
        // none.
        EXPECT_EQ(progress().currentMoney, kMoney + coins);
        EXPECT_TRUE(shown(room().goContinue));

        // Continue at once: the last chest is still opening and its coins still flying.
        const int interstitials = sdk->ads.count("showInterstitial");
        leaveBy(room().goContinue);
        // Leaving after the video asks for no interstitial, although adLocation is set as in the
        // test where declining shows one.
        EXPECT_EQ(sdk->ads.count("showInterstitial"), interstitials);
        EXPECT_EQ(progress().currentMoney, kMoney + coins);
        EXPECT_TRUE(progress().unlockedTheme[3]);
        EXPECT_EQ(progress().currentTheme, 3);
        EXPECT_EQ(eng::Sky::material(), GameManager::instance->themes[3]);
    }
}

TEST_F(UIChestTest, ThePrizeIsShownAndWornWhenItsChestHasOpened) {
    storeProgress(kMoney, owning({0, 6, 7, 8}), owning({0, 1, 2, 4, 5, 6, 7, 8}));
    boot();
    openRoom();
    openChests({0, 1, 2});
    watchTheVideo();
    room().rewardKey = 2;
    openChests({3, 4, 5});
    tapChest(6);
    EXPECT_FALSE(shown(chest(6).imgTheme));
    // The theme is owned from the tap, but its picture and the sky change only when the opening
    // has played out, which half a second covers.
    stepSeconds(0.5f);
    EXPECT_TRUE(shown(chest(6).imgTheme));
    EXPECT_FALSE(shown(chest(6).rtUnlocked));
    EXPECT_EQ(chest(6).imgTheme->sprite, room().sprBest[3]);
    EXPECT_EQ(eng::Sky::material(), GameManager::instance->themes[3]);
}

TEST_F(UIChestTest, WithEveryThemeOwnedAllNineChestsPayCoins) {
    storeProgress(kMoney, owning({0, 6, 7, 8}), owning({0, 1, 2, 3, 4, 5, 6, 7, 8}));
    boot();
    openRoom();
    // With no theme left to win there is no prize, marked by -1, and the last set pays coins like
    // the others.
    EXPECT_EQ(room().best, -1);
    EXPECT_FALSE(shown(room().goBest));
    int coins = openChests({0, 1, 2});
    watchTheVideo();
    coins += openChests({3, 4, 5, 6, 7, 8});
    // 10 + 20 + 40 + 60 + 80 + 100 + 120 + 140 + 160 = 730: the whole default list, each chest
    // counted once, the doubled set included.
    EXPECT_EQ(coins, 730);
    EXPECT_EQ(progress().currentMoney, kMoney + 730);
    EXPECT_EQ(storedSave().currentMoney, kMoney + 730);
}

TEST_F(UIChestTest, TheOneThemeLeftUnownedIsThePrizeEveryTime) {
    storeProgress(kMoney, owning({0, 6, 7, 8}), owning({0, 1, 2, 3, 4, 6, 7, 8}));
    boot();
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        // Seeded before the room opens, because the prize is picked on opening; with one theme
        // unowned the pick must be 5 whatever the seed.
        eng::Random::seed(seed);
        openRoom();
        EXPECT_EQ(room().best, 5);
        EXPECT_EQ(room().imgBest->sprite, room().sprBest[5]);
    }
}

}  // namespace
