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

class LevelOutcome : public eng::Component {
public:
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
