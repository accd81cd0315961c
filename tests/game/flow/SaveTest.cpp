#include <cstddef>
#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/flow/LoadManager.h"
#include "tests/game/flow/GameSceneFixture.h"

namespace {

using test::GameSceneFixture;

// A data folder's prefs.json as the game wrote it before the saved fields were declared in one place,
// from this catalogue: every value differs from its default, so a field that is not read back shows.
// Its first level is the one being played, so it carries the ship's plane spacing, as it does again
// once the file is loaded.
const char* const kCatalogue = R"({"level":[{"enemies":[{"type":"Plane","amount":3}]},)"
                               R"({"enemies":[{"type":"Bomber","amount":2},{"type":"Boat","amount":1}]},)"
                               R"({"enemies":[{"type":"Kamikaze","amount":4}]}]})";
const char* const kWrittenBefore = R"json({
  "bonuscounter": 2,
  "save": "{\"currentMoney\":1234,\"levelCount\":7,\"currentSkin\":2,\"currentGun\":6,\"currentTheme\":8,\"askUnlockIndex\":0,\"collectedKey\":2,\"keyPassedLevel\":3,\"unlockedSkin\":[true,false,true,false,false,false,false,false,false],\"unlockedGun\":[true,false,false,true,false,false,true,true,true,false,false,true],\"unlockedTheme\":[true,true,false,false,false,false,true,true,true],\"isUsedRewardedBonus\":true,\"levels\":[{\"levelId\":0,\"isTemp\":false,\"completed\":false,\"level\":null,\"requiredKills\":[{\"targetPlane\":\"Plane\",\"amount\":3}],\"planeDistances\":100.0,\"levelType\":2},{\"levelId\":1,\"isTemp\":false,\"completed\":true,\"level\":null,\"requiredKills\":[{\"targetPlane\":\"Bomber\",\"amount\":2},{\"targetPlane\":\"Boat\",\"amount\":1}],\"planeDistances\":150.0,\"levelType\":2},{\"levelId\":2,\"isTemp\":false,\"completed\":true,\"level\":null,\"requiredKills\":[{\"targetPlane\":\"Kamikaze\",\"amount\":4}],\"planeDistances\":150.0,\"levelType\":2}]}"
}
)json";

struct CounterCase {
    const char* field;
    std::int32_t LoadManager::*value;
    std::int32_t stored;
};
const CounterCase kCounters[] = {
    {"currentMoney", &LoadManager::currentMoney, 1234},  {"levelCount", &LoadManager::levelCount, 7},
    {"currentSkin", &LoadManager::currentSkin, 2},       {"currentGun", &LoadManager::currentGun, 6},
    {"currentTheme", &LoadManager::currentTheme, 8},     {"collectedKey", &LoadManager::collectedKey, 2},
    {"keyPassedLevel", &LoadManager::keyPassedLevel, 3}, {"bonusCounter", &LoadManager::bonusCounter, 2},
};

struct FlagsCase {
    const char* field;
    std::vector<bool> LoadManager::*value;
    std::vector<bool> stored;
};
const FlagsCase kOwnership[] = {
    {"unlockedSkin", &LoadManager::unlockedSkin, {true, false, true, false, false, false, false, false, false}},
    {"unlockedGun", &LoadManager::unlockedGun,
     {true, false, false, true, false, false, true, true, true, false, false, true}},
    {"unlockedTheme", &LoadManager::unlockedTheme, {true, true, false, false, false, false, true, true, true}},
};

TEST_F(GameSceneFixture, AProgressFileWrittenBeforeLoadsWholeAndSavesBackToTheSameBytes) {
    {
        std::ofstream file(folder / eng::PreferencesStore::fileName, std::ios::binary);
        file << kWrittenBefore;
    }
    remote({{"level", kCatalogue}});
    bootGame();
    const LoadManager& progress = *LoadManager::instance;
    for (const CounterCase& c : kCounters) EXPECT_EQ(progress.*c.value, c.stored) << c.field;
    for (const FlagsCase& c : kOwnership) EXPECT_EQ(progress.*c.value, c.stored) << c.field;
    EXPECT_TRUE(progress.isUsedRewardedBonus);
    std::vector<bool> won;
    for (const auto& level : progress.levels) won.push_back(level->completed);
    EXPECT_EQ(won, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(GameManager::instance->currentLevel->levelId, 0);

    LoadManager::instance->SaveGame();
    EXPECT_EQ(eng::test::TempFolder::readBytes(folder / eng::PreferencesStore::fileName), kWrittenBefore);
}

// How many fields an aggregate has: the most values it can be brace-initialised from.
struct AnyValue {
    template <class T>
    operator T() const {
        return T{};
    }
};
template <class T, class... Values>
constexpr std::size_t fieldCount() {
    if constexpr (requires { T{std::declval<Values>()..., AnyValue{}}; }) {
        return fieldCount<T, Values..., AnyValue>();
    } else {
        return sizeof...(Values);
    }
}

// Where each key a save writes is read from.
struct KeyedFields {
    std::set<const void*> fields;
    template <class T>
    void operator()(const char*, T& value) {
        fields.insert(&value);
    }
};

// A field added to the progress, or to the record, without a key would be lost at every reload,
// without a word. The record counts its progress as one field.
TEST(Save, ListsOneKeyForEveryFieldOfTheProgressAndTheRecord) {
    Save save;
    KeyedFields keyed;
    save.fields(keyed);
    EXPECT_EQ(keyed.fields.size(), fieldCount<SavedProgress>() + fieldCount<Save>() - 1);
}

}  // namespace
