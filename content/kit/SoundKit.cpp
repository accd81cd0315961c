/*
 * Builds the game's one-shot sounds from arithmetic alone and holds them beside two rendered music
 * loops. Each sound starts from a silent buffer of fixed length, mixes tones and filtered noise
 * into it at chosen times, and ends by having the buffer scaled and handed over as a clip. Layers
 * add up, so they may be mixed in any order, but the scaling must come last because it gives the
 * buffer away.
 */
#include "content/kit/SoundKit.h"

#include "content/kit/MusicScore.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace content {
namespace {

constexpr int kRate = 44100;
constexpr float kTwoPi = 6.2831853f;

enum class Wave { Sine, Triangle, Square, Saw };

// Shapes with few overtones: the square and the saw are built from a handful of harmonics, so
// high notes do not alias into a hiss.
float waveAt(Wave wave, float phase) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            // Phase counts cycles, not radians. The triangle begins at its peak: phase 0 gives 1,
            // 0.25 gives 0 and 0.5 gives -1. The envelope's attack hides that jump from silence.
            return 1.0f - 4.0f * std::abs(phase - std::floor(phase + 0.5f));
        case Wave::Square: {
            float sum = 0;
            // Odd harmonics 1, 3, 5 and 7. The coin's upper note, 88, is about 1319 Hz, so its
            // seventh harmonic lies near 9.2 kHz, well under half the sample rate.
            for (int k = 1; k <= 7; k += 2) sum += std::sin(kTwoPi * phase * static_cast<float>(k)) / static_cast<float>(k);
            return sum * 1.1f;
        }
        case Wave::Saw: {
            float sum = 0;
            for (int k = 1; k <= 8; ++k) sum += std::sin(kTwoPi * phase * static_cast<float>(k)) / static_cast<float>(k);
            return sum * 0.6f;
        }
    }
    return 0;
}

float noteHz(int midiNote) { return 440.0f * std::exp2(static_cast<float>(midiNote - 69) / 12.0f); }

// The same noise every run: the sounds are part of the build, not of the play.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        // Drops the low eight bits, the least random in such a generator, and keeps 24, which a
        // float holds exactly. The result runs from -1 to just below 1.
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

class Score {
public:
    explicit Score(float seconds) : samples_(static_cast<size_t>(seconds * kRate), 0.0f) {}

    struct Tone {
        float fromHz, toHz;       // glides from one to the other, evenly in pitch
        Wave wave = Wave::Sine;
        float level = 0.5f;
        float attack = 0.005f;    // seconds to full level
        float decay = 0.3f;       // seconds for the level to fall to about a third
        // Depth is a share of the pitch: 0.02 sways it by 2 percent either way. A rate of 0 turns
        // the sway off.
        float vibratoHz = 0, vibratoDepth = 0;
    };

    // Phase is added up sample by sample, because with a gliding or swaying pitch, time x
    // frequency would not follow the curve.
    void tone(float start, float duration, const Tone& t) {
        float phase = 0;
        each(start, duration, [&](float time, float& out) {
            const float along = time / duration;
            // Equal times give equal ratios: a glide from 110 to 40 Hz passes 66 Hz halfway, not
            // 75. Both ends must be above zero.
            float hz = t.fromHz * std::pow(t.toHz / t.fromHz, along);
            if (t.vibratoHz > 0) hz *= 1.0f + t.vibratoDepth * std::sin(kTwoPi * t.vibratoHz * time);
            phase += hz / kRate;
            // Keeps phase within one cycle, so a long tone loses no float precision.
            phase -= std::floor(phase);
            out += t.level * envelope(time, duration, t.attack, t.decay) * waveAt(t.wave, phase);
        });
    }

    // Noise through a one-pole low-pass: lower cut-offs rumble, higher ones hiss and crack.
    void noise(float start, float duration, float level, float decay, float cutoffHz, std::uint32_t seed) {
        Noise source(seed);
        // The share of the gap to the newest noise value that is closed each sample: about 0.08 at
        // a 600 Hz cut-off, 0.82 at 12000.
        const float k = 1.0f - std::exp(-kTwoPi * cutoffHz / kRate);
        float low = 0;
        each(start, duration, [&](float time, float& out) {
            low += (source.next() - low) * k;
            out += level * envelope(time, duration, 0.001f, decay) * low;
        });
    }

