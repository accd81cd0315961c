// platform/audio/AudioMixer: every sound playing now, summed into the output.
// Owns a fixed set of voices and, headless, the record of what was played; keeps each playing clip
// alive until its voice is reused, so the mix never frees or allocates.
// Voices start and stop on the main thread; mix() runs on SDL's audio thread when a device is open
// (the one other thread in the game), under a mutex held only while voices are read or changed.
// With no device open the mixer is silent: voices run on with the engine's clock, unheard.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <ostream>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace eng {

using VoiceId = std::uint32_t;  // 0: none

class AudioMixer {
public:
    static constexpr int kVoiceCount = 32;
    // The rate silent voices run at; a device may ask for another when it mixes.
    static constexpr int kSilentRate = 48000;

    // A name held in place (cut at 31 bytes), so a shot fired in steady play allocates nothing.
    struct Name {
        std::array<char, 32> chars{};
        std::string_view view() const { return chars.data(); }
        bool operator==(std::string_view other) const { return view() == other; }
        friend std::ostream& operator<<(std::ostream& out, const Name& name) { return out << name.view(); }
    };
    // A play that would have been heard, kept headless for tests and the state dump.
    struct Play {
        Name clip;
        Name source;
        long long frame = -1;  // the engine's frame, -1 when no engine runs
        float volume = 0;      // the voice's own volume, before the listener's
    };

    static AudioMixer& instance();

    // owner groups the voices of one source (volume, mute, stop); a busy mixer takes over the voice
    // that has played longest.
    VoiceId play(const AudioClip& clip, const void* owner, std::string_view ownerName, float volumeScale,
                 float ownerVolume, bool muted, bool loop);
    void stop(VoiceId voice);
    void stopOwner(const void* owner);
    void setOwnerVolume(const void* owner, float volume, bool muted);
    bool isPlaying(VoiceId voice);
    int playingCount(const void* owner);

    // The music: one looping track at a time, outside every scene, so it plays on across loads.
    // A new track fades in over `fadeSeconds` while the one before fades out; asking for the track
    // already playing only sets its volume.
    void playMusic(const AudioClip& clip, float volume, float fadeSeconds);
    void stopMusic(float fadeSeconds);
    // The track playing or fading in; empty when none.
    AudioClip music() const;

    // AudioListener's volume, 0..1, applied to the whole mix.
    void setListenerVolume(float volume);
    float listenerVolume() const;

    // Overwrites `frames` frames of `channels` interleaved float channels at `sampleRate`.
    void mix(float* out, int frames, int channels, int sampleRate);

    // The device says when it takes over; until then voices advance with the engine's clock.
    void setDeviceRunning(bool running);
    const std::vector<Play>& plays() const { return plays_; }
    void clearPlays() { plays_.clear(); }
    // Stops every voice and forgets the record; the listener's volume goes back to 1.
    void reset();

private:
    struct Voice {
        const float* samples = nullptr;
        size_t count = 0;
        int rate = 0;
        double position = 0;
        float scale = 1, ownerVolume = 1;
        bool muted = false, loop = false, active = false;
        VoiceId id = 0;
        const void* owner = nullptr;
        // A fade moves `fade` toward `fadeTarget` over fadeSeconds; at 0 a fading-out voice stops.
        float fade = 1, fadeTarget = 1, fadeSeconds = 0;
        bool stopWhenFaded = false;
    };

    AudioMixer();
    void advanceSilently();
    void record(const AudioClip& clip, std::string_view ownerName, float volume);
    static void advance(Voice& voice, double frames, int rate);
    static void advanceFade(Voice& voice, double seconds);

    mutable std::mutex mutex_;
    std::array<Voice, kVoiceCount> voices_;
    std::array<AudioClip, kVoiceCount> held_;  // main thread only: what each voice's samples belong to
    float listenerVolume_ = 1.0f;
    VoiceId nextId_ = 1;
    bool deviceRunning_ = false;
    double silentClock_ = -1;  // seconds of real time the silent voices have caught up to
    std::vector<Play> plays_;
};

}  // namespace eng
