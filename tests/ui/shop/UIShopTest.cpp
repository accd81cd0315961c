/*
 * Plays the shop in the real game scene and compares three things: what the screen shows, what the
 * progress in memory holds and what has reached the store. A test stores a progress, boots the
 * scene, opens the shop by its button on the start screen and then taps buttons or calls their
 * handlers. Stored progress and remote values have to be set before boot(), since the shop takes
 * its prices and owned items from them. The roulette and the rewarded video take time, so those
 * tests step frames and check at which moment coins and guns change and are saved.
 */
#include <algorithm>
#include <optional>
#include <string>

#include "platform/render/Sky.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UIImage.h"
#include "tests/ui/shop/SpendingFixture.h"
#include "ui/endlevel/UICoin.h"
#include "ui/shop/UIShop.h"
#include "ui/shop/UIShopItem.h"

namespace {

using test::owning;
using Type = UIShopItem::Type;

// The helpers look the shop and its tiles up again on each call, because a case may tear the scene
// down and build another, after which an older reference would dangle.
class UIShopTest : public test::SpendingFixture {
protected:
    UIShop& shop() { return *ui().shop->getComponent<UIShop>(); }

    // The player taps the start screen's shop button; the shop is ready a frame later.
    void openShop() {
        ASSERT_TRUE(ui().goShopButton);
        tap(*ui().goShopButton->getComponent<eng::Button>());
        ASSERT_TRUE(shown(ui().shop));
        step();
    }

    UIShopItem& tile(Type type, int id) {
        // The true includes inactive objects, so a tile is found even when its tab is not the open
        // one.
        for (UIShopItem* item : ui().shop->getComponentsInChildren<UIShopItem>(true)) {
            if (item->type == type && item->id == id) return *item;
        }
        // An ASSERT cannot be used in a function that returns a value. The failure is recorded
        // instead, and another tile is returned so that the caller still has something to refer
        // to.
        ADD_FAILURE() << "no tile " << UIShopItem::TypeName(type) << " " << id;
        return *ui().shop->getComponentInChildren<UIShopItem>(true);
    }

    int appEvents(const char* name) const {
        // App events are counted in the social records. Shop_Opened is looked for in the separate
        // analytics records, so it would not be found here.
        return static_cast<int>(std::count_if(sdk->social.records.begin(), sdk->social.records.end(),
                                              [name](const eng::AnalyticsRecord& r) { return r.name == name; }));
    }
    int haptics(eng::HapticKind kind) const {
        return static_cast<int>(std::count(sdk->haptics.played.begin(), sdk->haptics.played.end(), kind));
    }

