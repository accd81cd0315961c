/*
 * Boots the game scene on prepared preferences and remote values, then checks what LoadManager
 * reads, which level it chooses and what it writes back. Saves and remote values have to be set
 * before bootGame(), because the boot reads them and picks GameManager's current level. SaveGame()
 * then carries the state in memory to the preferences, and reload() or quitAndRelaunch() shows
 * what comes back. Tests that care about the disk open a second PreferencesStore on the same
 * folder.
 */
#include <cmath>
#include <limits>

#include "game/flow/GameManager.h"
#include "game/flow/LoadManager.h"
#include "game/flow/TestManager.h"
#include "tests/game/flow/GameSceneFixture.h"

namespace {

using test::GameSceneFixture;
using LevelType = Level::LevelType;

// The positions in `set` must lie below `count`. For example flagsSet(9, {0, 6, 7, 8}) is true at
// 0, 6, 7 and 8 and false at 1 to 5.
std::vector<bool> flagsSet(size_t count, std::initializer_list<size_t> set) {
    std::vector<bool> flags(count, false);
    for (size_t i : set) flags[i] = true;
    return flags;
}

// Ids run from 0, and those below completedUpTo are won: (10, 4) gives ten entries with 0 to 3
// completed. Each entry carries no level data, just its id and flag.
Save savedWithLevels(int count, int completedUpTo) {
    Save save;
    for (int id = 0; id < count; ++id) {
        save.levels.push_back(SavedLevel{id, id < completedUpTo, nullptr});
    }
    return save;
}

TEST_F(GameSceneFixture, FreshInstallSavesTheDefaultsAndPlaysTheFirstLevel) {
    bootGame();
    ASSERT_TRUE(prefs().hasKey("save"));
    ASSERT_TRUE(prefs().hasKey("bonuscounter"));
    // The fallback of -1 tells a stored 0 from a key that is absent.
    EXPECT_EQ(prefs().getInt("bonuscounter", -1), 0);
    const Save save = storedSave();
    EXPECT_EQ(save.currentMoney, 0);
    EXPECT_EQ(save.levelCount, 0);
    EXPECT_EQ(save.currentSkin, 0);
    EXPECT_EQ(save.currentGun, 0);
    EXPECT_EQ(save.currentTheme, 0);
    EXPECT_EQ(save.askUnlockIndex, 0);
    EXPECT_EQ(save.unlockedSkin, flagsSet(9, {0}));
    EXPECT_EQ(save.unlockedGun, flagsSet(9, {0, 6, 7, 8}));
    EXPECT_EQ(save.unlockedTheme, flagsSet(9, {0, 6, 7, 8}));
    EXPECT_FALSE(save.isUsedRewardedBonus);
    ASSERT_EQ(save.levels.size(), LoadManager::instance->levels.size());
    for (const SavedLevel& level : save.levels) EXPECT_FALSE(level.completed);
    EXPECT_EQ(GameManager::instance->currentLevel->levelId, 0);
    EXPECT_EQ(GameManager::instance->currentLevel->levelType, LevelType::Survive);
}

TEST_F(GameSceneFixture, SavedKeysAreWrittenInTheStoredOrder) {
    bootGame();
    // The expected order is not alphabetical, so this also relies on the parser handing the keys
    // back in the order of the text.
    const eng::JsonValue stored = eng::JsonValue::parse(prefs().getString("save"));
    std::vector<std::string> keys;
    for (const auto& item : stored.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"currentMoney", "levelCount", "currentSkin", "currentGun", "currentTheme",
                                              "askUnlockIndex", "collectedKey", "keyPassedLevel", "unlockedSkin",
                                              "unlockedGun", "unlockedTheme", "isUsedRewardedBonus", "levels"}));
    std::vector<std::string> levelKeys;
    for (const auto& item : stored["levels"][0].items()) levelKeys.push_back(item.key());
    EXPECT_EQ(levelKeys, (std::vector<std::string>{"levelId", "isTemp", "completed", "level", "requiredKills",
                                                   "planeDistances", "levelType"}));
    // The kind of enemy is stored by name, not by a number or a reference.
    EXPECT_EQ(stored["levels"][0]["requiredKills"][0]["targetPlane"], "Plane");
}

