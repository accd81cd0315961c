// game/flow/GamePause: whether the battle is paused, and the game time it stops and gives back.
// Owns the pause flag and the time scale that ran before it; nothing else of the level.
// Set by the pause screen; read by the aiming control, which neither turns nor fires while paused.
// What the pause shows is the screen's; only a level being played can be paused.
#pragma once

class GamePause {
public:
    static bool isPaused() { return paused; }
    // Stops game time, if a level is being played; true when the game is now paused.
    static bool Pause();
    // Gives back the time scale that ran before the pause.
    static void Resume();
    // A new level starts unpaused: the scene that held the pause is gone.
    static void Forget() { paused = false; }

private:
    static inline bool paused = false;
    static inline float scaleBefore = 1.0f;
};