    void note(float start, float duration, int midiNote, Wave wave, float level, float decay) {
        tone(start, duration, {noteHz(midiNote), noteHz(midiNote), wave, level, 0.006f, decay});
    }

    // Scaled to the loudest sample, with a short fade at the end so the clip never stops on a click.
    eng::AudioClip finish(std::string name, float peak) {
        float loudest = 0;
        for (float s : samples_) loudest = std::max(loudest, std::abs(s));
        // A silent buffer gets a gain of 0 instead of a division by zero.
        const float gain = loudest > 0 ? peak / loudest : 0.0f;
        const size_t fade = std::min<size_t>(samples_.size(), kRate / 100);
        for (size_t i = 0; i < samples_.size(); ++i) {
            const size_t left = samples_.size() - i;
            // The fade covers 441 samples (10 ms), or the whole clip if that is shorter; the last
            // sample keeps 1/441 of its value. The gain is measured before the fade, so a loudest
            // sample inside it ends below the peak.
            samples_[i] *= gain * (left < fade ? static_cast<float>(left) / static_cast<float>(fade) : 1.0f);
        }
        // Moves the samples out, so nothing may be mixed in or finished after this.
        return {std::move(name), kRate, std::move(samples_)};
    }

private:
    static float envelope(float time, float duration, float attack, float decay) {
        const float rise = attack > 0 ? std::min(1.0f, time / attack) : 1.0f;
        // The last 10 ms of a layer fall in a straight line to zero, so one that is still loud
        // when its time is up ends without a click.
        const float release = std::min(1.0f, (duration - time) / 0.01f);
        return rise * std::exp(-time / decay) * std::max(release, 0.0f);
    }

    // Visits the samples from start on, passing the time since start. A layer that reaches beyond
    // the buffer is cut there; the buffer does not grow. Start must not be negative, since it
    // becomes an unsigned index.
    template <class Write>
    void each(float start, float duration, Write write) {
        const size_t first = static_cast<size_t>(start * kRate);
        const size_t count = static_cast<size_t>(duration * kRate);
        for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
            write(static_cast<float>(i) / kRate, samples_[first + i]);
        }
    }

    std::vector<float> samples_;
};

// The two noise layers need different seeds: one seed would give both the same raw noise, only
// filtered differently.
eng::AudioClip makeGunShot() {
    Score s(0.4f);
    s.noise(0, 0.35f, 1.0f, 0.045f, 4000, 11);
    s.noise(0, 0.02f, 0.8f, 0.004f, 12000, 12);
    s.tone(0, 0.3f, {110, 40, Wave::Sine, 1.0f, 0.002f, 0.08f});
    return s.finish("gunShot", 0.75f);
}

// Sparks and snaps scattered over a blast's first moments, fading as they go.
struct Crackle {
    int count;
    float within;      // seconds from the start in which they fall
    float level;
    float fadeBy;      // a spark at `at` seconds has level x (fadeBy - at)
    float cutoffHz;
    std::uint32_t scatterSeed, firstSeed;
};

// fadeBy must not be less than within, or late sparks get a negative level and grow louder again.
// In the explosion a spark at 0 has level 0.5 x 1.0 = 0.5, and one near 0.8 s has 0.5 x 0.2 = 0.1.
void crackle(Score& s, const Crackle& c) {
    Noise scatter(c.scatterSeed);
    for (int i = 0; i < c.count; ++i) {
        const float at = (scatter.next() * 0.5f + 0.5f) * c.within;
        s.noise(at, 0.03f, c.level * (c.fadeBy - at), 0.006f, c.cutoffHz, c.firstSeed + static_cast<std::uint32_t>(i));
    }
}

eng::AudioClip makeExplosion() {
    Score s(1.8f);
    s.noise(0, 1.8f, 1.0f, 0.45f, 600, 21);
    s.noise(0, 1.8f, 1.2f, 0.7f, 180, 22);
    s.tone(0, 1.2f, {60, 28, Wave::Sine, 0.9f, 0.004f, 0.35f});
    crackle(s, {24, 0.8f, 0.5f, 1.0f, 6000, 23, 100});
    return s.finish("explosion", 0.85f);
}

eng::AudioClip makeStartJingle() {
    Score s(0.95f);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        const float at = 0.11f * static_cast<float>(i);
        const float length = i == 3 ? 0.6f : 0.18f;
        s.note(at, length, notes[i], Wave::Square, 0.35f, i == 3 ? 0.35f : 0.15f);
        s.note(at, length, notes[i] - 12, Wave::Triangle, 0.2f, i == 3 ? 0.35f : 0.15f);
    }
    return s.finish("startJingle", 0.7f);
}

