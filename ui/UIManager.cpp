/*
 * Switches the scene's screens, HUD and start controls in answer to the level's events, and keeps
 * the HUD in step with the running level. Waking claims the single instance, subscribes and hides
 * the screens; start then opens the start screen. The set-up event fills in the mission texts and
 * target icons, the start event swaps the start controls for the HUD, and the end event picks
 * victory or defeat. Between these, update polls GameManager and compares with the values last
 * shown, so that mission texts are rewritten only on a change.
 */
#include "ui/UIManager.h"

#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>

#include "game/enemies/BossHealthbar.h"
#include "game/enemies/EnemyKind.h"
#include "game/enemies/EnemyPlane.h"
#include "game/enemies/Target.h"
#include "game/flow/GameManager.h"
#include "game/flow/LoadManager.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/Log.h"
#include "platform/core/SingleInstance.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "services/KorvelAdaptor.h"
#include "services/NVRManager.h"
#include "services/facades/KVAdvertisementManager.h"
#include "services/facades/RemoteConfig.h"
#include "services/facades/ServiceGuard.h"
#include "services/facades/SocialSDK.h"
#include "ui/chest/UIChest.h"
#include "ui/shop/UIShop.h"

namespace {

// Used both to bind the handler in awake and to name it in the ad request, so the two cannot drift
// apart.
constexpr const char* kBonusCallback = "OnCallBackBonusRewarded";

// Null when the scene has no services hub or the hub has no ad adaptor; callers must check.
Nuvoro::KorvelAdaptor* adAdaptor() {
    Nuvoro::NVRManager* hub = Nuvoro::NVRManager::instance.get();
    return hub ? hub->ad.get() : nullptr;
}

}  // namespace

void UIManager::awake() {
    // A second UIManager leaves here, before it could replace LevelScreens::current or subscribe
    // and answer every event twice.
    if (!eng::claimSingleInstance(instance, this)) {
        eng::destroy(this);
        return;
    }
    LevelScreens::current = this;
    listenToTheLevel();
    BindCallback(kBonusCallback, [this](bool isRewarded) { OnCallBackBonusRewarded(isRewarded); });
    // The shop badge and the bonus button are hidden here too, but ShowStart decides about them
    // again.
    for (const auto* screen : {&victory, &defeat, &unlock, &shop, &chest, &goShopRemark, &goBonusRewarded}) {
        SetActive(*screen, false);
    }
    SetActive(goDrag2Play, true);
}

void UIManager::start() { ShowStart(false); }

eng::RectTransform* UIManager::overlay() { return gameObject().getComponent<eng::RectTransform>(); }

bool UIManager::holdsTheAim() const { return shop && shop->activeInHierarchy(); }

void UIManager::listenToTheLevel() {
    // The handlers are static and get this object back as a bare pointer. Each subscription
    // therefore needs its partner in onDestroy, or an event would reach a destroyed object.
    LevelEvents<LevelSetUp>::subscribe(this, &onLevelSetUp);
    LevelEvents<LevelStarted>::subscribe(this, &onLevelStarted);
    LevelEvents<LevelWon>::subscribe(this, &onLevelWon);
    LevelEvents<LevelLost>::subscribe(this, &onLevelLost);
    LevelEvents<LevelOver>::subscribe(this, &onLevelOver);
    LevelEvents<SecondChanceTaken>::subscribe(this, &onSecondChanceTaken);
}

void UIManager::onDestroy() {
    LevelEvents<LevelSetUp>::unsubscribe(this);
    LevelEvents<LevelStarted>::unsubscribe(this);
    LevelEvents<LevelWon>::unsubscribe(this);
    LevelEvents<LevelLost>::unsubscribe(this);
    LevelEvents<LevelOver>::unsubscribe(this);
    LevelEvents<SecondChanceTaken>::unsubscribe(this);
}

void UIManager::onLevelSetUp(void* self, const LevelSetUp&) { static_cast<UIManager*>(self)->UpdateUI(); }