TEST_F(GameSceneFixture, StoredOwnershipArraysKeepTheirLengthAndEmptyOnesGetTheDefault) {
    Save save;
    save.unlockedGun = std::vector<bool>(12, true);
    save.unlockedSkin = {};
    store(save);
    bootGame();
    EXPECT_EQ(LoadManager::instance->unlockedGun.size(), 12u);
    // An empty array stays empty in memory after loading. The default, with just the first skin
    // unlocked, appears when the save is written.
    EXPECT_TRUE(LoadManager::instance->unlockedSkin.empty());
    LoadManager::instance->SaveGame();
    const Save written = storedSave();
    EXPECT_EQ(written.unlockedGun, std::vector<bool>(12, true));
    EXPECT_EQ(written.unlockedSkin, flagsSet(9, {0}));
}

TEST_F(GameSceneFixture, ASaveOfMoreLevelsThanTheCatalogueMarksOnlyTheLevelsItHas) {
    // Five levels, while the save below lists ten. The surplus ids 5 to 9 must be skipped on
    // loading rather than used as positions in the shorter list.
    remote({{"level", R"({"level":[{"enemies":[]},{"enemies":[]},{"enemies":[]},{"enemies":[]},{"enemies":[]}]})"}});
    store(savedWithLevels(10, 4));
    bootGame();
    const auto& levels = LoadManager::instance->levels;
    ASSERT_EQ(levels.size(), 5u);
    for (int id = 0; id < 4; ++id) EXPECT_TRUE(levels[static_cast<size_t>(id)]->completed);
    EXPECT_FALSE(levels[4]->completed);
    // Levels 0 to 3 are won, so the first one still open is 4.
    EXPECT_EQ(GameManager::instance->currentLevel, levels[4]);
    LoadManager::instance->SaveGame();
    // Saving writes the catalogue's levels, so the five surplus entries are gone from the store
    // afterwards.
    EXPECT_EQ(storedSave().levels.size(), 5u);
}

TEST_F(GameSceneFixture, AWonLevelStaysWonAfterAReloadAndTheNextIsChosen) {
    bootGame();
    GameManager::instance->currentLevel->completed = true;
    LoadManager::instance->levelCount = 1;
    LoadManager::instance->SaveGame();
    reload();
    EXPECT_TRUE(LoadManager::instance->levels[0]->completed);
    EXPECT_EQ(GameManager::instance->currentLevel->levelId, 1);
}

TEST_F(GameSceneFixture, EveryLevelWonReplaysOneAtRandomClearedInMemoryOnly) {
    remote({{"level", R"({"level":[{"enemies":[]},{"enemies":[]},{"enemies":[]}]})"}});
    store(savedWithLevels(3, 3));
    bootGame();
    // The pick is random, so the test counts the won levels instead of expecting a certain id: one
    // of three is cleared and two stay won.
    const std::shared_ptr<Level> chosen = GameManager::instance->currentLevel;
    EXPECT_FALSE(chosen->completed);
    int stillWon = 0;
    for (const auto& level : LoadManager::instance->levels) stillWon += level->completed ? 1 : 0;
    EXPECT_EQ(stillWon, 2);
    // The cleared flag did not reach the store. There all three levels are still won, so the
    // reload finds a finished catalogue again.
    for (const SavedLevel& level : storedSave().levels) EXPECT_TRUE(level.completed);
    reload();
    EXPECT_FALSE(GameManager::instance->currentLevel->completed);
    stillWon = 0;
    for (const auto& level : LoadManager::instance->levels) stillWon += level->completed ? 1 : 0;
    EXPECT_EQ(stillWon, 2);
}

struct BonusCase {
    const char* name;
    int bonusCounter;
    LevelType expected;
};
// No remote value is set here, so the pace is the default one: a counter of 3 falls short and 4
// reaches it. A counter far above it, such as 100, counts as reached too.
const BonusCase kBonusCases[] = {
    {"below the pace plays the chosen level", 3, LevelType::Survive},
    {"at the pace plays the bonus level", 4, LevelType::BonusAirdrop},
    {"the rewarded bonus plays the bonus level", 100, LevelType::BonusAirdrop},
};

