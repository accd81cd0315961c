// game/flow/LevelOutcome: the two ends of the level of its GameManager and the second chance.
// Owns the kill markers it pops and the defeat's slowdown of game time, a tween tied to its object;
// what the ends change (flags, camera, ship, wreck) is GameManager's.
// Victory is started by LevelCycle, GameOver by the aiming control, both running on GameManager;
// SecondChance comes from the defeat screen and a running Survive mission then restores the level.
// The tally is counted by the enemies as they die.
#pragma once

#include "game/flow/MarkerPopper.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tween.h"

class GameManager;

// The level's ends; one row from content.
struct LevelOutcomeTuning {
    float slowedTimeScale = 0.0f;   // the last kill slows the game to this, easing back
    float wreckForce = 0.0f;        // the blast that breaks the sunk ship apart
    float wreckRadius = 0.0f;
    float wreckUplift = 0.0f;
    float sailAwayDistance = 0.0f;  // without the map the ship steams this far ahead after a victory
};

class LevelOutcome : public eng::Component {
public:
    LevelOutcomeTuning tuning;
    explicit LevelOutcome(GameManager& game);

    // A player's kill: the kill marker pops.
    void killConfirmed();
    eng::Routine Victory();
    eng::Routine GameOver();
    // The second-chance video was watched.
    void SecondChance();
    // The level goes on where it was lost: a fresh ship, the same tally, every enemy to come again.
    void RestoreSecondChance();
    // Normal speed again, and the defeat's slowdown stops for good.
    void ResumeGameTime();

private:
    void SailToNextLevel();
    void SlowGameTime();

    eng::Ref<GameManager> manager;  // the GameManager on this object
    MarkerPopper killMarkers;
    eng::Tween slowdown;            // the defeat's slowdown of game time
    float slowdownScale = -1.0f;    // the scale it wrote last; below 0 once it has given way
};
