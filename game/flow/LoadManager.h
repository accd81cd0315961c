// game/flow/LoadManager: the progress holder that lives for the whole run.
// Owns the player's progress (coins, levels won, keys, owned and selected items), the pacing counters,
// the remote flags read once, and the level catalogue. The first copy survives scene loads.
// Loads the progress at its start and after every reload, saves when asked, reloads for the next level;
// how a level is set up and played is GameManager's.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/flow/Level.h"
#include "game/flow/RemoteLevelItem.h"
#include "game/flow/Save.h"
#include "game/flow/ValueLimits.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/storage/JsonCodec.h"

// The saved progress is SavedProgress's, declared once beside the stored record; its fields are
// reached here as the holder's own (LoadManager::instance->currentMoney).
class LoadManager : public eng::Component, public SavedProgress {
public:
    static inline eng::Ref<LoadManager> instance;

    float gameSpeedMultiplier = 1.0f;
    std::vector<eng::Template> enemyPlanes;
    std::vector<std::string> enemyNames;
    std::vector<RemoteLevelItem> defaultLevel;
    eng::Template keyDropPrefab;
    std::int32_t keyDropAngle = 5;
    std::int32_t bonusPerMission = 4;
    std::int32_t bonusCounter = 0;
    std::vector<std::shared_ptr<Level>> levels;
    std::int32_t targetKeyAmount = 3;
    std::int32_t keyPerLevel = 4;
    bool showMapIngame = false;
    bool newWater = false;
    bool skipPlaneWaiting = false;
    bool progressionMapEnabled = false;
    bool tapToPlay = false;
    float cursorScale = 0.7f;
    // The bounds of the stored and remote numbers (set by the scene; read as the instance wakes).
    ValueLimits limits;

    // Coins in or out: the purse stays within limits.currentMoney, whatever is paid or spent.
    void AddMoney(std::int64_t amount);
    // The counter that earned the bonus level set up now, stored in place of bonusCounter until that
    // level is played; 0 when no bonus level waits on the start screen.
    std::int32_t bonusCounterUntilPlayed = 0;
    // The last save did not reach the disk (a full disk, a folder that cannot be written); the next
    // save tries again, and the screens tell the player meanwhile.
    bool saveFailed = false;

    // Reads the stored progress, then chooses and sets up the level.
    void LoadSave();
    // Writes the progress; "save" and "bonuscounter" go to disk in one commit.
    void SaveGame();
    // Reloads the game scene, then LoadSave. Start it on the instance: it outlives the reload.
    eng::Routine NextLevel();
    // Builds `levels` from the remote setting "level", or from defaultLevel when that cannot serve.
    void LoadRemoteLevel();
    // Chooses the level to play and hands it to GameManager::InitializeLevel.
    void LoadLevel();

protected:
    void awake() override;  // single instance, survives loads; reads the remote flags
    void start() override;  // catalogue, then LoadSave

private:
    void readRemoteFlags();
    void bringStoredIntoRange(const std::vector<eng::JsonMend>& mends);
    std::shared_ptr<Level> chooseLevel();
};
