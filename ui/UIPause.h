// ui/UIPause: the pause of a battle: the HUD's pause button, the P key and the pause screen.
// Owns the screen's showing and its sound switch's icon; the pause itself is GamePause's, the
// switch itself Settings'.
// Every frame: the button shows only while a level is played, and P pauses or resumes it.
// Escape still closes the game: that is the window's, not the pause's.
#pragma once

#include <array>

#include "platform/canvas/Sprite.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class UIPause : public eng::Component {
public:
    static inline eng::Ref<UIPause> instance;

    eng::Ref<eng::GameObject> screen;       // the pause screen: resume and the sound switch
    eng::Ref<eng::GameObject> pauseButton;  // the HUD's small button
    eng::Ref<eng::UIImage> imgSound;        // the screen's sound switch
    std::array<eng::Sprite, 2> sprSound;    // 0: off, 1: on

    void OnClickPause();
    void OnClickResume();
    void OnClickSound();

protected:
    void awake() override;      // a new level starts unpaused, its screen closed
    void update() override;     // the button follows the level; P pauses and resumes
    void onDestroy() override;  // a pause never outlives its scene

private:
    static bool playing();
    void ShowSoundIcon();
};
