// content/ui/UiBuilder: the game scene's UI: the overlay canvas with UIManager, its screens, its HUD,
// its icons, and the event system that takes the taps.
// Owns nothing after the build: the objects belong to the scene being built.
// Called once per build of the game scene by the scene builder.
// The pieces are the screen builders'; what the UI does is ui/'s.
#pragma once

class UIManager;

namespace content::ui {

// Returns the scene's UIManager, for the pieces other builders lend it.
UIManager* buildUi();

}  // namespace content::ui