    // Frames from now until the roulette stops, at most `limit`.
    int framesUntilTheRouletteStops(int limit = 400) {
        int frames = 0;
        // The limit keeps a roulette that never stops from hanging the run: the caller gets 400
        // back, which fails its upper bound.
        while (shop().isRandomSelecting && frames < limit) {
            step();
            ++frames;
        }
        return frames;
    }
};

// The price is 500 for each owned gun among 0 to 5; guns 6 to 8 do not count, so owning 0, 1, 6, 7
// and 8 gives 1000. The reward is a base, 500 unless the remote value replaces it, plus half the
// base for each of these guns beyond the first: 500 + 3 × 250 = 1250 with guns 0 to 3. A base of 5
// with two more guns gives 5 + 2 × 3 = 11, the half being rounded up.
struct PriceCase {
    const char* name;
    std::vector<bool> guns;
    std::optional<int> remoteReward;
    int price;
    int reward;
    bool unlockShown;
};

TEST_F(UIShopTest, PricesAndRewardsGrowWithTheGunsOwned) {
    const PriceCase cases[] = {
        {"only the starting gun", owning({0, 6, 7, 8}), std::nullopt, 500, 500, true},
        {"guns 0 and 1", owning({0, 1, 6, 7, 8}), std::nullopt, 1000, 750, true},
        {"guns 0 to 3", owning({0, 1, 2, 3, 6, 7, 8}), std::nullopt, 2000, 1250, true},
        {"a reward of 5 with two guns beyond the first", owning({0, 1, 2}), 5, 1500, 11, true},
        {"every gun the shop offers", owning({0, 1, 2, 3, 4, 5}), std::nullopt, 3000, 1750, false},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework sets a fixture up once per test, so each case rebuilds it by hand. Remote
        // values and the save go in after SetUp() and before boot(); otherwise the case would run
        // on what the previous one left.
        TearDown();
        SetUp();
        if (c.remoteReward) remote({{"ShopRewardMoney", *c.remoteReward}});
        storeProgress(0, c.guns);
        boot();
        openShop();
        EXPECT_EQ(shop().unlockMoney, c.price);
        EXPECT_EQ(shop().rewardMoney, c.reward);
        EXPECT_EQ(shop().txtUnlockGun->text(), std::to_string(c.price));
        EXPECT_EQ(shop().txtReward->text(), std::to_string(c.reward));
        // This is about the button being there at all. With no coins in any case, it is shown but
        // cannot be pressed as long as a gun is left to unlock.
        EXPECT_EQ(shop().btnUnlockGun->gameObject().activeSelf(), c.unlockShown);
    }
}

TEST_F(UIShopTest, OpeningTurnsTheCameraToTheGunAndClosingTurnsItBack) {
    storeProgress(0, owning({0, 6, 7, 8}));
    boot();
    eng::Transform& camera = shop().trnCamera->transform();
    // Read before the shop opens, as the angles that closing has to bring the camera back to.
    const glm::vec3 rest = GameManager::instance->cameraDefaultRot;
    openShop();
    EXPECT_EQ(appEvents("Shop"), 1);
    EXPECT_TRUE(std::any_of(sdk->analytics.records.begin(), sdk->analytics.records.end(),
                            [](const eng::AnalyticsRecord& r) { return r.name == "Shop_Opened"; }));
    EXPECT_FALSE(shown(ui().goKeys));
    // 0.6 seconds are 36 frames, within which the turn has to be finished in either direction.
    stepSeconds(0.6f);
    EXPECT_LT(glm::distance(camera.localEulerAngles(), shop().shopCameraRot), 0.01f);

    tap(*ui().shop->transform().find("Close")->gameObject().getComponent<eng::Button>());
    EXPECT_FALSE(shown(ui().shop));
    EXPECT_TRUE(shown(ui().goShopButton));
    stepSeconds(0.6f);
    EXPECT_LT(glm::distance(camera.localEulerAngles(), rest), 0.01f);
}

TEST_F(UIShopTest, ATabShowsItsPageAloneAndLightsUp) {
    storeProgress(0, owning({0, 6, 7, 8}));
    boot();
    openShop();
    // Page 0 is already open when the shop opens, so the first pass also checks that tapping the
    // open tab leaves it open.
    for (int open : {0, 1, 2}) {
        SCOPED_TRACE(open);
        tap(*shop().bntTabs[static_cast<size_t>(open)]);
        for (int page = 0; page < 3; ++page) {
            const auto i = static_cast<size_t>(page);
            EXPECT_EQ(shop().pages[i]->activeSelf(), page == open);
            // Colour 1 is the lit tab and colour 0 an unlit one.
            EXPECT_EQ(shop().imgTabs[i]->color, shop().clrTabs[page == open ? 1 : 0]);
        }
    }
}

// A button that only buys guns stands with the guns; free coins buy anything and stay under every tab.
TEST_F(UIShopTest, TheRandomGunComesWithTheGunsAndEveryTileHasItsOwnName) {
    storeProgress(5000, owning({0}));
    boot();
    openShop();
    for (int open : {0, 1, 2}) {
        SCOPED_TRACE(open);
        tap(*shop().bntTabs[static_cast<size_t>(open)]);
        EXPECT_EQ(shop().btnUnlockGun->gameObject().activeInHierarchy(), open == 0);
        EXPECT_TRUE(shop().btnReward->gameObject().activeInHierarchy());
    }
    for (const Type type : {Type::GUN, Type::SKIN, Type::THEME}) {
        std::vector<std::string> names;
        // By now the last tab is open, so the tiles of the other two pages are inactive and are
        // found only because of the true. Names must differ within one type; the same name may
        // appear in two types.
        for (UIShopItem* item : ui().shop->getComponentsInChildren<UIShopItem>(true)) {
            if (item->type != type) continue;
            const eng::Transform* caption = item->transform().find("Caption");
            ASSERT_NE(caption, nullptr);
            const std::string name = caption->gameObject().getComponent<eng::Text>()->text();
            EXPECT_EQ(name.find("SKIN"), std::string::npos) << name;
            EXPECT_EQ(std::count(names.begin(), names.end(), name), 0) << name;
            names.push_back(name);
        }
    }
}

TEST_F(UIShopTest, TheCoinUnlockNeedsTheWholePrice) {
    storeProgress(999, owning({0, 1, 6, 7, 8}));
    boot();
    openShop();
    EXPECT_FALSE(shop().btnUnlockGun->interactable);
    // The handler is called directly, past the disabled button, because it has to refuse by
    // itself: 999 coins are one short of the price of 1000.
    shop().OnClickUnlockGun();
    EXPECT_FALSE(shop().isRandomSelecting);
    EXPECT_EQ(progress().currentMoney, 999);

    progress().currentMoney = 1000;
    // The button follows the coins frame by frame, so it needs this step before it can be pressed.
    step();
    EXPECT_TRUE(shop().btnUnlockGun->interactable);
    tap(*shop().btnUnlockGun);
    EXPECT_TRUE(shop().isRandomSelecting);
    // The coins leave the progress in memory as soon as the roulette starts, while the store is
    // written only when it stops.
    EXPECT_EQ(progress().currentMoney, 0);
}

TEST_F(UIShopTest, TheLastLockedGunIsWonOneStepAfterThePurchase) {
    storeProgress(2500, owning({0, 1, 2, 3, 5, 6, 7, 8}));
    boot();
    openShop();
    ASSERT_EQ(shop().unlockMoney, 2500);
    shop().OnClickUnlockGun();
    // The first step runs at once: the pointer passes the owned guns and rests on the locked one.
    EXPECT_TRUE(shop().isRandomSelecting);
    EXPECT_EQ(shop().randomSelectId, 4);
    // One tick for each gun the pointer touches: 0, 1, 2, 3 and then 4.
    EXPECT_EQ(haptics(eng::HapticKind::Selection), 5);
    const int frames = framesUntilTheRouletteStops();
    // The second step, 0.1 s later, comes round to the same gun and stops there.
    EXPECT_GE(frames, 6);
    EXPECT_LE(frames, 7);
    // The second step goes through 5, 0, 1, 2, 3 and back to 4, six more ticks on top of the first
    // five. Guns 6 to 8 are not part of the round.
    EXPECT_EQ(haptics(eng::HapticKind::Selection), 11);
    EXPECT_EQ(haptics(eng::HapticKind::HeavyImpact), 1);
    EXPECT_TRUE(progress().unlockedGun[4]);
    EXPECT_EQ(progress().currentGun, 4);
    EXPECT_TRUE(GameManager::instance->goGuns[4]->activeSelf());
    EXPECT_FALSE(GameManager::instance->goGuns[0]->activeSelf());
    // With every gun owned there is nothing left to unlock.
    EXPECT_FALSE(shop().btnUnlockGun->gameObject().activeSelf());
    // The tiles take over the new state on the next frame, so the lock on tile 4 is checked only
    // after this step.
    step();
    EXPECT_FALSE(shown(tile(Type::GUN, 4).goLocked));
    EXPECT_EQ(shop().animateSelectId, -1);
    EXPECT_EQ(appEvents("ShopUnlock"), 1);
}

TEST_F(UIShopTest, TheRouletteStopsOnALockedGunAndSavesItWithTheCoinsInOneWrite) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        TearDown();
        SetUp();
        storeProgress(1200, owning({0, 1, 6, 7, 8}));
        boot();
        openShop();
        // Seeded right before the purchase, so that random numbers drawn during boot cannot shift
        // the result for a given seed.
        eng::Random::seed(seed);
        // The raw stored text is compared, so a change to any saved field during the roulette is
        // noticed, not only one to coins or guns.
        const std::string before = prefs().getString("save");
        shop().OnClickUnlockGun();
        int frames = 0;
        while (shop().isRandomSelecting && frames < 400) {
            // Nothing reaches the store while the pointer moves.
            ASSERT_EQ(prefs().getString("save"), before);
            step();
            ++frames;
        }
        // 15 to 25 steps, 0.1 s apart.
        EXPECT_GE(frames, 14 * 6);
        EXPECT_LE(frames, 24 * 6 + 3);
        const int won = shop().randomSelectId;
        // Guns 0 and 1 are owned and 6 to 8 are not offered, which leaves 2 to 5 to win.
        ASSERT_GE(won, 2);
        ASSERT_LE(won, 5);
        const Save saved = storedSave();
        // 1200 less the price of 1000 for two owned guns. Coins, gun and selection are read from
        // one save, so they must have been written together.
        EXPECT_EQ(saved.currentMoney, 200);
        EXPECT_TRUE(saved.unlockedGun[static_cast<size_t>(won)]);
        EXPECT_EQ(saved.currentGun, won);
        EXPECT_EQ(std::count(saved.unlockedGun.begin(), saved.unlockedGun.end(), true), 6);
    }
}