void UIManager::onLevelStarted(void* self, const LevelStarted&) { static_cast<UIManager*>(self)->ShowGame(); }

// The HUD goes as the level ends, won or lost, before its screen comes.
void UIManager::onLevelWon(void* self, const LevelWon&) { SetActive(static_cast<UIManager*>(self)->ingameUI, false); }

void UIManager::onLevelLost(void* self, const LevelLost&) { SetActive(static_cast<UIManager*>(self)->ingameUI, false); }

// The HUD is already gone by the won or lost event; this later one only brings the closing screen.
void UIManager::onLevelOver(void* self, const LevelOver& over) {
    UIManager& ui = *static_cast<UIManager*>(self);
    if (over.won) {
        ui.ShowVictory();
    } else {
        ui.ShowFail();
    }
}

// Undoes a defeat: its screen closes and the HUD that onLevelLost hid returns, since the same
// level goes on.
void UIManager::onSecondChanceTaken(void* self, const SecondChanceTaken&) {
    UIManager& ui = *static_cast<UIManager*>(self);
    SetActive(ui.defeat, false);
    SetActive(ui.ingameUI, true);
}

void UIManager::SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

void UIManager::ShowStart(bool) {
    for (const auto* hud : {&goEnergyBar, &goMissionCount, &goTargets}) SetActive(*hud, false);
    const LoadManager* progress = LoadManager::instance.get();
    SetActive(goShopRemark, progress && progress->currentMoney >= CalculateMinUnlockMoney());
    for (const auto* control : {&goKeys, &goSettings, &goPath, &goShopButton, &goDrag2Play}) SetActive(*control, true);
    if (startButton) startButton->gameObject().setActive(true);

    // The publisher's card of its other games waits on the start screen from the level the remote
    // settings name; a new player's first start screen is the game's own. Every screen switch hides it.
    const bool crossPromo = RemoteConfig::GetBool("showCrossPromo", tuning.showCrossPromo);
    const std::int32_t crossPromoLevel = RemoteConfig::GetInt("crossPromoLevel", tuning.crossPromoLevel);
    if (crossPromo && progress && progress->levelCount >= crossPromoLevel) {
        ShowCrossPromo();
    } else {
        HideCrossPromo();
    }

    // The bonus video is offered after at least one won level, while the bonus counter stands at 0
    // and the offer has not been used. Accepting it sets both the flag and the counter, so the
    // button does not come back on the next start screen.
    const bool bonus = progress && !progress->isUsedRewardedBonus && progress->bonusCounter == 0 && progress->levelCount > 0;
    SetActive(goBonusRewarded, bonus);
    // Killed even when the button stays hidden, because the pulse loops without end and a second
    // one must not run beside it.
    bonusPulse.kill();
    if (bonus) {
        bonusPulse = eng::Tweens::scale(goBonusRewarded->transform(), 1.0f, tuning.pulseSeconds)
                         .setEase(eng::Ease::InFlash)
                         .setLoops(-1, eng::LoopType::Yoyo);
    }
}

// The shop keeps the price rule; without a shop nothing can be bought, so the badge never shows.
std::int32_t UIManager::CalculateMinUnlockMoney() const {
    const UIShop* seller = shop ? shop->getComponent<UIShop>() : nullptr;
    if (!seller) return std::numeric_limits<std::int32_t>::max();
    return seller->UnlockPrice(seller->UnlockBasePrice());
}

