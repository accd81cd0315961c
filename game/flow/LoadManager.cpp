#include "game/flow/LoadManager.h"

#include <algorithm>
#include <initializer_list>

#include "game/flow/GameManager.h"
#include "game/flow/LevelCatalogue.h"
#include "game/flow/RemoteLevel.h"
#include "game/flow/RemoteValues.h"
#include "game/flow/Save.h"
#include "game/flow/TestManager.h"
#include "game/progress/MapManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SingleInstance.h"
#include "platform/core/Time.h"
#include "platform/storage/Json.h"
#include "platform/storage/PreferencesStore.h"

namespace {

constexpr const char* kSaveKey = "save";
constexpr const char* kBonusCounterKey = "bonuscounter";
constexpr int kFrameRate = 60;

// What a new player owns: nine slots each, the starting skin, and the starting gun and theme with the
// three that come free.
constexpr size_t kOwnershipSlots = 9;
std::vector<bool> defaultOwnership(std::initializer_list<size_t> owned) {
    std::vector<bool> flags(kOwnershipSlots, false);
    for (size_t index : owned) flags[index] = true;
    return flags;
}

void fillIfEmpty(std::vector<bool>& flags, std::initializer_list<size_t> owned) {
    if (flags.empty()) flags = defaultOwnership(owned);
}

// A stored save that cannot be read is kept under a key of its own, never overwritten.
std::string keyForUnreadableSave(const eng::PreferencesStore& prefs) {
    std::string key = std::string(kSaveKey) + ".bad";
    for (int n = 2; prefs.hasKey(key); ++n) key = std::string(kSaveKey) + ".bad." + std::to_string(n);
    return key;
}

// `written` is what the file said when the number had to be mended to fit its field at all.
void takeWithin(const char* key, std::int32_t& value, IntRange range, const std::string& written) {
    const std::string said = written.empty() ? std::to_string(value) : written;
    value = range.nearest(value);
    eng::Log::error("progress: stored " + std::string(key) + " " + said + " is out of range " + std::to_string(range.least) +
                    " to " + std::to_string(range.most) + ", taken as " + std::to_string(value));
}

}  // namespace

void LoadManager::awake() {
    if (!eng::claimSingleInstance(instance, this)) {
        // The scene is loaded again for every level and brings its own copy; only the first one stays.
        setEnabled(false);
        eng::destroy(&gameObject());
        return;
    }
    eng::dontDestroyOnLoad(&gameObject());
    eng::Time::setTargetFrameRate(kFrameRate);
    readRemoteFlags();
}

void LoadManager::readRemoteFlags() {
    RemoteValues& remote = RemoteValues::current();
    showMapIngame = remote.GetBool("showMapInGame", showMapIngame);
    newWater = remote.GetBool("newWater", newWater);
    skipPlaneWaiting = remote.GetBool("skipPlaneWaiting", skipPlaneWaiting);
    progressionMapEnabled = remote.GetBool("showMap", progressionMapEnabled);
    tapToPlay = remote.GetBool("tapToPlay", tapToPlay);
    // Below 1 a chest cycle would have no level to hand its keys out in, and the bonus rule would turn
    // every level into a bonus level for good.
    keyPerLevel = remote.GetInt("chestLevel", keyPerLevel, limits.chestLevel.least, limits.chestLevel.most);
    bonusPerMission = remote.GetInt("bonusLevel", bonusPerMission, limits.bonusLevel.least, limits.bonusLevel.most);
    cursorScale = remote.GetFloat("CursorScale", cursorScale, limits.cursorScale.least, limits.cursorScale.most);
}

void LoadManager::start() {
    if (instance.get() != this) return;
    LoadRemoteLevel();
    LoadSave();
}

void LoadManager::LoadRemoteLevel() {
    const std::string defaultText = LevelCatalogue::document(defaultLevel);

    eng::Log::info("=================== REMOTE JSON DATA ========================");
    eng::Log::info(defaultText);
    eng::Log::info("=============================================================");
    eng::Log::info(std::string("====== JSON LEVEL KEY : ") + LevelCatalogue::remoteKey + " =====");

    const std::string remoteText = RemoteValues::current().Get(LevelCatalogue::remoteKey, defaultText);
    LevelCatalogue::Choice choice =
        LevelCatalogue::choose(remoteText, defaultText, enemyNames, enemyPlanes, limits.mostOfOneKind);
    if (!choice.remoteRefused) {
        eng::Log::info("====== STARTED WITH REMOTE JSON =====");
    } else {
        eng::Log::error("levels: the remote level list cannot be used (" + *choice.remoteRefused + ")");
        if (choice.builtInRefused) {
            eng::Log::error("levels: the built-in level list cannot be used either (" + *choice.builtInRefused + ")");
        }
        eng::Log::info("====== !!!!!!!! STARTED WITH DEFAULT JSON !!!!!!!!! ======");
    }
    levels = std::move(choice.levels);
    choice.used.log();
}