TEST_F(UIShopTest, AGameClosedDuringTheRouletteHasSpentNothing) {
    struct Case {
        const char* name;
        float closedAfterSeconds;
        int money;
        int gunsOwned;
    };
    // 0.5 seconds are 30 frames, well short of the 84 that the shortest roulette takes; 3 seconds
    // are 180, past the longest. After the restart either both the coins and the old guns are
    // back, or the coins are gone and a sixth gun is owned, never a mix of the two.
    const Case cases[] = {
        {"closed in the middle of the roulette", 0.5f, 1000, 5},
        {"closed after it stopped", 3.0f, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        storeProgress(1000, owning({0, 1, 6, 7, 8}));
        boot();
        openShop();
        shop().OnClickUnlockGun();
        stepSeconds(c.closedAfterSeconds);
        restartGame();
        EXPECT_EQ(progress().currentMoney, c.money);
        EXPECT_EQ(std::count(progress().unlockedGun.begin(), progress().unlockedGun.end(), true), c.gunsOwned);
    }
}

struct SelectCase {
    const char* name;
    Type type;
    int id;
    bool owned;
};

TEST_F(UIShopTest, OnlyAnOwnedItemIsSelectedAndItIsWornAtOnce) {
    const SelectCase cases[] = {
        {"a theme not owned", Type::THEME, 3, false},
        {"an owned theme", Type::THEME, 6, true},
        {"a skin not owned", Type::SKIN, 2, false},
        {"an owned skin", Type::SKIN, 4, true},
        {"a gun not owned", Type::GUN, 5, false},
        {"an owned gun", Type::GUN, 1, true},
    };
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        storeProgress(0, owning({0, 1, 6, 7, 8}), owning({0, 6, 7, 8}), owning({0, 4}));
        boot();
        openShop();
        // The value of the type is also the index of its tab. The page has to be open before the
        // tile is tapped, because tap() fails if the tile is not the button found at that point.
        tap(*shop().bntTabs[static_cast<size_t>(c.type)]);
        step();
        UIShopItem& item = tile(c.type, c.id);
        EXPECT_EQ(shown(item.goLocked), !c.owned);
        tap(*item.gameObject().getComponent<eng::Button>());

        const GameManager& game = *GameManager::instance;
        const Save saved = storedSave();
        // The stored progress leaves gun, skin and theme at 0, so a refused tap must leave 0
        // chosen, worn and saved.
        const int chosen = c.owned ? c.id : 0;
        switch (c.type) {
            case Type::THEME:
                EXPECT_EQ(progress().currentTheme, chosen);
                EXPECT_EQ(saved.currentTheme, chosen);
                EXPECT_EQ(eng::Sky::material(), game.themes[static_cast<size_t>(chosen)]);
                break;
            case Type::SKIN:
                EXPECT_EQ(progress().currentSkin, chosen);
                EXPECT_EQ(saved.currentSkin, chosen);
                EXPECT_EQ(game.mtrGun->mainTexture, game.txtSkins[static_cast<size_t>(chosen)]);
                break;
            case Type::GUN:
                EXPECT_EQ(progress().currentGun, chosen);
                EXPECT_EQ(saved.currentGun, chosen);
                EXPECT_TRUE(game.goGuns[static_cast<size_t>(chosen)]->activeSelf());
                break;
        }
        step();
        EXPECT_EQ(shown(item.goSelected), c.owned);
        EXPECT_EQ(appEvents("ShopSelect"), c.owned ? 1 : 0);
        if (c.owned) {
            // The selection has to be the last event sent, with the type's name as its first
            // parameter and the id as its second. std::get also checks the kind of value: a number
            // sent as text would throw.
            const eng::AnalyticsRecord& event = sdk->social.records.back();
            ASSERT_EQ(event.parameters.size(), 2u);
            EXPECT_EQ(std::get<std::string>(event.parameters[0].second), UIShopItem::TypeName(c.type));
            EXPECT_EQ(std::get<int>(event.parameters[1].second), c.id);
        }
    }
}

