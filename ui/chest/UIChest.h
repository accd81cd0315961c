// ui/chest/UIChest: the chest room: nine closed chests of coins, three keys to open them, six more keys
// for a rewarded video, and a sky theme the player does not own yet hidden in one of the last three.
// Owns the room's state for one visit (keys left, the coin values still to hand out, the prize);
// what the player earns is LoadManager's, saved the moment a chest opens.
// Built each time the room opens (UIManager.ShowChest, the entry from the end of a level); a tap on a
// chest spends a key; the room leaves through UIManager.Restart. The chests themselves are UIChestItem.
#pragma once

#include <array>
#include <limits>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/canvas/Sprite.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "services/CallbackTarget.h"
#include "ui/UIScreen.h"

class UIChestItem;
class UICoin;
class UIManager;
namespace eng {
class GameObject;
class UIImage;
}  // namespace eng

// The chest room's rewards and pace; one row from content.
struct UIChestTuning {
    const char* chestCoins = "";         // the chests' coins as the remote setting writes them, unless it says otherwise
    std::int32_t missingChestCoins = 0;  // a chest the list leaves out, or gives no number
    float noThanksDelaySeconds = 0.0f;   // before "No thanks" shows
};

class UIChest : public eng::Component, public Nuvoro::CallbackTarget, public UIScreen {
public:
    // What spending a key yields for the chest being opened.
    enum class KeyType : std::int32_t { NONE = 0, COIN = 1, BEST = 2 };

    static constexpr std::int32_t kChests = 9;
    static constexpr std::int32_t kKeysPerSet = 3;
    UIChestTuning tuning;

    eng::Ref<eng::UIImage> imgBest;
    std::vector<eng::Sprite> sprBest;  // one picture per theme, by theme index
    eng::Ref<eng::GameObject> goTap2Open;
    eng::Ref<eng::GameObject> goContinue;
    eng::Ref<eng::GameObject> goNoThanks;
    eng::Ref<eng::GameObject> goUnlockAll;
    eng::Ref<eng::GameObject> goBest;
    eng::Ref<eng::GameObject> goX2;
    eng::Ref<eng::GameObject> goKeysLayer;
    std::array<eng::Ref<eng::UIImage>, kKeysPerSet> imgKeys;
    std::array<eng::Sprite, 2> sprKey;  // 0: a spent key, 1: a key to spend
    eng::Ref<UIManager> uiManager;
    std::vector<eng::Ref<UIChestItem>> items;
    eng::Ref<UICoin> uiCoin;
    std::array<std::int32_t, kChests> itemCoins{};  // coin values still to hand out; 0: taken
    std::int32_t best = -1;                          // theme index of the prize; -1: every theme owned
    bool isRewarded = false;
    std::int32_t rewardKey = 0;  // 0 to 2: the keys left, after spending, at which the prize is found
    std::int32_t key = 0;        // keys left in the current set
    bool multi = false;          // the first rewarded set (the x2 badge) is running
    std::int32_t totalUsedKey = 0;

    // Makes the room new: three keys, nine closed chests with the coin values shuffled, the prize drawn.
    void Build();
    KeyType UseKey();
    void CheckButtons();
    void OpenKeys();
    void ShowNoThanks();
    void OnClickReward();
    void RewardCallback(bool isRewarded);
    void OnClickNoThanks();
    void OnClickContinue();
    void Close(bool isRewarded);

    // The coin values of the remote setting "ChestCoins" (comma-separated whole numbers): its first nine
    // pieces, each for one chest. A piece that is not a whole number above 0 is left out with an error
    // line, and its chest, like one the list is too short for, holds `missing`; one above `most` is
    // taken as `most`, with an error line.
    static std::array<std::int32_t, kChests> ParseChestCoins(std::string_view text, std::int32_t missing,
                                                              std::int32_t most = std::numeric_limits<std::int32_t>::max());

    // What a player sees of the chest room: a "Chest" per chest still closed, "UnlockAll" (six more
    // keys for a video), "Continue" and "NoThanks"; the sign "Keys" while keys are left to spend.
    std::string_view ScreenName() const override { return "chest"; }
    bool IsShown() const override;
    void ListButtons(std::vector<NamedButton>& out) const override;
    bool ShowsSign(std::string_view sign) const override;

protected:
    void awake() override;  // the coin values start empty
    void start() override;  // the room is built before its first frame too
};
