/*
 * Renders a short score into a seamless looping clip by adding every sound into one buffer.
 * renderLoop sizes the buffer to a whole number of bars, lays down chords, arpeggio and bass bar
 * by bar, then the riff and the drums. Notes read precomputed waves and drums add filtered noise,
 * both through LoopBuffer, whose writes wrap from the end to the start. Scaling to the wanted peak
 * comes last, because the loudest sample isn't known until everything has been mixed, and it hands
 * the samples over, so the buffer is finished with.
 */
#include "content/kit/MusicScore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace content {
namespace {

// Music is soft and low: half the effects' rate is plenty, and renders in half the time.
constexpr int kRate = 22050;
constexpr float kTwoPi = 6.2831853f;
// Phase is counted in table entries, so a full cycle is 1024.
constexpr int kTableSize = 1024;

// The order is the index into the tables below; changing one means changing the other.
enum class Voice { Sine, Triangle, Square, Saw };

// One cycle of each voice, built once: a note reads its table instead of summing harmonics per sample.
const std::array<float, kTableSize>& table(Voice voice) {
    static const auto tables = [] {
        std::array<std::array<float, kTableSize>, 4> t{};
        for (int i = 0; i < kTableSize; ++i) {
            const float phase = static_cast<float>(i) / kTableSize;
            float square = 0, saw = 0;
            // Stopping at the ninth harmonic limits harsh aliasing: at this rate it stays below
            // half the sample rate for notes up to 1225 Hz.
            for (int k = 1; k <= 9; k += 2) square += std::sin(kTwoPi * phase * static_cast<float>(k)) / static_cast<float>(k);
            for (int k = 1; k <= 8; ++k) saw += std::sin(kTwoPi * phase * static_cast<float>(k)) / static_cast<float>(k);
            t[0][static_cast<size_t>(i)] = std::sin(kTwoPi * phase);
            // Starts at its peak: 1 at phase 0, 0 at a quarter, -1 at a half. The note's quick
            // rise keeps that from clicking.
            t[1][static_cast<size_t>(i)] = 1.0f - 4.0f * std::abs(phase - std::floor(phase + 0.5f));
            // These factors bring the summed waves' peaks close to 1, so levels compare between
            // voices.
            t[2][static_cast<size_t>(i)] = square * 1.05f;
            t[3][static_cast<size_t>(i)] = saw * 0.55f;
        }
        return t;
    }();
    return tables[static_cast<size_t>(voice)];
}

// Twelve semitones double the frequency: 69 gives 440 Hz, 81 gives 880.
float noteHz(int midi) { return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f); }

class LoopBuffer {
public:
    // The length must not be zero, as writes take their position modulo it.
    explicit LoopBuffer(size_t length) : samples_(length, 0.0f) {}

    // A pitched note: a quick rise, an exponential fall, and a short release at its end. `glideTo`
    // bends the pitch evenly over the note (the kick's drop).
    void note(float startSeconds, float seconds, float hz, Voice voice, float level, float decaySeconds,
              float glideTo = 0.0f) {
        const auto& wave = table(voice);
        const size_t count = static_cast<size_t>(seconds * kRate);
        const size_t first = static_cast<size_t>(startSeconds * kRate);
        // A factor per sample: after decaySeconds the level has fallen to 1/e, about 37%.
        const float fall = std::exp(-1.0f / (decaySeconds * kRate));
        // Multiplied in once a sample, so the pitch moves by equal ratios. The kick goes from 140
        // to 42 Hz, and its factors multiply up to 0.3.
        const float bend = glideTo > 0 ? std::pow(glideTo / hz, 1.0f / static_cast<float>(count)) : 1.0f;
        // 110 samples of attack, 5 ms, and up to 441 of release, 20 ms; a short note gives at most
        // half its length to the release.
        const size_t attack = kRate / 200, release = std::min<size_t>(count / 2, kRate / 50);
        // Table entries per sample: 440 Hz advances about 20.4.
        float phase = 0, step = hz / kRate * kTableSize, envelope = level;
        for (size_t i = 0; i < count; ++i) {
            const float rise = i < attack ? static_cast<float>(i) / attack : 1.0f;
            const float tail = count - i < release ? static_cast<float>(count - i) / release : 1.0f;
            // Blends the two nearest entries; the modulo makes entry 0 follow the last one.
            const auto at = static_cast<size_t>(phase);
            const float frac = phase - static_cast<float>(at);
            const float here = wave[at % kTableSize], next = wave[(at + 1) % kTableSize];
            add(first + i, (here + (next - here) * frac) * envelope * rise * tail);
            envelope *= fall;
            phase += step;
            if (phase >= kTableSize) phase -= kTableSize;
            step *= bend;
        }
    }