// The run ends at 0.36 + 0.16 = 0.52, just after the chord enters at 0.5, so no gap opens between
// them.
eng::AudioClip makeVictoryJingle() {
    Score s(1.8f);
    const int run[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i) s.note(0.12f * static_cast<float>(i), 0.16f, run[i], Wave::Square, 0.3f, 0.12f);
    for (const int n : {72, 76, 79, 84}) {
        s.tone(0.5f, 1.3f, {noteHz(n), noteHz(n), Wave::Square, 0.18f, 0.01f, 0.6f, 5.0f, 0.004f});
        s.tone(0.5f, 1.3f, {noteHz(n - 12), noteHz(n - 12), Wave::Triangle, 0.12f, 0.01f, 0.7f});
    }
    return s.finish("victoryJingle", 0.75f);
}

// Three notes a semitone apart start every 0.28 s; the fourth follows at 3 x 0.28 = 0.84 and
// slides down two semitones.
eng::AudioClip makeDefeatSting() {
    Score s(1.7f);
    const int fall[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) {
        s.tone(0.28f * static_cast<float>(i), 0.3f,
               {noteHz(fall[i]), noteHz(fall[i]), Wave::Saw, 0.3f, 0.01f, 0.4f, 0, 0});
    }
    s.tone(0.84f, 0.85f, {noteHz(64), noteHz(62), Wave::Saw, 0.32f, 0.01f, 0.6f, 6.0f, 0.02f});
    s.tone(0.84f, 0.85f, {noteHz(52), noteHz(50), Wave::Triangle, 0.25f, 0.01f, 0.6f});
    return s.finish("defeatSting", 0.7f);
}

eng::AudioClip makeCoin() {
    Score s(0.4f);
    s.note(0, 0.08f, 83, Wave::Square, 0.3f, 0.2f);
    s.note(0.07f, 0.32f, 88, Wave::Square, 0.3f, 0.12f);
    return s.finish("coin", 0.6f);
}

eng::AudioClip makeClick() {
    Score s(0.05f);
    s.tone(0, 0.04f, {1800, 1200, Wave::Sine, 1.0f, 0.001f, 0.008f});
    s.noise(0, 0.012f, 0.3f, 0.003f, 8000, 31);
    return s.finish("click", 0.5f);
}

// A bell: partials that are not whole multiples, each dying away faster than the one below.
void bell(Score& s, float at, float hz) {
    const float ratios[] = {1.0f, 2.76f, 5.4f};
    const float levels[] = {1.0f, 0.5f, 0.25f};
    const float decays[] = {0.5f, 0.25f, 0.12f};
    for (int i = 0; i < 3; ++i) s.tone(at, 0.9f, {hz * ratios[i], hz * ratios[i], Wave::Sine, levels[i], 0.002f, decays[i]});
}

eng::AudioClip makeClaim() {
    Score s(1.05f);
    bell(s, 0, noteHz(84));
    bell(s, 0.12f, noteHz(88));
    return s.finish("claim", 0.65f);
}

eng::AudioClip makeSelect() {
    Score s(0.08f);
    s.tone(0, 0.07f, {1320, 1320, Wave::Triangle, 1.0f, 0.002f, 0.03f});
    return s.finish("select", 0.5f);
}

// Scatters ten short tones between 2 and 4 kHz. The until bound limits where they start, not where
// they end, so a clip needs 0.12 s more: in unlock the last can reach 0.87 of 0.9 s.
void sparkle(Score& s, float from, float until, std::uint32_t seed) {
    Noise pick(seed);
    for (int i = 0; i < 10; ++i) {
        const float at = from + (pick.next() * 0.5f + 0.5f) * (until - from);
        const float hz = 2000.0f + (pick.next() * 0.5f + 0.5f) * 2000.0f;
        s.tone(at, 0.12f, {hz, hz, Wave::Sine, 0.25f, 0.002f, 0.04f});
    }
}

eng::AudioClip makeUnlock() {
    Score s(0.9f);
    const int run[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) {
        s.note(0.06f * static_cast<float>(i), i == 3 ? 0.5f : 0.12f, run[i], Wave::Triangle, 0.45f, i == 3 ? 0.25f : 0.1f);
    }
    sparkle(s, 0.25f, 0.75f, 41);
    return s.finish("unlock", 0.7f);
}