void UIManager::UpdateUI() {
    if (startPlayText) {
        promptPulse.kill();
        eng::Transform& prompt = startPlayText->transform();
        promptPulse = eng::Tweens::scale(prompt, prompt.localScale() * tuning.promptGrowth, tuning.pulseSeconds)
                          .setLoops(-1, eng::LoopType::Yoyo);
    }
    // One setting decides both the button and the prompt: with tap to play the button takes taps,
    // otherwise it is inert and the text asks for a drag. Without a LoadManager the drag applies.
    const bool tapToPlay = LoadManager::instance && LoadManager::instance->tapToPlay;
    if (startButton) startButton->interactable = tapToPlay;
    if (startPlayText) startPlayText->setText(tapToPlay ? "Tap To Play" : "Drag To Play");

    const GameManager* game = GameManager::instance.get();
    // What follows describes the level, so a scene without one keeps only the prompt set above.
    if (!game || !game->currentLevel) return;
    const Level& level = *game->currentLevel;

    switch (level.levelType) {
        case Level::LevelType::EliminateAllTargets:
            if (enemyLeft) {
                enemyLeft->gameObject().setActive(true);
                enemyLeft->setText(std::to_string(game->planes.size()));
            }
            if (missionName) missionName->setText("Eliminate All Targets");
            // Remembers what was just written, so UpdateMissionTexts leaves the text alone until
            // the number of planes changes.
            shownPlanes = static_cast<std::int32_t>(game->planes.size());
            break;
        case Level::LevelType::DestroyAmountOf: {
            if (killedCount) {
                killedCount->gameObject().setActive(true);
                std::int32_t kills = 0;
                for (const DestroyAmount& entry : game->killed) kills += entry.amount;
                killedCount->setText(std::to_string(kills));
            }
            // At set-up the list gives the full amounts; UpdateMissionTexts later rewrites it with
            // what remains.
            WriteDestroyList(destroyText, false);
            if (missionName) missionName->setText(destroyText);
            break;
        }
        case Level::LevelType::Survive:
        case Level::LevelType::BonusAirdrop:
            break;
    }

    // The bonus level's own title takes the place of the mission's; the pill names the level.
    const bool bonus = level.levelType == Level::LevelType::BonusAirdrop;
    if (bonus && missionName) missionName->gameObject().setActive(false);
    SetActive(goBonusTitle, bonus);
    SetActive(goBonusBadge, bonus);

    // Finds a boss that is among the planes from the start and lets its bar replace the mission
    // title. One that joins later is caught by UpdateBossBar.
    ConnectBoss();

    // The row gets one icon per required kill, not per kind: 2 of one kind and 3 of another make
    // five icons. They join the list in this order, which UpdateDeadMarks relies on when it hands
    // out the marks.
    if (!level.requiredKills || !targetUI || !goTargets) return;
    for (const DestroyAmount& required : *level.requiredKills) {
        for (std::int32_t i = 0; i < required.amount; ++i) {
            eng::GameObject* copy = targetUI.instantiate(&goTargets->transform());
            Target* icon = copy ? copy->getComponentInChildren<Target>(true) : nullptr;
            if (!icon) continue;
            icon->connectedEnemy = required.targetPlane;
            targets.emplace_back(icon);
            copy->setActive(true);
        }
    }
}

// Builds a heading and one line per required kind in the caller's string. With remainingOnly, 3
// required and 1 killed gives a line with 2, and a kind that is finished drops out, so a completed
// mission leaves the heading alone.
void UIManager::WriteDestroyList(std::string& out, bool remainingOnly) const {
    out = "Destroy";
    const GameManager* game = GameManager::instance.get();
    if (!game || !game->currentLevel || !game->currentLevel->requiredKills) return;
    for (const DestroyAmount& required : *game->currentLevel->requiredKills) {
        std::int32_t amount = required.amount;
        if (remainingOnly) {
            const DestroyAmount* tally = game->TallyOf(required.targetPlane);
            if (!tally) continue;
            amount -= tally->amount;
            if (amount <= 0) continue;
        }
        out += '\n';
        out += std::to_string(amount);
        out += ' ';
        out += required.targetPlane.name();
    }
}

