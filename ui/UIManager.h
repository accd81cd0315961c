// ui/UIManager: the game's screens and the in-level display.
// Owns the screen roots and the HUD of this load; holds no progress of its own.
// Registers at creation as the single instance of this load; a second copy removes its component.
// The level set-up asks it for the mission display, the level start for the HUD.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

class UIManager : public eng::Component {
public:
    static inline eng::Ref<UIManager> instance;

    // Start prompt, mission title, target icons and boss bar for the level just set up.
    void UpdateUI();
    // Hides the start screen and shows the HUD.
    void ShowGame();

    // The screens and overlay pieces the end of a level and the aiming use.
    eng::Ref<eng::GameObject> victory;
    eng::Ref<eng::GameObject> defeat;
    eng::Ref<eng::GameObject> shop;
    eng::Ref<eng::GameObject> ingameUI;
    eng::Template hitMarker;      // copied under this overlay at each hit
    eng::Template deadConfirmed;  // copied under this overlay at each kill
    // Opens the victory screen, or the defeat screen with its second chance.
    void ShowVictory();
    void ShowFail();

protected:
    void awake() override;
};
