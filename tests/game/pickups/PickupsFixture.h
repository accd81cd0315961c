// The real game scene headless, for the pickups and the screens after a level: shots as a bullet
// lands them (the part's health taken), seconds of game time stepped, the bonus level asked for, and
// the program ended without warning and started again on the same data folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/enemies/HitPart.h"
#include "game/flow/GameManager.h"
#include "game/flow/LoadManager.h"
#include "game/flow/Save.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "tests/game/flow/GameSceneFixture.h"

namespace test {

class PickupsFixture : public GameSceneFixture {
protected:
    void stepSeconds(double seconds) {
        const double until = eng::Time::time() + seconds;
        while (eng::Time::time() < until - 1e-6) step();
    }

    // A bullet's hit that takes the part's last health.
    static void shoot(HitPart& part, float health = 0.0f) { part.PartHealth = health; }

    // The progress on disk before the game starts; a bonus counter at the pace gives the bonus level.
    void storeProgress(int levelCount, int money, int keys = 0, int bonusCounter = 0, int keysLevels = 0) {
        Save save;
        save.levelCount = levelCount;
        save.currentMoney = money;
        save.collectedKey = keys;
        save.keyPassedLevel = keysLevels;
        store(save, bonusCounter);
    }
    // With the default pace of four won missions between two bonus levels.
    static constexpr int kBonusPace = 4;
    void bootBonusLevel(int money = 0) {
        storeProgress(3, money, 0, kBonusPace);
        bootGame();
        ASSERT_EQ(GameManager::instance->currentLevel->levelType, Level::LevelType::BonusAirdrop);
    }

    // A new run for the next case of a table: a new engine and stand-ins, the same data folder.
    void freshRun() {
        TearDown();
        SetUp();
    }

    // The program stops without warning, starts again on the same data folder and sets up the level.
    void endProcessAndRestart() {
        quitAndRelaunch();
        bootGame();
    }

    // Analytics calls and app events of this name, in the order they were made.
    std::vector<eng::AnalyticsRecord> analytics(std::string_view name) const { return named(sdk->analytics.records, name); }
    std::vector<eng::AnalyticsRecord> appEvents(std::string_view name) const { return named(sdk->social.records, name); }

private:
    static std::vector<eng::AnalyticsRecord> named(const std::vector<eng::AnalyticsRecord>& records, std::string_view name) {
        std::vector<eng::AnalyticsRecord> out;
        for (const auto& record : records) {
            if (record.name == name) out.push_back(record);
        }
        return out;
    }
};

}  // namespace test