eng::AudioClip makeChestOpen() {
    Score s(1.0f);
    s.tone(0, 0.35f, {140, 220, Wave::Saw, 0.3f, 0.02f, 0.3f, 18.0f, 0.08f});
    s.note(0.3f, 0.5f, 91, Wave::Triangle, 0.35f, 0.2f);
    sparkle(s, 0.32f, 0.85f, 51);
    return s.finish("chestOpen", 0.7f);
}

eng::AudioClip makeHitTick() {
    Score s(0.07f);
    s.tone(0, 0.06f, {3100, 2300, Wave::Triangle, 1.0f, 0.0005f, 0.012f});
    s.noise(0, 0.02f, 0.5f, 0.004f, 9000, 61);
    return s.finish("hitTick", 0.5f);
}

// Shorter than the death's smoke, which takes its source with it when it goes back to the pool.
eng::AudioClip makeKillBlast() {
    Score s(1.2f);
    s.noise(0, 1.2f, 1.0f, 0.3f, 900, 71);
    s.noise(0, 1.2f, 1.1f, 0.45f, 200, 72);
    s.tone(0, 0.9f, {75, 30, Wave::Sine, 1.0f, 0.003f, 0.25f});
    crackle(s, {14, 0.5f, 0.45f, 1.0f, 7000, 73, 200});
    return s.finish("killBlast", 0.8f);
}

// Two voices an octave apart, both dropping a semitone at 0.75 s. The first note ends at 0.7, so
// 50 ms of silence separates the two.
eng::AudioClip makeBossHorn() {
    Score s(1.6f);
    for (const int n : {45, 57}) {
        s.tone(0, 0.7f, {noteHz(n), noteHz(n), Wave::Saw, 0.35f, 0.04f, 0.9f, 5.0f, 0.006f});
        s.tone(0.75f, 0.85f, {noteHz(n - 1), noteHz(n - 1), Wave::Saw, 0.35f, 0.04f, 0.9f, 5.0f, 0.006f});
    }
    return s.finish("bossHorn", 0.75f);
}

// A second burst enters at 0.35 s, and the quiet chord at 0.9, when the first burst, with its
// decay of 0.7 s, is down to about 0.28 of its level.
eng::AudioClip makeBossDown() {
    Score s(2.6f);
    s.noise(0, 2.6f, 1.0f, 0.7f, 700, 81);
    s.noise(0, 2.6f, 1.3f, 1.0f, 150, 82);
    s.tone(0, 1.8f, {55, 24, Wave::Sine, 1.2f, 0.003f, 0.6f});
    s.noise(0.35f, 2.0f, 0.7f, 0.5f, 400, 83);
    crackle(s, {30, 1.4f, 0.5f, 1.5f, 6500, 84, 300});
    for (const int n : {72, 76, 79, 84}) s.tone(0.9f, 1.6f, {noteHz(n), noteHz(n), Wave::Square, 0.08f, 0.05f, 0.8f});
    return s.finish("bossDown", 0.88f);
}

}  // namespace

// The first call builds the kit; C++ makes other threads that call meanwhile wait until it is
// done.
const SoundKit& SoundKit::get() {
    static const SoundKit kit;
    return kit;
}

SoundKit::SoundKit()
    : gunShot(makeGunShot()),
      explosion(makeExplosion()),
      startJingle(makeStartJingle()),
      victoryJingle(makeVictoryJingle()),
      defeatSting(makeDefeatSting()),
      coin(makeCoin()),
      click(makeClick()),
      claim(makeClaim()),
      select(makeSelect()),
      unlock(makeUnlock()),
      chestOpen(makeChestOpen()),
      hitTick(makeHitTick()),
      killBlast(makeKillBlast()),
      bossHorn(makeBossHorn()),
      bossDown(makeBossDown()),
      menuMusic(renderLoop(tuning::sound::kMenuMusic)),
      battleMusic(renderLoop(tuning::sound::kBattleMusic)) {}

// Listed by hand, so a one-shot added to the class must be added here too.
std::vector<eng::AudioClip> SoundKit::all() const {
    return {gunShot, explosion, startJingle, victoryJingle, defeatSting, coin,      click,
            claim,   select,    unlock,      chestOpen,     hitTick,     killBlast, bossHorn, bossDown};
}

std::vector<eng::AudioClip> SoundKit::loops() const { return {menuMusic, battleMusic}; }

}  // namespace content