void LoadManager::LoadSave() {
    eng::Log::info("Save game");
    eng::PreferencesStore& prefs = eng::PreferencesStore::current();
    bonusCounter = prefs.getInt(kBonusCounterKey, 0);
    if (!limits.bonusCounter.holds(bonusCounter)) takeWithin(kBonusCounterKey, bonusCounter, limits.bonusCounter, {});
    bonusCounterUntilPlayed = 0;

    bool restored = false;
    if (prefs.hasKey(kSaveKey)) {
        const std::string text = prefs.getString(kSaveKey);
        Save save;
        std::vector<eng::JsonMend> mends;
        if (eng::JsonResult read = eng::Json::read(text, save, mends)) {
            savedProgress() = save.savedProgress();
            bringStoredIntoRange(mends);
            for (const SavedLevel& stored : save.levels) {
                auto same = std::find_if(levels.begin(), levels.end(),
                                         [&](const auto& level) { return level->levelId == stored.levelId; });
                if (same != levels.end()) (*same)->completed = stored.completed;
            }
            restored = true;
        } else {
            const std::string aside = keyForUnreadableSave(prefs);
            prefs.setString(aside, text);
            prefs.deleteKey(kSaveKey);
            eng::Log::error("progress: the stored save is unreadable (" + read.message() + "), kept as \"" + aside +
                            "\"; starting from the defaults");
        }
    }
    if (!restored) SaveGame();
    LoadLevel();
}

// A file edited by hand or damaged may hold any number: each counter is taken within its range, so
// no sum the game adds to it can overflow and no screen shows a negative count.
void LoadManager::bringStoredIntoRange(const std::vector<eng::JsonMend>& mends) {
    struct Stored {
        const char* key;
        std::int32_t& value;
        IntRange range;
    };
    const Stored counters[] = {
        {"currentMoney", currentMoney, limits.currentMoney},
        {"levelCount", levelCount, limits.levelCount},
        {"collectedKey", collectedKey, limits.collectedKey},
        {"keyPassedLevel", keyPassedLevel, limits.keyPassedLevel},
    };
    for (const Stored& counter : counters) {
        auto mend = std::find_if(mends.begin(), mends.end(), [&](const eng::JsonMend& m) { return m.key == counter.key; });
        if (mend == mends.end() && counter.range.holds(counter.value)) continue;
        takeWithin(counter.key, counter.value, counter.range, mend != mends.end() ? mend->found : std::string());
    }
}

void LoadManager::AddMoney(std::int64_t amount) {
    currentMoney = limits.currentMoney.nearest(static_cast<std::int64_t>(currentMoney) + amount);
}

void LoadManager::SaveGame() {
    fillIfEmpty(unlockedSkin, {0});
    fillIfEmpty(unlockedGun, {0, 6, 7, 8});
    fillIfEmpty(unlockedTheme, {0, 6, 7, 8});

    Save save;
    save.savedProgress() = savedProgress();
    save.levels.reserve(levels.size());
    for (const auto& level : levels) save.levels.push_back(SavedLevel{level->levelId, level->completed, level});

    eng::PreferencesStore& prefs = eng::PreferencesStore::current();
    prefs.setString(kSaveKey, eng::Json::write(save));
    // A rewarded bonus taken on the bonus level's own start screen asks for more than the one waiting.
    prefs.setInt(kBonusCounterKey, std::max(bonusCounter, bonusCounterUntilPlayed));
    const bool saved = prefs.commit();
    if (!saved && !saveFailed) {
        eng::Log::error("progress: not saved, " + prefs.file().string() +
                        " cannot be written; the game tries again at every save");
    } else if (saved && saveFailed) {
        eng::Log::info("progress: saved again");
    }
    saveFailed = !saved;
}

eng::Routine LoadManager::NextLevel() {
    eng::Time::setTimeScale(1.0f);
    const auto load = eng::Engine::current().scenes().loadSceneAsync(eng::Engine::current().scenes().activeSceneName());
    // The predicate borrows the load, which this routine's frame keeps alive: a predicate that owns a
    // shared_ptr would be destroyed twice by gcc 12's coroutine temporaries.
    const eng::AsyncSceneLoad* pending = load.get();
    co_await eng::waitUntil([pending] { return pending->isDone(); });
    LoadSave();
}

void LoadManager::LoadLevel() {
    if (MapManager::instance) MapManager::instance->CreateNewMap();
    std::shared_ptr<Level> choice = chooseLevel();
    if (GameManager::instance) GameManager::instance->InitializeLevel(choice);
}

std::shared_ptr<Level> LoadManager::chooseLevel() {
    if (TestManager::instance && TestManager::instance->testEnable) return TestManager::instance->testLevel;
    for (const auto& level : levels) {
        if (!level->completed) return level;
    }
    if (levels.empty()) {
        eng::Log::error("levels: the catalogue is empty; playing a level without enemies");
        auto empty = std::make_shared<Level>();
        empty->levelType = Level::LevelType::Survive;
        empty->requiredKills.emplace();
        return empty;
    }
    // Every level is won: replay one at random. The flag is cleared in memory only, so the next
    // reload restores it from the save and draws again.
    const int r = eng::Random::global().range(0, static_cast<int>(levels.size()));
    levels[static_cast<size_t>(r)]->completed = false;
    return levels[static_cast<size_t>(r)];
}