// Counts only kills the mission asks for. If it wants one kind and the tallies hold 2 of that and
// 4 of another, the result is 2.
std::int32_t UIManager::KilledOfRequiredKinds() const {
    const GameManager* game = GameManager::instance.get();
    if (!game || !game->currentLevel || !game->currentLevel->requiredKills) return 0;
    std::int32_t kills = 0;
    for (const DestroyAmount& entry : game->killed) {
        const EnemyPlane* kind = EnemyKind::of(entry.targetPlane);
        if (!kind) continue;
        const auto& required = *game->currentLevel->requiredKills;
        // Kinds are matched through EnemyKind::same rather than by comparing the references
        // themselves.
        const bool listed = std::any_of(required.begin(), required.end(),
                                        [kind](const DestroyAmount& r) { return EnemyKind::same(r.targetPlane, *kind); });
        if (listed) kills += entry.amount;
    }
    return kills;
}

void UIManager::ShowGame() {
    HideCrossPromo();
    for (const auto* control : {&goShopButton, &goPath, &goSettings, &goBonusRewarded, &goDrag2Play}) {
        SetActive(*control, false);
    }
    if (startButton) startButton->gameObject().setActive(false);
    // This loop switches the health bar on with the rest, so the bonus level's exception has to
    // come after it.
    for (const auto* hud : {&goMissionCount, &goEnergyBar, &goTargets}) SetActive(*hud, true);
    // Nothing in a bonus level can hurt the ship: a health bar there would only be noise.
    if (IsBonusLevel()) SetActive(goEnergyBar, false);
}

bool UIManager::IsBonusLevel() const {
    const GameManager* game = GameManager::instance.get();
    return game && game->currentLevel && game->currentLevel->levelType == Level::LevelType::BonusAirdrop;
}

void UIManager::update() {
    const GameManager* game = GameManager::instance.get();
    // The three helpers below use GameManager::instance without checking it; this return is what
    // allows that.
    if (!game) return;
    UpdateDeadMarks();
    UpdateMissionTexts();
    UpdateBossBar();
    // Each frame closes the healthFollow share of the gap, so the bar glides to the new value. At
    // a share of 0.1, a full bar with health at 50 goes to 0.95 first, then to 0.905.
    if (health) health->fillAmount = glm::mix(health->fillAmount, game->shipHealth / 100.0f, tuning.healthFollow);

    const bool bonusLevel = IsBonusLevel();
    // The mission is the one being played, so 4 levels won shows "Mission 5". A bonus level uses
    // 0, which no normal mission has, and shows an empty text.
    const std::int32_t mission = bonusLevel ? 0 : (LoadManager::instance ? LoadManager::instance->levelCount : 0) + 1;
    if (missionCount && mission != shownMission) {
        shownMission = mission;
        missionCount->setText(bonusLevel ? std::string() : "Mission " + std::to_string(mission));
    }
}

// The icons of one kind take their dead marks in list order, one per kill of that kind.
void UIManager::UpdateDeadMarks() {
    // An icon's rank is the number of icons of its kind before it, and it is marked while the rank
    // is below the kills. For icons A, B, A and one kill of A, the first A has rank 0 and is
    // marked, the last has rank 1 and waits for the second kill.
    const GameManager& game = *GameManager::instance;
    for (size_t i = 0; i < targets.size(); ++i) {
        Target* icon = targets[i].get();
        const EnemyPlane* kind = icon ? EnemyKind::of(icon->connectedEnemy) : nullptr;
        // A mark once shown stays; a hidden one shows when its kind has more kills than marks before it.
        if (!kind || !icon->targetDead || icon->targetDead->activeSelf()) continue;
        const std::int32_t kills = game.KillsOf(icon->connectedEnemy);
        std::int32_t rank = 0;
        // Counting stops once the rank reaches the kills, as the icon can then no longer be
        // marked.
        for (size_t j = 0; j < i && rank < kills; ++j) {
            if (targets[j] && EnemyKind::same(targets[j]->connectedEnemy, *kind)) ++rank;
        }
        if (rank < kills) icon->targetDead->setActive(true);
    }
}