// The earned bonus is used up when it is played, not when it is set up behind the start screen: a
// save there (a purchase in the shop) keeps it on disk, a player who quits there gets it again, and one
// who plays it gets the chosen level next.
TEST_F(GameSceneFixture, TheBonusRuleReplacesTheChosenLevelUntilTheBonusLevelIsPlayed) {
    for (const BonusCase& c : kBonusCases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a relaunch with emptied preferences, so a counter or a bonus level
        // of the case before cannot decide this one.
        quitAndRelaunch();
        prefs().deleteAll();
        store(Save{}, c.bonusCounter);
        bootGame();
        const bool bonus = c.expected == LevelType::BonusAirdrop;
        EXPECT_EQ(GameManager::instance->currentLevel->levelType, c.expected);
        // In memory the counter drops to 0 as soon as the bonus level is set up. The stored value
        // is checked separately below, since the two differ until the level is played.
        EXPECT_EQ(LoadManager::instance->bonusCounter, bonus ? 0 : c.bonusCounter);
        if (!bonus) continue;
        EXPECT_FALSE(GameManager::instance->currentLevel->requiredKills.has_value());
        LoadManager::instance->SaveGame();
        // A new store reads the file itself. With a counter of 4, memory holds 0 here while the
        // disk must still say 4, even after a save.
        EXPECT_EQ(eng::PreferencesStore(folder.dataFolder()).getInt("bonuscounter", -1), c.bonusCounter);

        quitAndRelaunch();
        bootGame();
        EXPECT_EQ(GameManager::instance->currentLevel->levelType, LevelType::BonusAirdrop);
        // Starting the game is what uses the bonus up. The save after it writes 0, and so the
        // reload goes back to level 0 of the catalogue.
        GameManager::instance->StartGame();
        LoadManager::instance->SaveGame();
        EXPECT_EQ(eng::PreferencesStore(folder.dataFolder()).getInt("bonuscounter", -1), 0);
        reload();
        EXPECT_EQ(GameManager::instance->currentLevel->levelType, LevelType::Survive);
        EXPECT_EQ(GameManager::instance->currentLevel->levelId, 0);
    }
}

TEST_F(GameSceneFixture, AnUnreadableSaveIsKeptAsideAndTheGameStartsFromTheDefaults) {
    // The text has no closing brace, so it cannot be parsed at all, and its money is a word
    // instead of a number.
    prefs().setString("save", "{\"currentMoney\": \"lots\"");
    prefs().setInt("bonuscounter", 2);
    ASSERT_TRUE(prefs().commit());
    eng::LogCapture capture;
    bootGame();
    EXPECT_TRUE(capture.containsError("progress: the stored save is unreadable"));
    // The bad text is kept unchanged under a key of its own, because "save" itself is overwritten
    // with the defaults during the same boot.
    EXPECT_EQ(prefs().getString("save.bad"), "{\"currentMoney\": \"lots\"");
    EXPECT_EQ(storedSave().currentMoney, 0);
    EXPECT_EQ(GameManager::instance->currentLevel->levelId, 0);
    // The bad copy went to disk with the fresh save, and a second bad save does not overwrite it.
    eng::PreferencesStore reread(folder.dataFolder());
    EXPECT_TRUE(reread.hasKey("save.bad"));
}

// Loading reads only the ids and flags of the stored levels, so a value of the catalogue that JSON
// cannot hold (written as null) costs the player nothing.
TEST_F(GameSceneFixture, ACatalogueValueJsonCannotHoldDoesNotCostTheSave) {
    bootGame();
    LoadManager::instance->levels[0]->planeDistances = std::numeric_limits<float>::quiet_NaN();
    LoadManager::instance->levels[0]->completed = true;
    LoadManager::instance->currentMoney = 999;
    eng::LogCapture capture;
    LoadManager::instance->SaveGame();
    EXPECT_FALSE(capture.containsError("progress"));
    const eng::JsonValue stored = eng::JsonValue::parse(eng::PreferencesStore(folder.dataFolder()).getString("save"));
    EXPECT_TRUE(stored["levels"][0]["planeDistances"].is_null());
    // The relaunch makes the values below come from the disk and not from the progress holder,
    // which would outlive a mere reload.
    quitAndRelaunch();
    bootGame();
    EXPECT_EQ(LoadManager::instance->currentMoney, 999);
    EXPECT_TRUE(LoadManager::instance->levels[0]->completed);
    EXPECT_EQ(GameManager::instance->currentLevel->levelId, 1);
}