    // A burst of noise: low-passed it thuds, and what the low-pass leaves out is a hat's hiss.
    void noise(float startSeconds, float seconds, float level, float decaySeconds, float cutoffHz, bool highPass,
               std::uint32_t seed) {
        const size_t count = static_cast<size_t>(seconds * kRate);
        const size_t first = static_cast<size_t>(startSeconds * kRate);
        const float fall = std::exp(-1.0f / (decaySeconds * kRate));
        // The share of the gap closed each sample by a one-pole low-pass: about 0.63 for a 3500 Hz
        // cutoff.
        const float k = 1.0f - std::exp(-kTwoPi * cutoffHz / kRate);
        const size_t release = std::min<size_t>(count / 2, kRate / 100);
        std::uint32_t state = seed;
        float low = 0, envelope = level;
        for (size_t i = 0; i < count; ++i) {
            // Wraps at 32 bits by design; the same seed gives the same burst, so a score renders
            // alike each time.
            state = state * 1664525u + 1013904223u;
            // The top 24 bits, which a float holds exactly, mapped to -1 up to just under 1.
            const float white = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
            low += (white - low) * k;
            const float tail = count - i < release ? static_cast<float>(count - i) / release : 1.0f;
            add(first + i, (highPass ? white - low : low) * envelope * tail);
            envelope *= fall;
        }
    }

    eng::AudioClip finish(const char* name, float peak) {
        float loudest = 0;
        for (float s : samples_) loudest = std::max(loudest, std::abs(s));
        // Silence stays silent instead of dividing by zero. As everything is rescaled, the score's
        // levels matter relative to one another.
        const float gain = loudest > 0 ? peak / loudest : 0.0f;
        for (float& s : samples_) s *= gain;
        return {name, kRate, std::move(samples_)};
    }

private:
    // Round the end of the loop and in again at its start.
    void add(size_t at, float value) { samples_[at % samples_.size()] += value; }

    std::vector<float> samples_;
};

void drums(LoopBuffer& out, const tuning::sound::Score& score, float beat) {
    const float sixteenth = beat / 4.0f;
    for (int bar = 0; bar < score.bars; ++bar) {
        // One character a sixteenth, repeated every bar; a pattern that ends early leaves the rest
        // of the bar empty.
        for (int step = 0; step < 16 && score.drums[step]; ++step) {
            const float at = (static_cast<float>(bar) * 16.0f + static_cast<float>(step)) * sixteenth;
            // Differs from step to step, so repeated hits don't use identical noise.
            const auto seed = static_cast<std::uint32_t>(bar * 16 + step + 7);
            switch (score.drums[step]) {
                case 'k':
                    out.note(at, 0.22f, 140.0f, Voice::Sine, score.drumLevel * 2.2f, 0.09f, 42.0f);
                    break;
                case 's':
                    out.noise(at, 0.2f, score.drumLevel * 1.6f, 0.06f, 3500.0f, false, seed);
                    out.note(at, 0.12f, 190.0f, Voice::Triangle, score.drumLevel * 0.8f, 0.04f, 150.0f);
                    break;
                case 'h':
                    out.noise(at, 0.06f, score.drumLevel, 0.018f, 5000.0f, true, seed);
                    break;
                default:
                    break;
            }
        }
    }
}

}  // namespace

eng::AudioClip renderLoop(const tuning::sound::Score& score) {
    const float beat = 60.0f / score.bpm;
    const float barSeconds = beat * 4.0f;
    // At 120 bpm a bar lasts 2 seconds, so 8 bars are 352800 samples. Sounds running past that
    // fold into the opening.
    LoopBuffer out(static_cast<size_t>(std::lround(barSeconds * static_cast<float>(score.bars) * kRate)));
    for (int bar = 0; bar < score.bars; ++bar) {
        // Chords start over when the bars outnumber them; the list must not be empty.
        const size_t slot = static_cast<size_t>(bar) % score.chordRoots.size();
        const int root = score.chordRoots[slot];
        // Three semitones make the chord minor, four major.
        const int third = root + (score.chordMinor[slot] ? 3 : 4);
        const int chord[] = {root, third, root + 7, root + 12};
        const float start = static_cast<float>(bar) * barSeconds;
        for (const int pitch : {root, third, root + 7}) {
            out.note(start, barSeconds, noteHz(pitch), Voice::Triangle, score.padLevel, barSeconds * 1.5f);
        }
        for (int eighth = 0; eighth < 8; ++eighth) {
            // Root, third, fifth and octave, twice a bar, an octave above the held chord.
            const int pitch = chord[eighth % 4] + 12;
            out.note(start + static_cast<float>(eighth) * beat * 0.5f, beat * 0.5f, noteHz(pitch), Voice::Triangle,
                     score.arpeggioLevel, beat * 0.3f);
        }
        const int steps = score.bassEighths ? 8 : 4;
        const float stepSeconds = barSeconds / static_cast<float>(steps);
        for (int step = 0; step < steps; ++step) {
            // Two octaves below the root; in eighths, odd steps jump up one. Root 57 alternates 33
            // and 45.
            const int pitch = root - 24 + (score.bassEighths && step % 2 ? 12 : 0);
            out.note(start + static_cast<float>(step) * stepSeconds, stepSeconds * 0.9f, noteHz(pitch),
                     score.bassEighths ? Voice::Saw : Voice::Sine, score.bassLevel, stepSeconds * 0.8f);
        }
    }
    for (const tuning::sound::RiffNote& n : score.riff) {
        // Pitch 0 ends the riff and is not a rest; a pause is a gap between start beats, which
        // count from the start of the loop.
        if (n.pitch == 0) break;
        out.note(n.beat * beat, n.beats * beat, noteHz(n.pitch), Voice::Square, score.riffLevel, n.beats * beat * 0.7f);
    }
    drums(out, score, beat);
    return out.finish(score.name, score.peak);
}

}  // namespace content