void UIManager::UpdateMissionTexts() {
    const GameManager& game = *GameManager::instance;
    if (!game.currentLevel) return;
    switch (game.currentLevel->levelType) {
        case Level::LevelType::EliminateAllTargets: {
            const auto planes = static_cast<std::int32_t>(game.planes.size());
            // Planes can also join during the level, so the number is compared for any difference,
            // not just a fall.
            if (enemyLeft && planes != shownPlanes) enemyLeft->setText(std::to_string(planes));
            shownPlanes = planes;
            break;
        }
        case Level::LevelType::DestroyAmountOf: {
            // Kills only ever add up, so their sum with the number of entries tells any change.
            std::int32_t tally = static_cast<std::int32_t>(game.killed.size());
            for (const DestroyAmount& entry : game.killed) tally += entry.amount;
            // Leaves before the list is rebuilt, which spares the string work on frames without a
            // new kill.
            if (tally == shownTally) break;
            shownTally = tally;
            if (killedCount) killedCount->setText(std::to_string(KilledOfRequiredKinds()));
            WriteDestroyList(destroyText, true);
            if (missionName) missionName->setText(destroyText);
            break;
        }
        case Level::LevelType::Survive:
        case Level::LevelType::BonusAirdrop:
            break;
    }
}

// A survive level brings its boss in after the set-up: the bar takes the first boss to join the planes.
// Once the boss is down the bar goes, unless it was the last enemy standing: then the level ends.
void UIManager::UpdateBossBar() {
    if (!bossHealthbar) return;
    const GameManager& game = *GameManager::instance;
    // No enemy and a hidden bar together mean that no boss has been connected yet. ConnectBoss
    // sets both, which ends the search; a bar hidden after its boss died still holds that boss and
    // so does not search again.
    if (!bossHealthbar->connectedEnemy && !bossHealthbar->gameObject().activeSelf()) {
        ConnectBoss();
        return;
    }
    const eng::Ref<EnemyPlane>& boss = bossHealthbar->connectedEnemy;
    if (!bossHealthbar->gameObject().activeSelf() || !boss || !boss->isDead) return;
    const bool othersFlying =
        std::any_of(game.planes.begin(), game.planes.end(), [](const eng::Ref<EnemyPlane>& p) { return p && !p->isDead; });
    if (othersFlying) bossHealthbar->gameObject().setActive(false);
}

// Takes the first boss in the list and stops there. GameManager::instance must exist, which both
// callers check beforehand. The mission title makes way even in a scene without a boss bar.
void UIManager::ConnectBoss() {
    const GameManager& game = *GameManager::instance;
    for (const eng::Ref<EnemyPlane>& plane : game.planes) {
        if (!plane || !plane->isBoss) continue;
        if (missionName) missionName->gameObject().setActive(false);
        if (bossHealthbar) {
            bossHealthbar->connectedEnemy = plane;
            bossHealthbar->gameObject().setActive(true);
        }
        return;
    }
}

void UIManager::ShowVictory() {
    // All kills count here, whether or not the mission asked for their kind, and the same total
    // sets the number of skulls.
    std::int32_t kills = 0;
    if (const GameManager* game = GameManager::instance.get()) {
        for (const DestroyAmount& entry : game->killed) kills += entry.amount;
    }
    if (victoryKillAmount) victoryKillAmount->setText(std::to_string(kills) + " Kills");
    if (victorySkull) {
        // Without a row of their own the skulls go directly under this object.
        eng::Transform* row = victorySkulls ? &victorySkulls->transform() : &transform();
        for (std::int32_t i = 0; i < kills; ++i) {
            if (eng::GameObject* skull = victorySkull.instantiate(row)) skull->setActive(true);
        }
    }
    // The ad is requested before the victory screen is switched on. Without an adaptor that step
    // is skipped and the screen still comes.
    if (Nuvoro::KorvelAdaptor* ad = adAdaptor()) ad->ShowInterstitial(Nuvoro::KorvelAdaptor::Placement::BeforeLC);
    SetActive(victory, true);
    HideCrossPromo();
}

void UIManager::ShowFail() {
    SetActive(defeat, true);
    HideCrossPromo();
}