TEST_F(GameSceneFixture, SaveAndBonusCounterReachTheDiskInOneCommit) {
    bootGame();
    int commits = 0;
    // The hook runs once for each commit, and its true lets the commit go through. Saving the two
    // keys in separate commits would count 2 here, and a stop between them could leave a counter
    // that does not belong to its save.
    prefs().setCommitHook([&] {
        ++commits;
        return true;
    });
    LoadManager::instance->bonusCounter = 3;
    LoadManager::instance->currentMoney = 40;
    LoadManager::instance->SaveGame();
    EXPECT_EQ(commits, 1);
    // A commit cut short leaves both keys as they were on disk.
    prefs().setCommitHook([] { return false; });
    LoadManager::instance->bonusCounter = 1;
    LoadManager::instance->currentMoney = 80;
    LoadManager::instance->SaveGame();
    prefs().setCommitHook({});
    eng::PreferencesStore disk(folder.dataFolder());
    // The values of the first save, 3 and 40, are still there together. Neither 1 nor 80 from the
    // interrupted save got through.
    EXPECT_EQ(disk.getInt("bonuscounter"), 3);
    Save onDisk;
    ASSERT_TRUE(eng::Json::read(disk.getString("save"), onDisk));
    EXPECT_EQ(onDisk.currentMoney, 40);
}

TEST_F(GameSceneFixture, RemoteFlagsAreReadOnceAndABonusPaceBelowOneIsTakenAsOne) {
    // Several remote names differ from the fields they fill: "showMap" sets progressionMapEnabled,
    // "chestLevel" sets keyPerLevel and "bonusLevel" sets bonusPerMission.
    remote({{"showMapInGame", true}, {"newWater", true}, {"skipPlaneWaiting", true}, {"showMap", true},
            {"tapToPlay", true}, {"chestLevel", 6}, {"bonusLevel", 0}, {"CursorScale", 0.5}});
    // Has to exist before the boot, since the range error is logged while the remote values are
    // read.
    eng::LogCapture capture;
    bootGame();
    const LoadManager& p = *LoadManager::instance;
    EXPECT_TRUE(p.showMapIngame);
    EXPECT_TRUE(p.newWater);
    EXPECT_TRUE(p.skipPlaneWaiting);
    EXPECT_TRUE(p.progressionMapEnabled);
    EXPECT_TRUE(p.tapToPlay);
    EXPECT_EQ(p.keyPerLevel, 6);
    EXPECT_EQ(p.bonusPerMission, 1);
    EXPECT_FLOAT_EQ(p.cursorScale, 0.5f);
    EXPECT_TRUE(capture.containsError("remote: \"bonusLevel\" 0 is out of range 1 to 100, taken as 1"));
    EXPECT_EQ(eng::Time::targetFrameRate(), 60);
}

TEST_F(GameSceneFixture, TheProgressHolderSurvivesReloadsAndItsSceneCopiesRemoveThemselves) {
    bootGame();
    LoadManager* first = LoadManager::instance.get();
    reload();
    reload();
    // Compares addresses: the same holder is still in charge after two reloads, and the count
    // below shows that no second one stayed beside it.
    EXPECT_EQ(LoadManager::instance.get(), first);
    EXPECT_EQ(engine->findObjectsOfType<LoadManager>().size(), 1u);
}

TEST_F(GameSceneFixture, AnEnabledTestLevelIsChosenWhateverTheCatalogueSays) {
    bootGame();
    TestManager* tester = eng::GameObject::create("TestManager")->addComponent<TestManager>();
    tester->testEnable = true;
    tester->testLevel->levelType = LevelType::DestroyAmountOf;
    tester->testLevel->requiredKills.emplace();
    // The tester is added after the boot has already chosen a level, so the choice has to be made
    // again by hand.
    LoadManager::instance->LoadLevel();
    EXPECT_EQ(GameManager::instance->currentLevel, tester->testLevel);
}

}  // namespace
