// game/progress/Settings: the player's two switches, sound and haptics, and the panel's two buttons.
// Owns the current switches; they outlive scenes in the preferences store under "Settings".
// Loads them before its first frame; each button press flips one switch and saves both.
// Each press is told as an event (app event, haptic); the haptics read `haptic` through the wiring.
// The listener volume carries `sound`.
#pragma once

#include <array>

#include "platform/canvas/Sprite.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Settings : public eng::Component {
public:
    struct Setting {
        bool haptic = true;
        bool sound = true;

        template <class V>
        void fields(V& v) {
            v("haptic", haptic);
            v("sound", sound);
        }
    };

    static inline const char* const prefsKey = "Settings";

    static inline eng::Ref<Settings> instance;
    Setting settings;
    eng::Ref<eng::UIImage> hapticButton;
    eng::Ref<eng::UIImage> imgSound;
    eng::Sprite hapticEnabledIcon, hapticDisabledIcon;
    std::array<eng::Sprite, 2> sprSound;  // 0: off, 1: on

    void ChangeHaptic();  // the haptics button
    void ChangeSound();   // the sound button
    void LoadSettings();
    void SaveSettings();

protected:
    void awake() override;  // takes the single instance, or removes itself
    void start() override;  // LoadSettings

private:
    void showSwitches();
};
