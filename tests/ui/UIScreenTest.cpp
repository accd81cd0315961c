// What a player sees of each screen, as the screens themselves say it: the buttons by name, whether
// the screen shows, and the chest room's chests and keys as they are spent.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "tests/game/flow/GameSceneFixture.h"
#include "ui/UIManager.h"
#include "ui/UIScreen.h"
#include "ui/chest/UIChest.h"
#include "ui/chest/UIChestItem.h"

namespace {

class UIScreenTest : public test::GameSceneFixture {
protected:
    static std::vector<std::string> names(const UIScreen& screen) {
        std::vector<UIScreen::NamedButton> buttons;
        screen.ListButtons(buttons);
        std::vector<std::string> out;
        for (const UIScreen::NamedButton& button : buttons) {
            EXPECT_TRUE(button.button) << button.name;
            out.emplace_back(button.name);
        }
        return out;
    }
};

struct ScreenCase {
    const char* screen;
    std::vector<std::string> buttons;  // each of them listed, among others
    bool shownAtStart;
};

TEST_F(UIScreenTest, EveryScreenOfTheGameSceneListsTheButtonsItNames) {
    const ScreenCase cases[] = {
        {"start", {"Start", "Shop", "Bonus"}, true},
        {"victory", {"Claim3x", "NoThanks"}, false},
        {"defeat", {"Continue", "NoThanks"}, false},
        {"unlock", {"GetIt", "LoseIt"}, false},
        {"shop", {"Tab", "UnlockGun", "RewardCoins", "Close"}, false},
        {"chest", {"Chest", "UnlockAll", "Continue", "NoThanks"}, false},
    };
    EXPECT_EQ(UIScreen::Find("start"), nullptr) << "no screens before the game scene";
    bootGame();
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.screen);
        const UIScreen* screen = UIScreen::Find(c.screen);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->ScreenName(), c.screen);
        EXPECT_EQ(screen->IsShown(), c.shownAtStart);
        const std::vector<std::string> listed = names(*screen);
        for (const std::string& name : c.buttons) {
            EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << name;
        }
    }
    EXPECT_EQ(UIScreen::Find("settings"), nullptr);
}

// An open chest is no longer offered, and the keys' sign goes with the last key.
TEST_F(UIScreenTest, TheChestRoomListsOnlyClosedChestsAndShowsKeysWhileAnyAreLeft) {
    bootGame();
    UIManager::instance->ShowChest();
    step();
    UIChest& room = *UIManager::instance->uiChest;
    auto chests = [&] {
        const std::vector<std::string> listed = names(room);
        return std::count(listed.begin(), listed.end(), "Chest");
    };
    ASSERT_EQ(chests(), UIChest::kChests);
    for (int spent = 1; spent <= UIChest::kKeysPerSet; ++spent) {
        SCOPED_TRACE(spent);
        EXPECT_TRUE(room.ShowsSign("Keys"));
        room.items[static_cast<size_t>(spent - 1)]->OnClick();
        EXPECT_EQ(chests(), UIChest::kChests - spent);
    }
    EXPECT_FALSE(room.ShowsSign("Keys")) << "three keys spent";
    EXPECT_FALSE(room.ShowsSign("Roulette")) << "a sign of another screen";
}

}  // namespace