void UIManager::ShowShop() {
    SetActive(shop, true);
    // Closes the path, keys, settings and HUD parts behind the shop. The drag hint, which IsShown
    // looks at, is not switched off here.
    for (const auto* hidden : {&goEnergyBar, &goTargets, &goKeys, &goSettings, &goPath, &goMissionCount}) {
        SetActive(*hidden, false);
    }
    HideCrossPromo();
}

void UIManager::ShowChest() {
    SetActive(victory, false);
    SetActive(chest, true);
    if (uiChest) uiChest->Build();
    HideCrossPromo();
}

void UIManager::ShowUnlock() {
    // The unlock screen takes the place of the victory screen, as the chest does, so the two are
    // not left on top of each other.
    SetActive(victory, false);
    SetActive(unlock, true);
    HideCrossPromo();
}

void UIManager::Restart() {
    // A second tap on the way out must not load the scene twice.
    if (restarting) return;
    restarting = true;
    HideCrossPromo();
    // The time scale is global and would carry over into the next scene if the level ended slowed
    // or paused.
    eng::Time::setTimeScale(1.0f);
    // The routine is started on LoadManager, so it does not depend on the screens that are being
    // left.
    if (LoadManager* progress = LoadManager::instance.get()) progress->startRoutine(progress->NextLevel());
}

void UIManager::OnTapBonusRewarded() {
    if (Nuvoro::KorvelAdaptor* ad = adAdaptor()) {
        // The answer comes back through the callback bound under this name in awake. The app event
        // below counts the tap, so it is logged whether or not a video is shown or watched to the
        // end.
        ad->ShowRewarded(Nuvoro::RewardedType::Bonus, eng::Ref<eng::Component>(this), kBonusCallback);
    } else {
        eng::Log::error("ui: no ad adaptor in this scene; the bonus video cannot be asked for");
    }
    ServiceGuard::Run("ui: bonus app event", [] { SocialSDK::LogAppEvent("Bonus"); });
}

void UIManager::OnCallBackBonusRewarded(bool isRewarded) {
    LoadManager* progress = LoadManager::instance.get();
    // A video that earned no reward changes nothing: the offer stays open and the start screen
    // remains.
    if (!isRewarded || !progress) return;
    // The next set-up gives the bonus level once the counter has reached the bonus pace, and a remote
    // pace can lie above 100: the video paid for a bonus level, so the counter reaches the pace.
    progress->bonusCounter = std::max(tuning.rewardedBonusCounter, progress->bonusPerMission);
    progress->isUsedRewardedBonus = true;
    // Saved before the restart, so that the earned bonus level is not lost if the game closes
    // during loading.
    progress->SaveGame();
    Restart();
}

void UIManager::ShowCrossPromo() {
    ServiceGuard::Run("ui: cross-promotion", [] { KVAdvertisementManager::Instance().showCrossPromo(); });
}

void UIManager::HideCrossPromo() {
    // A show still waiting under this name would bring the card back after it was hidden, so it is
    // cancelled first.
    cancelInvoke("ShowCrossPromo");
    ServiceGuard::Run("ui: cross-promotion", [] { KVAdvertisementManager::Instance().hideCrossPromo(); });
}

// The drag-to-play hint stands for the start screen: it shows until the level starts.
bool UIManager::IsShown() const { return goDrag2Play && goDrag2Play->activeInHierarchy(); }

void UIManager::ListButtons(std::vector<NamedButton>& out) const {
    if (startButton) out.push_back({"Start", startButton});
    // The shop and bonus controls are held as objects rather than buttons, so they go through
    // AddButton.
    AddButton(out, "Shop", goShopButton);
    AddButton(out, "Bonus", goBonusRewarded);
}

bool UIManager::ShowsSign(std::string_view sign) const {
    // Only the shop badge is known here; any other name gives false. The badge counts as shown
    // only if its parents are active as well.
    return sign == "ShopBadge" && goShopRemark && goShopRemark->activeInHierarchy();
}
