// platform/audio/AudioListener: the ear of the game, and its one setting, the global volume.
// Owns nothing: the volume lives in the mixer, which applies it to the whole mix.
// Set by the game's sound switch (0 silences everything, 1 is full); read back at any time.
// Which sounds play is the sources'.
#pragma once

namespace eng {

class AudioListener {
public:
    static float volume();
    static void setVolume(float volume);  // clamped to 0..1
};

}  // namespace eng
