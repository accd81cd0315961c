// ui/UIManager: the game's screens and the in-level display (HUD).
// Owns the screen roots, the HUD's texts, icons and bars, and the target icons made for this level;
// holds no progress of its own: what it shows comes from LoadManager and GameManager.
// Made with every load of the game scene: the start screen shows before the first frame, the level
// set-up fills the mission display, the HUD follows the level every frame. The screens' own steps
// (claim, second chance, shop, chest room, unlock offer) are theirs; every path ends in Restart.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/flow/LevelEvents.h"
#include "game/flow/LevelScreens.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/tween/Tween.h"
#include "services/CallbackTarget.h"
#include "ui/UIScreen.h"

class BossHealthbar;
class Target;
class UIChest;
namespace eng {
class Button;
class Text;
class UIImage;
}  // namespace eng

// The start screen's and the HUD's numbers; one row from content.
struct UIManagerTuning {
    bool showCrossPromo = false;            // the publisher's card, unless the remote settings say otherwise,
    std::int32_t crossPromoLevel = 0;       // from this level on
    std::int32_t rewardedBonusCounter = 0;  // the bonus counter a watched bonus video sets
    float pulseSeconds = 0.0f;              // the bonus button's and the play prompt's pulse
    float promptGrowth = 0.0f;
    float healthFollow = 0.0f;              // the share of the gap the health bar closes a frame
};

class UIManager : public LevelScreens, public Nuvoro::CallbackTarget, public UIScreen {
public:
    UIManagerTuning tuning;
    static inline eng::Ref<UIManager> instance;

    eng::Ref<eng::GameObject> victory;
    eng::Ref<eng::GameObject> defeat;
    eng::Ref<eng::GameObject> unlock;
    eng::Ref<eng::GameObject> shop;
    eng::Ref<eng::GameObject> chest;
    eng::Ref<eng::GameObject> goShopButton;
    eng::Ref<eng::GameObject> goDrag2Play;
    eng::Ref<eng::GameObject> goShopRemark;
    eng::Ref<eng::GameObject> goEnergyBar;
    eng::Ref<eng::GameObject> goTargets;  // the row the target icons are made in
    eng::Ref<eng::GameObject> goPath;
    eng::Ref<eng::GameObject> goKeys;
    eng::Ref<eng::GameObject> goSettings;
    eng::Ref<eng::GameObject> goMissionCount;
    eng::Ref<UIChest> uiChest;
    eng::Template targetUI;      // one target icon, a Target
    eng::Template aimTargetUI;   // the marker each hit part copies
    eng::Template victorySkull;  // one skull of the victory screen
    eng::Ref<eng::GameObject> goBonusRewarded;
    eng::Ref<eng::Text> victoryKillAmount;
    eng::Ref<eng::Text> startPlayText;
    eng::Ref<eng::Button> startButton;
    eng::Template hitMarker;      // copied under this overlay at each hit
    eng::Ref<eng::GameObject> ingameUI;
    eng::Template deadConfirmed;  // copied under this overlay at each kill
    eng::Ref<eng::Text> missionName;
    eng::Ref<eng::Text> enemyLeft;
    eng::Ref<eng::Text> missionCount;
    eng::Ref<eng::Text> killedCount;
    eng::Ref<eng::UIImage> health;
    std::vector<eng::Ref<Target>> targets;
    eng::Ref<BossHealthbar> bossHealthbar;
    // A bonus level's own title: the name in the mission pill (whose number is empty then) and the
    // line under it in the mission title's place.
    eng::Ref<eng::GameObject> goBonusBadge;
    eng::Ref<eng::GameObject> goBonusTitle;
    // Where the copies of victorySkull go: the victory screen's row of skulls.
    eng::Ref<eng::GameObject> victorySkulls;

    // The start screen; the flag does not change what is shown.
    void ShowStart(bool firstTime);
    // Start prompt, mission title, target icons and boss bar for the level just set up.
    void UpdateUI();
    // Hides the start screen and shows the HUD.
    void ShowGame();
    // The end of a level: the victory screen with its kill count, or the defeat screen.
    void ShowVictory();
    void ShowFail();
    void ShowShop();
    void ShowChest();
    void ShowUnlock();
    // Leaves for the next level: the scene and the saved progress are loaded again.
    void Restart();
    // The start screen's bonus button: a rewarded video for a bonus level right away.
    void OnTapBonusRewarded();
    void OnCallBackBonusRewarded(bool isRewarded);
    void ShowCrossPromo();
    void HideCrossPromo();
    // The price of the next coin unlock in the shop.
    std::int32_t CalculateMinUnlockMoney() const;

    // What a player sees of the start screen: "Start" (the whole screen, in tap-to-play), "Shop" and
    // "Bonus"; the sign "ShopBadge" while the coins reach the next gun.
    std::string_view ScreenName() const override { return "start"; }
    bool IsShown() const override;
    void ListButtons(std::vector<NamedButton>& out) const override;
    bool ShowsSign(std::string_view sign) const override;

    // What the level borrows: this overlay and its markers; the open shop holds the aim.
    eng::RectTransform* overlay() override;
    const eng::Template& partMarker() const override { return aimTargetUI; }
    const eng::Template& hitMarkerTemplate() const override { return hitMarker; }
    const eng::Template& killMarkerTemplate() const override { return deadConfirmed; }
    bool holdsTheAim() const override;

protected:
    void awake() override;   // the single instance; the screens closed, the play hint shown; the level heard
    void start() override;   // the start screen
    void update() override;  // the HUD follows the level
    void onDestroy() override;  // the level no longer heard

private:
    // What the screens do as the level goes.
    void listenToTheLevel();
    static void onLevelSetUp(void* self, const LevelSetUp&);
    static void onLevelStarted(void* self, const LevelStarted&);
    static void onLevelWon(void* self, const LevelWon&);
    static void onLevelLost(void* self, const LevelLost&);
    static void onLevelOver(void* self, const LevelOver& over);
    static void onSecondChanceTaken(void* self, const SecondChanceTaken&);

    void UpdateDeadMarks();
    void UpdateMissionTexts();
    void UpdateBossBar();
    void ConnectBoss();  // the first boss among the planes, if any, takes the bar
    // "Destroy" and a line per required kind: all of them, or only those still to be destroyed.
    void WriteDestroyList(std::string& out, bool remainingOnly) const;
    std::int32_t KilledOfRequiredKinds() const;
    static void SetActive(const eng::Ref<eng::GameObject>& object, bool active);
    bool IsBonusLevel() const;

    eng::Tween bonusPulse;
    eng::Tween promptPulse;
    bool restarting = false;
    // What the HUD last wrote, so its texts are laid out again only when the level moves on.
    std::int32_t shownTally = -1;
    std::int32_t shownPlanes = -1;
    std::int32_t shownMission = -1;
    std::string destroyText;
};
