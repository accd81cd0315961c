// game/flow/MissionDirector: the routines that drive the mission of the level's GameManager.
// Owns only the boss it last brought in; the enemies, the tally and the flags it watches are
// GameManager's: DestroyAmountOf and Survive bring the enemies in, LevelCycle watches the goal and
// opens the victory, KeySpawn drops the keys of this level.
// The routines run on GameManager, started by its set-up and its StartGame, and stop with it.
// The enemies count their own kills into the tally and fly their own routes once given an entry point.
#pragma once

#include <cstddef>

#include <glm/glm.hpp>

#include "game/flow/DestroyAmount.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"

class EnemyPlane;
class GameManager;
class LoadManager;

// The mission cycles' numbers; one row from content.
struct MissionDirectorTuning {
    std::size_t streamSize = 0;    // DestroyAmountOf keeps this many enemies in the air at most
    float keyDropDistance = 0.0f;  // a key falls from this far ahead of the gun,
    float keyDropHeight = 0.0f;    // this high,
    float keyDropEdge = 0.0f;      // and never this close to the edge of where the turret can aim
};

class MissionDirector : public eng::Component {
public:
    MissionDirectorTuning tuning;
    explicit MissionDirector(GameManager& game);

    eng::Routine DestroyAmountOf();
    eng::Routine Survive();
    eng::Routine LevelCycle();
    eng::Routine KeySpawn();

    bool MissionGoalHolds() const;

private:
    eng::Ref<EnemyPlane> CreateEnemy(const eng::Template& source, const glm::vec3& position);
    void BringInBoss();
    bool NeedsWave(const DestroyAmount& required) const;
    eng::GameObject* DropKey(const LoadManager& progress);

    eng::Ref<GameManager> manager;     // the GameManager on this object
    eng::Ref<EnemyPlane> pendingBoss;  // the boss last brought in, until it joins planes
};
