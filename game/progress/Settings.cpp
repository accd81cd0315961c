#include "game/progress/Settings.h"

#include "game/flow/LevelEvents.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/core/SingleInstance.h"
#include "platform/storage/Json.h"
#include "platform/storage/PreferencesStore.h"

void Settings::awake() {
    // A second panel removes only its component; the first keeps the switches.
    if (!eng::claimSingleInstance(instance, this)) eng::destroy(this);
}

void Settings::start() { LoadSettings(); }

void Settings::LoadSettings() {
    eng::PreferencesStore& prefs = eng::PreferencesStore::current();
    if (prefs.hasKey(prefsKey)) {
        // A damaged record leaves the switches as they were: both on, unless the scene says otherwise.
        if (eng::JsonResult read = eng::Json::read(prefs.getString(prefsKey), settings); !read) {
            eng::Log::error("settings: stored Settings unreadable (" + read.message() + "); keeping the defaults");
        }
    }
    showSwitches();
}

void Settings::ChangeHaptic() {
    settings.haptic = !settings.haptic;
    // Told after the switch has turned: turned on, the feedback of the press already plays.
    LevelEvents<HapticSwitched>::publish({settings.haptic});
    showSwitches();
    SaveSettings();
}

void Settings::ChangeSound() {
    settings.sound = !settings.sound;
    showSwitches();
    LevelEvents<SoundSwitched>::publish({settings.sound});
    SaveSettings();
}

void Settings::SaveSettings() {
    eng::PreferencesStore& prefs = eng::PreferencesStore::current();
    prefs.setString(prefsKey, eng::Json::write(settings));
    prefs.commit();
}

// The icons follow the switches, and the whole game's sound follows the sound switch.
void Settings::showSwitches() {
    if (hapticButton) hapticButton->sprite = settings.haptic ? hapticEnabledIcon : hapticDisabledIcon;
    if (imgSound) imgSound->sprite = sprSound[settings.sound ? 1 : 0];
    eng::AudioListener::setVolume(settings.sound ? 1.0f : 0.0f);
}
