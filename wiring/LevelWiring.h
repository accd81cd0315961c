// wiring/LevelWiring: connects the level's events to the outside services.
// Owns the listeners that turn what happens in a level into analytics events, app events and haptic
// feedback, and hands the services what they ask of the game (the haptic switch, the level number,
// the remote settings the level reads). Installed once per run, before the first scene is built.
// The screens listen for themselves (UIManager); the services never see the game, nor the game them.
#pragma once

class LevelWiring {
public:
    // Safe to call again: a second call changes nothing.
    static void install();
};
