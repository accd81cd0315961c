/*
 * Turns a speaker's settings into mixer calls, with its own address as the owner that groups its
 * voices. Only the voice of clip is kept by id, so play() can replace that one while one-shots run
 * on; stop() and disabling end them all.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace eng {

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioMixer::instance().setOwnerVolume(this, volume_, mute_);
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    AudioMixer::instance().setOwnerVolume(this, volume_, mute_);
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) return;
    AudioMixer& mixer = AudioMixer::instance();
    mixer.stop(voice_);
    voice_ = mixer.play(clip, this, gameObject().name(), 1.0f, volume_, mute_, loop);
}

void AudioSource::stop() {
    AudioMixer::instance().stopOwner(this);
    voice_ = 0;
}

void AudioSource::playOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!isActiveAndEnabled()) return;
    // The returned id is dropped, so a one-shot is reached later only through the owner: volume,
    // mute, count and stop.
    AudioMixer::instance().play(oneShot, this, gameObject().name(), volumeScale, volume_, mute_, false);
}

bool AudioSource::isPlaying() const { return AudioMixer::instance().isPlaying(voice_); }

int AudioSource::playingCount() const { return AudioMixer::instance().playingCount(this); }

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

}  // namespace eng
