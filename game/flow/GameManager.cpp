/*
 * Prepares a level, starts it, and forwards the battle to three parts on the same object. After
 * awake has claimed the single instance, start records the rest poses and applies the stored
 * selections; InitializeLevel then picks the level and seeds the kill tally, and StartGame
 * launches the routines that play it. Progress and selections are read from and written to
 * LoadManager. When a part is absent, its calls do nothing or return an empty routine.
 */
#include "game/flow/GameManager.h"

#include <cmath>
#include <string>

#include "game/enemies/EnemyKind.h"
#include "game/enemies/EnemyPlane.h"
#include "game/flow/Aiming.h"
#include "game/flow/LevelEvents.h"
#include "game/flow/LevelOutcome.h"
#include "game/flow/LoadManager.h"
#include "game/flow/MissionDirector.h"
#include "game/progress/MapManager.h"
#include "game/progress/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/SingleInstance.h"
#include "platform/render/Sky.h"

namespace {

// The scene is drawn 720 pixels wide whatever the device, keeping the screen's proportions.
constexpr float kRenderWidth = 720.0f;

}  // namespace

// Each tuning is assigned after addComponent returns, so a part cannot rely on it while it is
// being constructed.
GameManager* GameManager::AddTo(eng::GameObject& holder, const AimingTuning& aiming, const MissionDirectorTuning& missions,
                                const LevelOutcomeTuning& outcome) {
    GameManager* game = holder.addComponent<GameManager>();
    game->aiming = holder.addComponent<Aiming>(*game);
    game->aiming->tuning = aiming;
    game->missions = holder.addComponent<MissionDirector>(*game);
    game->missions->tuning = missions;
    game->outcome = holder.addComponent<LevelOutcome>(*game);
    game->outcome->tuning = outcome;
    return game;
}

void GameManager::awake() {
    // A rejected duplicate removes just this component and leaves before it can touch the
    // resolution.
    if (!eng::claimSingleInstance(instance, this)) {
        eng::destroy(this);
        return;
    }
    // A 1080 by 2160 screen gives 2160 / 1080 * 720 = 1440. The casts keep integer division from
    // cutting the ratio to a whole number.
    const float height = static_cast<float>(eng::Screen::height()) / static_cast<float>(eng::Screen::width()) * kRenderWidth;
    eng::Screen::setResolution(static_cast<int>(kRenderWidth), static_cast<int>(std::floor(height)));
}

void GameManager::start() {
    // The hull is what the strikes shake and a second chance sets back, so its rest is the one to keep.
    shipDefaulRot = (shipObject ? shipObject->transform() : transform()).localEulerAngles();
    if (eng::Camera* camera = eng::Camera::main()) {
        eng::Transform& rig = camera->transform();
        // A camera without a parent is recorded as an empty reference; the position and rotation
        // below are local to whatever parent was recorded.
        cameraDefaultParent = rig.parent() ? TransformRef(&rig.parent()->gameObject()) : TransformRef();
        cameraDefaultPos = rig.localPosition();
        cameraDefaultRot = rig.localEulerAngles();
    }
    if (crosshairPosition && LoadManager::instance) {
        if (eng::Transform* holder = crosshairPosition->transform().parent()) {
            // The scale goes on the crosshair's parent, so the crosshair's own local scale stays
            // as it was.
            holder->setLocalScale(glm::vec3(1.0f) * LoadManager::instance->cursorScale);
        }
    }
    levelMoney = 0;
    lastShipHealth = 90;
    SetSkin();
    SetGun();
    SetTheme();
}

// Returns a usable index and also writes the correction through the reference, so LoadManager's
// own field becomes 0 and later reads agree. The sign is tested first because a negative number
// cast to size_t turns huge. With a count of 3, a stored 2 is kept, while 3 and -1 become 0.
// Callers rule out empty arrays beforehand, since 0 would not be a valid index there.
std::int32_t GameManager::selectionWithin(std::int32_t& selection, size_t count, const char* what) {
    if (selection >= 0 && static_cast<size_t>(selection) < count) return selection;
    eng::Log::error(std::string("game: stored ") + what + " " + std::to_string(selection) + " is outside the " +
                    std::to_string(count) + " there are, taken as 0");
    selection = 0;
    return selection;
}

void GameManager::SetSkin() {
    if (!LoadManager::instance || !mtrGun || txtSkins.empty()) return;
    const std::int32_t skin = selectionWithin(LoadManager::instance->currentSkin, txtSkins.size(), "currentSkin");
    mtrGun->mainTexture = txtSkins[static_cast<size_t>(skin)];
}

void GameManager::SetGun() {
    if (!LoadManager::instance || goGuns.empty()) return;
    const std::int32_t gun = selectionWithin(LoadManager::instance->currentGun, goGuns.size(), "currentGun");
    for (size_t i = 0; i < goGuns.size(); ++i) {
        // Visits the whole list so that models other than the selected one are switched off,
        // whatever was active before. Empty slots are skipped but still count as an index.
        if (goGuns[i]) goGuns[i]->setActive(static_cast<std::int32_t>(i) == gun);
    }
}

void GameManager::SetTheme() {
    if (!LoadManager::instance || themes.empty()) return;
    const std::int32_t theme = selectionWithin(LoadManager::instance->currentTheme, themes.size(), "currentTheme");
    eng::Sky::setMaterial(themes[static_cast<size_t>(theme)]);
}

