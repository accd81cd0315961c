#include "content/scenes/Scenes.h"

#include "content/GameTuning.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/LoaderScene.h"
#include "game/flow/GameManager.h"
#include "game/flow/LoadManager.h"
#include "platform/core/Engine.h"
#include "platform/storage/Json.h"

namespace content {
namespace {

nlohmann::ordered_json flags(const std::vector<bool>& values) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (bool value : values) out.push_back(value);
    return out;
}

nlohmann::ordered_json vec3(const glm::vec3& v) { return {v.x, v.y, v.z}; }

nlohmann::ordered_json progressState(const LoadManager& p) {
    nlohmann::ordered_json out;
    out["gameSpeedMultiplier"] = p.gameSpeedMultiplier;
    out["currentMoney"] = p.currentMoney;
    out["enemyNames"] = p.enemyNames;
    out["defaultLevel"] = p.defaultLevel.size();
    out["collectedKey"] = p.collectedKey;
    out["keyDropAngle"] = p.keyDropAngle;
    out["keyPassedLevel"] = p.keyPassedLevel;
    out["bonusPerMission"] = p.bonusPerMission;
    out["bonusCounter"] = p.bonusCounter;
    out["isUsedRewardedBonus"] = p.isUsedRewardedBonus;
    out["levels"] = p.levels.size();
    nlohmann::ordered_json completed = nlohmann::ordered_json::array();
    for (const auto& level : p.levels) {
        if (level->completed) completed.push_back(level->levelId);
    }
    out["completedLevels"] = completed;
    out["targetKeyAmount"] = p.targetKeyAmount;
    out["keyPerLevel"] = p.keyPerLevel;
    out["levelCount"] = p.levelCount;
    out["unlockedSkin"] = flags(p.unlockedSkin);
    out["unlockedGun"] = flags(p.unlockedGun);
    out["unlockedTheme"] = flags(p.unlockedTheme);
    out["currentSkin"] = p.currentSkin;
    out["currentGun"] = p.currentGun;
    out["currentTheme"] = p.currentTheme;
    out["showMapIngame"] = p.showMapIngame;
    out["newWater"] = p.newWater;
    out["skipPlaneWaiting"] = p.skipPlaneWaiting;
    out["progressionMapEnabled"] = p.progressionMapEnabled;
    out["tapToPlay"] = p.tapToPlay;
    out["cursorScale"] = p.cursorScale;
    return out;
}

nlohmann::ordered_json levelState(const GameManager& g) {
    nlohmann::ordered_json out;
    out["shipPosition"] = vec3(const_cast<GameManager&>(g).transform().position());
    out["planes"] = g.planes.size();
    out["shipHealth"] = g.shipHealth;
    out["gameOver"] = g.gameOver;
    out["gameStarted"] = g.gameStarted;
    out["levelMoney"] = g.levelMoney;
    out["currentLevel"] = g.currentLevel ? eng::Json::toValue(*g.currentLevel) : nlohmann::ordered_json();
    out["lastShipHealth"] = g.lastShipHealth;
    out["targetedPart"] = static_cast<bool>(g.targetedPart);
    nlohmann::ordered_json killed = nlohmann::ordered_json::array();
    for (const DestroyAmount& entry : g.killed) killed.push_back(eng::Json::toValue(entry));
    out["killed"] = killed;
    out["isSecondChange"] = g.isSecondChange;
    out["shot"] = g.shot;
    return out;
}

}  // namespace

const char* firstScene() { return tuning::kLoaderScene; }

void registerScenes(eng::Engine& engine, const std::string& testLevel) {
    engine.scenes().registerScene(tuning::kLoaderScene, buildLoaderScene);
    engine.scenes().registerScene(tuning::kGameScene, [testLevel] { buildGameScene({.toony = false, .testLevel = testLevel}); });
    engine.scenes().registerScene(tuning::kToonScene, [testLevel] { buildGameScene({.toony = true, .testLevel = testLevel}); });
}

void dumpGameState(nlohmann::ordered_json& state) {
    state["LoadManager"] = LoadManager::instance ? progressState(*LoadManager::instance) : nlohmann::ordered_json();
    state["GameManager"] = GameManager::instance ? levelState(*GameManager::instance) : nlohmann::ordered_json();
}

}  // namespace content
