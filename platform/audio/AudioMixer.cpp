/*
 * Plays clips by stepping a read position through each active voice's samples and summing the
 * results. Main-thread calls start, fade and stop voices; time moves them in one of two ways,
 * through mix() while a device runs or through advanceSilently() on the engine's clock. Starting
 * or querying a voice catches up with that clock first, so ended voices are seen as ended. The
 * mutex guards the voices and the listener's volume; the play record and the silent clock belong
 * to the main thread and go without it.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace eng {
namespace {

constexpr size_t kKeptPlays = 4096;
// The music's voices are grouped under this address, which no source has.
constexpr char kMusicOwner = 0;

long long currentFrame() { return Engine::running() ? Time::frameCount() : -1; }

// Leaves one byte for the closing zero, by which Name::view() finds the end.
void copyName(std::string_view name, AudioMixer::Name& into) {
    const size_t length = std::min(name.size(), into.chars.size() - 1);
    std::copy_n(name.data(), length, into.chars.data());
    into.chars[length] = '\0';
}

}  // namespace

AudioMixer& AudioMixer::instance() {
    static AudioMixer mixer;
    return mixer;
}

// record() trims the list before it outgrows this size, so adding a play never reallocates.
AudioMixer::AudioMixer() { plays_.reserve(kKeptPlays); }

VoiceId AudioMixer::play(const AudioClip& clip, const void* owner, std::string_view ownerName, float volumeScale,
                         float ownerVolume, bool muted, bool loop) {
    if (!clip) return 0;
    // Catching up first frees voices that have already ended, and keeps earlier time from being
    // charged to the new voice.
    advanceSilently();
    VoiceId id = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A slot equal to the array size means none found yet; the first idle voice ends the
        // search.
        size_t slot = voices_.size();
        for (size_t i = 0; i < voices_.size() && slot == voices_.size(); ++i) {
            if (!voices_[i].active) slot = i;
        }
        if (slot == voices_.size()) {
            // Every voice busy: the one-shot that started first gives way; loops only when all loop.
            slot = 0;
            for (size_t i = 1; i < voices_.size(); ++i) {
                const Voice& a = voices_[i];
                const Voice& best = voices_[slot];
                // Ids stand for age. Among loops 3 and 5 and one-shots 4 and 9, voice 4 is taken:
                // a one-shot goes before a loop, then the smaller id.
                if ((best.loop && !a.loop) || (best.loop == a.loop && a.id < best.id)) slot = i;
            }
        }
        held_[slot] = clip;  // may free the clip that voice held: here, never on the audio thread
        // Clip handle and voice change under one lock, so mix() can't read samples through a
        // pointer whose clip was just released.
        Voice& v = voices_[slot];
        id = nextId_++;
        // The counter wraps to 0 after 4294967295; 0 means no voice, so it is skipped.
        if (nextId_ == 0) nextId_ = 1;
        v = Voice{clip.samples(), clip.sampleCount(), clip.sampleRate(), 0.0, volumeScale, ownerVolume,
                  muted, loop, true, id, owner, 1.0f, 1.0f, 0.0f, false};
    }
    record(clip, ownerName, volumeScale * ownerVolume * (muted ? 0.0f : 1.0f));
    return id;
}

// A stopped voice keeps its id until the slot is reused; an id whose slot was taken over matches
// nothing, so a late stop does not hit the newcomer.
void AudioMixer::stop(VoiceId voice) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (Voice& v : voices_) {
        if (v.id == voice) v.active = false;
    }
}

void AudioMixer::stopOwner(const void* owner) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (Voice& v : voices_) {
        if (v.owner == owner) v.active = false;
    }
}

// Reaches only voices already started, from the next mixed buffer on; later ones get their volume
// through play().
void AudioMixer::setOwnerVolume(const void* owner, float volume, bool muted) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (Voice& v : voices_) {
        if (v.owner == owner) {
            v.ownerVolume = volume;
            v.muted = muted;
        }
    }
}

bool AudioMixer::isPlaying(VoiceId voice) {
    if (voice == 0) return false;
    advanceSilently();
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Voice& v : voices_) {
        if (v.id == voice) return v.active;
    }
    return false;
}

int AudioMixer::playingCount(const void* owner) {
    advanceSilently();
    std::lock_guard<std::mutex> lock(mutex_);
    int count = 0;
    for (const Voice& v : voices_) count += v.active && v.owner == owner ? 1 : 0;
    return count;
}

void AudioMixer::playMusic(const AudioClip& clip, float volume, float fadeSeconds) {
    if (!clip) return;
    advanceSilently();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (size_t i = 0; i < voices_.size(); ++i) {
            Voice& v = voices_[i];
            // A track already fading out is passed over, even if it is the one asked for: it then
            // starts afresh in another voice.
            if (!v.active || v.owner != &kMusicOwner || v.stopWhenFaded) continue;
            if (held_[i] == clip) {
                v.scale = volume;
                return;
            }
            // The fade runs on from the level reached, at 1 / fadeSeconds per second: from 0.4
            // with a 2 second fade, silence comes after 0.8 seconds.
            v.fadeTarget = 0;
            v.fadeSeconds = fadeSeconds;
            v.stopWhenFaded = true;
        }
    }
    // play() takes the mutex itself, which is not recursive, so the lock above must be released by
    // now.
    const VoiceId id = play(clip, &kMusicOwner, "Music", volume, 1.0f, false, true);
    std::lock_guard<std::mutex> lock(mutex_);
    for (Voice& v : voices_) {
        if (v.id != id) continue;
        v.fade = fadeSeconds > 0 ? 0.0f : 1.0f;
        v.fadeTarget = 1;
        v.fadeSeconds = fadeSeconds;
    }
}

void AudioMixer::stopMusic(float fadeSeconds) {
    advanceSilently();
    std::lock_guard<std::mutex> lock(mutex_);
    for (Voice& v : voices_) {
        if (!v.active || v.owner != &kMusicOwner) continue;
        v.fadeTarget = 0;
        v.fadeSeconds = fadeSeconds;
        v.stopWhenFaded = true;
        // Without a fade the voice ends here, not at the next mix, so music() is empty at once.
        if (fadeSeconds <= 0) v.active = false;
    }
}

AudioClip AudioMixer::music() const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (size_t i = 0; i < voices_.size(); ++i) {
        const Voice& v = voices_[i];
        // During a crossfade two voices have the music owner; the one not on its way out is the
        // current track.
        if (v.active && v.owner == &kMusicOwner && !v.stopWhenFaded) return held_[i];
    }
    return {};
}

void AudioMixer::setListenerVolume(float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

float AudioMixer::listenerVolume() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return listenerVolume_;
}

void AudioMixer::mix(float* out, int frames, int channels, int sampleRate) {
    if (frames <= 0 || channels <= 0) return;
    const size_t total = static_cast<size_t>(frames) * static_cast<size_t>(channels);
    // Cleared before the rate is checked, so an unusable rate still yields silence and not old
    // buffer contents.
    std::fill(out, out + total, 0.0f);
    if (sampleRate <= 0) return;
    float listener;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Copied under the lock so that the final scaling can run after it is released.
        listener = listenerVolume_;
        for (Voice& v : voices_) {
            if (!v.active) continue;
            const float gain = v.muted ? 0.0f : v.scale * v.ownerVolume;
            // A 44100 Hz clip on a 48000 Hz device moves 0.91875 samples per frame.
            const double step = static_cast<double>(v.rate) / sampleRate;
            // A 0.5 second fade at 48000 Hz moves 1/24000 per frame; with no fade time one frame
            // completes it.
            const float fadeStep = v.fadeSeconds > 0 ? 1.0f / (v.fadeSeconds * static_cast<float>(sampleRate)) : 1.0f;
            for (int i = 0; i < frames; ++i) {
                // Sample by sample, so a fade is a smooth ramp and never a step.
                if (v.fade != v.fadeTarget) {
                    v.fade = v.fade < v.fadeTarget ? std::min(v.fadeTarget, v.fade + fadeStep)
                                                   : std::max(v.fadeTarget, v.fade - fadeStep);
                }
                if (v.stopWhenFaded && v.fade <= 0.0f) {
                    v.active = false;
                    break;
                }
                if (v.position >= static_cast<double>(v.count)) {
                    if (!v.loop) {
                        v.active = false;
                        break;
                    }
                    // The remainder keeps the fractional overshoot, so a loop does not drift.
                    // count is above 0 because play() refuses empty clips.
                    v.position = std::fmod(v.position, static_cast<double>(v.count));
                }
                // Linear between neighbouring samples: enough for 44.1 kHz clips on a 48 kHz device.
                const auto at = static_cast<size_t>(v.position);
                const float frac = static_cast<float>(v.position - static_cast<double>(at));
                const float here = v.samples[at];
                // After the last sample a loop blends into its first one, while a one-shot blends
                // into silence.
                const float next = at + 1 < v.count ? v.samples[at + 1] : (v.loop ? v.samples[0] : 0.0f);
                // At position 2.25 between samples 0.4 and 0.8 this gives 0.4 + 0.4 * 0.25 = 0.5,
                // before gain and fade.
                const float sample = (here + (next - here) * frac) * gain * v.fade;
                float* frame = out + static_cast<size_t>(i) * static_cast<size_t>(channels);
                for (int c = 0; c < channels; ++c) frame[c] += sample;
                v.position += step;
            }
            // Frees the voice with the buffer that held its last sample, not one buffer later.
            if (!v.loop && v.position >= static_cast<double>(v.count)) v.active = false;
        }
    }
    // Voices may add up beyond 1, so only the finished sum is clipped, after the listener's
    // volume.
    for (size_t i = 0; i < total; ++i) out[i] = std::clamp(out[i] * listener, -1.0f, 1.0f);
}

void AudioMixer::setDeviceRunning(bool running) {
    // Settles silent time up to the switch; clearing the clock below then keeps time spent on the
    // device from being counted again after it closes.
    advanceSilently();
    deviceRunning_ = running;
    silentClock_ = -1;
}

void AudioMixer::reset() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (Voice& v : voices_) v = Voice{};
        listenerVolume_ = 1.0f;
    }
    // The voices were cleared under the lock, so mix() no longer points into these clips. nextId_
    // is not reset, so ids from before don't match new voices.
    for (AudioClip& clip : held_) clip = AudioClip{};
    plays_.clear();
    silentClock_ = -1;
}

void AudioMixer::advance(Voice& voice, double frames, int rate) {
    // Covers in one jump what mix() does by frames: 24000 frames at 48000 Hz move a 44100 Hz voice
    // by 22050 samples.
    voice.position += frames * voice.rate / rate;
    if (voice.position < static_cast<double>(voice.count)) return;
    if (voice.loop && voice.count > 0) {
        voice.position = std::fmod(voice.position, static_cast<double>(voice.count));
    } else {
        voice.active = false;
    }
}

void AudioMixer::advanceFade(Voice& voice, double seconds) {
    if (voice.fade == voice.fadeTarget) return;
    const double step = voice.fadeSeconds > 0 ? seconds / voice.fadeSeconds : 1.0;
    voice.fade = static_cast<float>(voice.fade < voice.fadeTarget ? std::min<double>(voice.fadeTarget, voice.fade + step)
                                                                  : std::max<double>(voice.fadeTarget, voice.fade - step));
    if (voice.stopWhenFaded && voice.fade <= 0.0f) voice.active = false;
}

void AudioMixer::advanceSilently() {
    if (deviceRunning_ || !Engine::running()) return;
    const double now = Time::unscaledTime();
    if (silentClock_ < 0 || now < silentClock_) {  // first use, or a new engine started its clock again
        silentClock_ = now;
        return;
    }
    const double frames = (now - silentClock_) * kSilentRate;
    silentClock_ = now;
    // A repeated call at the same clock reading has nothing to move and skips the lock.
    if (frames <= 0) return;
    std::lock_guard<std::mutex> lock(mutex_);
    for (Voice& v : voices_) {
        if (!v.active) continue;
        advance(v, frames, kSilentRate);
        advanceFade(v, frames / kSilentRate);
    }
}

// Headless only: a window's run plays for hours, and what it played is heard, not tested.
void AudioMixer::record(const AudioClip& clip, std::string_view ownerName, float volume) {
    if (deviceRunning_) return;
    // At 4096 entries the oldest 2048 go together, so the shift is paid once per 2048 plays and
    // the order stays oldest first.
    if (plays_.size() >= kKeptPlays) plays_.erase(plays_.begin(), plays_.begin() + kKeptPlays / 2);
    Play play;
    copyName(clip.name(), play.clip);
    copyName(ownerName, play.source);
    play.frame = currentFrame();
    play.volume = volume;
    plays_.push_back(play);
}

}  // namespace eng
