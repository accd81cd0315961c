/*
 * Runs the chest room: it hands out keys, sets the coins for the chests and decides which key wins
 * the theme on show. Build resets the round, UseKey spends one key at a time, and CheckButtons
 * acts once the set is empty, leading to a second set, the continue button or the offer of a
 * video. OnClickReward asks for that video, and RewardCallback refills the keys and draws the
 * winning one. Both ways out go through Close. What a key yields depends on key, multi, best,
 * rewardKey and isRewarded together.
 */
#include "ui/chest/UIChest.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "game/flow/LoadManager.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/Json.h"
#include "services/KorvelAdaptor.h"
#include "services/NVRManager.h"
#include "services/facades/RemoteConfig.h"
#include "services/facades/ServiceGuard.h"
#include "services/facades/SocialSDK.h"
#include "ui/UIManager.h"
#include "ui/chest/UIChestItem.h"

namespace {

// More than seven keys used: the ninth chest is open, the room is done.
constexpr std::int32_t kKeysBeforeLastChest = 7;

constexpr const char* kRewardCallback = "RewardCallback";
constexpr const char* kShowNoThanks = "ShowNoThanks";

Nuvoro::KorvelAdaptor* adAdaptor() {
    Nuvoro::NVRManager* hub = Nuvoro::NVRManager::instance.get();
    return hub ? hub->ad.get() : nullptr;
}

void show(const eng::Ref<eng::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

void UIChest::awake() {
    itemCoins.fill(0);
    // The video's result comes back under this name, so it must be the one OnClickReward passes
    // on.
    BindCallback(kRewardCallback, [this](bool watched) { RewardCallback(watched); });
}

void UIChest::start() { Build(); }

// Gives every chest a value: the parsed one, capped at most, or missing where none could be read.
// For "50, x,,900" with missing 10 and most 500 the result is 50, 10, 10, 500 and then 10 for the
// remaining chests.
std::array<std::int32_t, UIChest::kChests> UIChest::ParseChestCoins(std::string_view text, std::int32_t missing, std::int32_t most) {
    std::array<std::int32_t, kChests> coins;
    coins.fill(missing);
    // The list is read by position: only its first nine pieces count, and a piece left out keeps its
    // chest at the value of a short list rather than passing it on to a tenth piece.
    size_t slot = 0;
    for (size_t from = 0; from <= text.size() && slot < coins.size(); ++slot) {
        const size_t comma = std::min(text.find(',', from), text.size());
        const std::string_view piece = trimmed(text.substr(from, comma - from));
        from = comma + 1;
        std::int32_t value = 0;
        // The end check refuses trailing characters, as in "12a". A number too large for 32 bits
        // is an error too and leaves the chest at missing, whereas one that fits but exceeds most
        // is capped below.
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // A chest must hide something: a value of 0 or less would also mark a value as already taken.
        if (error != std::errc() || end != piece.data() + piece.size() || value <= 0) {
            eng::Log::error("chest: \"ChestCoins\" value \"" + eng::Json::excerpt(piece) +
                            "\" is not a whole number above 0, left out");
            continue;
        }
        if (value > most) {
            eng::Log::error("chest: \"ChestCoins\" value " + std::to_string(value) + " is above " + std::to_string(most) +
                            ", taken as " + std::to_string(most));
            value = most;
        }
        coins[slot] = value;
    }
    return coins;
}

void UIChest::Build() {
    key = kKeysPerSet;
    isRewarded = false;
    totalUsedKey = 0;
    best = -1;
    multi = false;
    // A timer left from an earlier round would otherwise show the exit button in the fresh room.
    cancelInvoke(kShowNoThanks);

    show(goTap2Open, true);
    show(goKeysLayer, true);
    for (const auto* hidden : {&goBest, &goX2, &goContinue, &goNoThanks, &goUnlockAll}) show(*hidden, false);

    const LoadManager* progress = LoadManager::instance.get();
    itemCoins = ParseChestCoins(RemoteConfig::Get("ChestCoins", tuning.chestCoins), tuning.missingChestCoins,
                                progress ? progress->limits.chestCoins.most : ValueLimits{}.chestCoins.most);
    OpenKeys();

    if (const LoadManager* progress = LoadManager::instance.get()) {
        std::vector<std::int32_t> unowned;
        for (size_t theme = 0; theme < progress->unlockedTheme.size(); ++theme) {
            if (!progress->unlockedTheme[theme]) unowned.push_back(static_cast<std::int32_t>(theme));
        }
        if (!unowned.empty()) {
            // Picks evenly among the themes not yet owned. When all are owned best stays -1, and
            // UseKey then gives only coins.
            best = unowned[static_cast<size_t>(eng::Random::global().range(0, static_cast<int>(unowned.size())))];
            if (imgBest && static_cast<size_t>(best) < sprBest.size()) imgBest->sprite = sprBest[static_cast<size_t>(best)];
            show(goBest, true);
        }
    }

    for (const eng::Ref<UIChestItem>& item : items) {
        if (item) item->Build();
    }
}

// The theme can be won only in the second set after a watched video. During the first set multi is
// still true. Its last key makes CheckButtons clear multi and refill key to kKeysPerSet, which
// rewardKey never reaches, so that key gives coins as well. In the second set key counts down to 0
// and meets rewardKey exactly once.
UIChest::KeyType UIChest::UseKey() {
    if (key < 1) return KeyType::NONE;
    // Marked as spent before CheckButtons runs, because a refill there repaints the whole row as
    // unspent.
    if (const eng::Ref<eng::UIImage>& icon = imgKeys[static_cast<size_t>(kKeysPerSet - key)]) icon->sprite = sprKey[0];
    --key;
    ++totalUsedKey;
    CheckButtons();
    if (multi || best == -1 || !isRewarded) return KeyType::COIN;
    return rewardKey == key ? KeyType::BEST : KeyType::COIN;
}

void UIChest::CheckButtons() {
    if (key != 0) return;
    // A watched video is worth two sets: this branch hands out the second and clears multi, so the
    // next empty set goes on to the buttons below.
    if (multi) {
        multi = false;
        key = kKeysPerSet;
        show(goX2, false);
        show(goTap2Open, true);
        OpenKeys();
        return;
    }
    show(goKeysLayer, false);
    // totalUsedKey is not reset by a refill, so it counts the keys of all sets in this round.
    if (totalUsedKey > kKeysBeforeLastChest) {
        show(goContinue, true);
        for (const auto* hidden : {&goX2, &goUnlockAll, &goTap2Open}) show(*hidden, false);
        return;
    }
    show(goUnlockAll, true);
    show(goTap2Open, false);
    invoke(kShowNoThanks, tuning.noThanksDelaySeconds, [this] { ShowNoThanks(); });
}

void UIChest::OpenKeys() {
    for (const eng::Ref<eng::UIImage>& icon : imgKeys) {
        if (icon) icon->sprite = sprKey[1];
    }
}

void UIChest::ShowNoThanks() { show(goNoThanks, true); }

void UIChest::OnClickReward() {
    ServiceGuard::Run("chest: app event", [] { SocialSDK::LogAppEvent("ChestReward"); });
    // Without this the pending timer could bring up the exit button after the video has already
    // refilled the keys.
    cancelInvoke(kShowNoThanks);
    if (Nuvoro::KorvelAdaptor* ad = adAdaptor()) {
        ad->ShowRewarded(Nuvoro::RewardedType::Chest, eng::Ref<eng::Component>(this), kRewardCallback);
    } else {
        eng::Log::error("chest: no ad adaptor in this scene; the keys video cannot be asked for");
        // Handled like an unwatched video, so the exit button appears and the player is not stuck
        // without keys.
        RewardCallback(false);
    }
}

void UIChest::RewardCallback(bool watched) {
    isRewarded = watched;
    if (!watched) {
        ShowNoThanks();
        return;
    }
    // Drawn from 0 to kKeysPerSet - 1, the same values key takes after each decrement in UseKey.
    rewardKey = eng::Random::global().range(0, kKeysPerSet);
    key = kKeysPerSet;
    multi = true;
    show(goX2, true);
    OpenKeys();
    show(goKeysLayer, true);
    show(goUnlockAll, false);
    show(goNoThanks, false);
}

void UIChest::OnClickNoThanks() {
    ServiceGuard::Run("chest: app event", [] { SocialSDK::LogAppEvent("ChestExit"); });
    Close(false);
}

void UIChest::OnClickContinue() { Close(true); }

// Only the no-thanks way asks for an interstitial; the restart follows at once in both cases,
// without waiting for a result here.
void UIChest::Close(bool rewarded) {
    if (!rewarded) {
        if (Nuvoro::KorvelAdaptor* ad = adAdaptor()) ad->ShowInterstitial(Nuvoro::KorvelAdaptor::Placement::AfterLC);
    }
    if (uiManager) uiManager->Restart();
}

bool UIChest::IsShown() const { return gameObject().activeInHierarchy(); }

// An open chest is no longer one to tap: only the closed ones are listed.
void UIChest::ListButtons(std::vector<NamedButton>& out) const {
    for (const eng::Ref<UIChestItem>& chest : items) {
        if (!chest || chest->isOpened) continue;
        if (eng::Button* button = chest->gameObject().getComponent<eng::Button>()) {
            out.push_back({"Chest", eng::Ref<eng::Button>(button)});
        }
    }
    AddButton(out, "UnlockAll", goUnlockAll);
    AddButton(out, "Continue", goContinue);
    AddButton(out, "NoThanks", goNoThanks);
}

// The keys still to spend show in the room's row of keys.
bool UIChest::ShowsSign(std::string_view sign) const { return sign == "Keys" && key > 0; }