// Needs a live LoadManager and, unless a bonus is due, a non-null level. It appends to the tally
// without clearing it, so a second call on the same object would add the entries again.
void GameManager::InitializeLevel(std::shared_ptr<Level> sellectedLevel) {
    LoadManager& progress = *LoadManager::instance;
    if (MapManager::instance) {
        if (eng::Ref<MapLevelPoint> point = MapManager::instance->GetLevelPoint(progress.levelCount)) {
            transform().setPosition(point->transform().position());
        }
    }
    // The level's own sea stays where the level is played while the ship sails on after a victory.
    if (ingameWater) ingameWater->transform().setParent(nullptr, true);

    // With bonusPerMission at 3, counters 0 to 2 play the level passed in; at 3 the bonus replaces
    // it and the argument goes unused.
    if (progress.bonusCounter < progress.bonusPerMission) {
        currentLevel = std::move(sellectedLevel);
    } else {
        // The disk keeps the counter that earned this bonus until the level is played (StartGame): a
        // player who closes the game on this start screen is offered the bonus again.
        progress.bonusCounterUntilPlayed = progress.bonusCounter;
        progress.bonusCounter = 0;
        currentLevel = std::make_shared<Level>();
        currentLevel->levelType = Level::LevelType::BonusAirdrop;
    }

    switch (currentLevel->levelType) {
        // This kind gets its content from the level's template, so no tally is seeded and no
        // mission routine is started here.
        case Level::LevelType::EliminateAllTargets:
            if (currentLevel->level && SpawnPoint) {
                currentLevel->level.instantiate(SpawnPoint->transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            }
            break;
        case Level::LevelType::DestroyAmountOf:
        case Level::LevelType::Survive:
            if (currentLevel->requiredKills) {
                for (const DestroyAmount& required : *currentLevel->requiredKills) {
                    // A requirement of 5 is entered as 0 of the same enemy, and the level's own
                    // list stays unchanged. Seeding comes before startRoutine so that the mission
                    // finds its entries however early it first runs.
                    killed.push_back(DestroyAmount{required.targetPlane, 0});
                }
            }
            startRoutine(currentLevel->levelType == Level::LevelType::Survive ? Survive() : DestroyAmountOf());
            break;
        case Level::LevelType::BonusAirdrop:
            if (bonusAirdropLevel && SpawnPoint) bonusAirdropLevel.instantiate(&SpawnPoint->transform());
            break;
    }

    // Published once currentLevel and the tally are in place, so that listeners can read both.
    LevelEvents<LevelSetUp>::publish({});
    if (MapManager::instance) MapManager::instance->ShowMap(progress.showMapIngame);
}

void GameManager::StartGame() {
    if (SoundManager* sound = SoundManager::instance.get(); sound && sound->cameraSource) {
        sound->cameraSource->playOneShot(sound->startSound);
    }
    const std::int32_t level = LoadManager::instance ? LoadManager::instance->levelCount : 0;
    LevelEvents<LevelStarted>::publish({level});
    levelMoney = 0;
    // Set before the two routines below are started, so they see a running level from their first
    // step.
    gameStarted = true;
    // The earned bonus level is used up now that it is played. The cleared counter goes to disk with
    // the level's next save (a key shot, the victory at the latest), so a quit before it loses nothing.
    if (LoadManager::instance) LoadManager::instance->bonusCounterUntilPlayed = 0;
    startRoutine(LevelCycle());
    startRoutine(KeySpawn());
}

// Searches in list order, so an earlier entry hides a later one of the same kind. Null means that
// the reference yields no enemy or that its kind has no entry. The pointer leads into the killed
// vector: do not keep it across an insertion, which may move the entries.
const DestroyAmount* GameManager::TallyOf(const EnemyRef& kind) const {
    const EnemyPlane* wanted = EnemyKind::of(kind);
    if (!wanted) return nullptr;
    for (const DestroyAmount& entry : killed) {
        if (EnemyKind::same(entry.targetPlane, *wanted)) return &entry;
    }
    return nullptr;
}

// A kind without an entry also gives 0; use TallyOf where that must be told apart from a listed
// kind with no kills yet.
std::int32_t GameManager::KillsOf(const EnemyRef& kind) const {
    const DestroyAmount* entry = TallyOf(kind);
    return entry ? entry->amount : 0;
}

glm::vec3 GameManager::BombingPosition() const {
    return bombingPoint ? bombingPoint->transform().position() : glm::vec3(0.0f);
}

// The battle is the parts'. A GameManager made without them has no battle to run.
eng::Routine GameManager::DestroyAmountOf() { return missions ? missions->DestroyAmountOf() : eng::Routine(); }
eng::Routine GameManager::Survive() { return missions ? missions->Survive() : eng::Routine(); }
eng::Routine GameManager::LevelCycle() { return missions ? missions->LevelCycle() : eng::Routine(); }
eng::Routine GameManager::KeySpawn() { return missions ? missions->KeySpawn() : eng::Routine(); }

void GameManager::hit() {
    if (aiming) aiming->hit();
}

void GameManager::killConfirmed() {
    if (outcome) outcome->killConfirmed();
}

// Hands the part's routine back to the caller, whose startRoutine decides which component it runs
// on.
eng::Routine GameManager::Victory() { return outcome ? outcome->Victory() : eng::Routine(); }
eng::Routine GameManager::GameOver() { return outcome ? outcome->GameOver() : eng::Routine(); }

void GameManager::SecondChance() {
    if (outcome) outcome->SecondChance();
}
