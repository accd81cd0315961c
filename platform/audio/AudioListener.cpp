/*
 * Passes the global volume through to the single mixer, which clamps and keeps it.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioMixer.h"

namespace eng {

float AudioListener::volume() { return AudioMixer::instance().listenerVolume(); }

void AudioListener::setVolume(float volume) { AudioMixer::instance().setListenerVolume(volume); }

}  // namespace eng