TEST_F(UIShopTest, TheRouletteHoldsTheTabsTheTilesAndTheCloseButton) {
    storeProgress(1000, owning({0, 1, 6, 7, 8}));
    boot();
    openShop();
    shop().OnClickUnlockGun();
    step();
    const std::string before = prefs().getString("save");
    // The handlers are called directly, so each must refuse by itself while the roulette runs,
    // whatever state its button is in. Gun 1 is owned and could otherwise be selected.
    shop().OnClickTab(2);
    tile(Type::GUN, 1).OnClick();
    shop().OnCloseShop();
    EXPECT_TRUE(shop().pages[0]->activeSelf());
    EXPECT_FALSE(shop().pages[2]->activeSelf());
    EXPECT_EQ(progress().currentGun, 0);
    EXPECT_TRUE(shown(ui().shop));
    EXPECT_EQ(prefs().getString("save"), before);
    for (const eng::Ref<eng::Button>& tab : shop().bntTabs) EXPECT_FALSE(tab->interactable);
    EXPECT_FALSE(shop().btnReward->interactable);
}

struct RewardCase {
    const char* name;
    eng::RewardedResult result;
    int coins;
};

TEST_F(UIShopTest, RewardedCoinsArePaidAndSavedTheMomentTheVideoIsWatched) {
    // Two of the guns that count are owned, so the reward is 500 + 250 = 750.
    const RewardCase cases[] = {
        {"watched", eng::RewardedResult::Finished, 100 + 750},
        {"skipped", eng::RewardedResult::Skipped, 100},
        {"failed", eng::RewardedResult::Failed, 100},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        storeProgress(100, owning({0, 1, 6, 7, 8}));
        boot();
        openShop();
        tap(*shop().btnReward);
        EXPECT_FALSE(shop().btnReward->interactable);
        EXPECT_EQ(appEvents("ShopReward"), 1);
        ASSERT_TRUE(sdk->ads.deliver(c.result));
        // No frame is stepped after the answer, so payment and save have to happen inside the
        // video's callback and cannot wait for the coins' flight.
        EXPECT_EQ(progress().currentMoney, c.coins);
        EXPECT_EQ(storedSave().currentMoney, c.coins);
        // The reward button comes back within 1.1 seconds after any answer, so a skipped or failed
        // video can be asked for again.
        stepSeconds(1.1f);
        EXPECT_TRUE(shop().btnReward->interactable);
        // The counter has counted the coins in once they have flown.
        stepSeconds(1.0f);
        EXPECT_EQ(shop().uiCoin->money, c.coins);
    }
}

}  // namespace
