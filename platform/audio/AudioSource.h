// platform/audio/AudioSource: a speaker on a scene object: its clip, volume, loop and one-shots.
// Owns its settings and the id of its own clip's voice; the voices are the mixer's.
// play() and playOneShot() start at once; one-shots overlap freely on one source. Deactivating or
// destroying the object silences everything it started.
// There is no position in the sound: every source is heard alike, through the listener's volume.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"

namespace eng {

class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;
    bool playOnAwake = false;  // plays clip each time the source is enabled

    float volume() const { return volume_; }
    void setVolume(float volume);  // 0..1, applied to what is already playing too
    bool mute() const { return mute_; }
    void setMute(bool mute);  // silent, but time runs on

    // Starts clip from the beginning, replacing its previous play (not the one-shots).
    void play();
    void stop();  // clip and one-shots alike
    // Plays another clip over whatever is playing, at volume x volumeScale.
    void playOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);
    // Whether clip is playing (one-shots are not counted here).
    bool isPlaying() const;
    // Every voice of this source, one-shots included.
    int playingCount() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    float volume_ = 1.0f;
    bool mute_ = false;
    VoiceId voice_ = 0;
};

}  // namespace eng
