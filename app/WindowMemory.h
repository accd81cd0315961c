// app/WindowMemory: the window's size and full-screen state, and the scene's render scale, kept
// between runs.
// Owns nothing: the values live in the data folder's preferences, beside the game's save.
// Read once before the window opens, written once when the windowed run ends.
// A --screen given on the command line shapes the window itself: it is what the player just asked for;
// a --render-scale is used and kept at once.
#pragma once

#include "app/CommandLine.h"
#include "platform/render/Window.h"

namespace eng {
class Engine;
class PreferencesStore;
}  // namespace eng

namespace app {

// How the window should open: as the last run left it, or the virtual screen's shape.
eng::WindowOptions rememberedWindow(const Options& options, const eng::PreferencesStore& prefs);
// Keeps the engine's window as it is now for the next run; nothing without a window.
void rememberWindow(const eng::Engine& engine, eng::PreferencesStore& prefs);
// The share of its size the scene is drawn at, 0.25 to 1, or 0 for automatic (the default).
float rememberedRenderScale(const Options& options, eng::PreferencesStore& prefs);

}  // namespace app
