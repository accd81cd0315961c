/*
 * Reads the samples of the kit's clips and judges them by numbers: length, peak, loudness and how
 * they end. One-shot clips must fade to near silence, while looping tracks must join their end to
 * their start. Both groups must hold only finite samples and stay at or below a peak of 0.9.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/kit/SoundKit.h"

namespace {

// The range a clip's length must fall in, both ends included.
struct LengthCase {
    const char* name;
    float shortest, longest;  // seconds
};
// Matched by name, so the order is free, but a new clip in the kit needs a row here or the test
// fails.
const LengthCase kLengths[] = {
    {"gunShot", 0.2f, 0.5f},       {"click", 0.02f, 0.1f},        {"coin", 0.2f, 0.5f},
    {"select", 0.04f, 0.15f},      {"explosion", 1.0f, 2.5f},     {"startJingle", 0.5f, 1.5f},
    {"victoryJingle", 1.0f, 2.5f}, {"defeatSting", 1.0f, 2.5f},   {"claim", 0.5f, 1.5f},
    {"unlock", 0.5f, 1.2f},        {"chestOpen", 0.6f, 1.5f},     {"hitTick", 0.03f, 0.1f},
    // The blast ends before the death's smoke, which silences it as it goes back to the pool.
    {"killBlast", 0.8f, 1.35f},    {"bossHorn", 1.0f, 2.0f},      {"bossDown", 2.0f, 3.0f},
};

TEST(SoundKit, EveryClipIsAudibleBelowFullScaleAndEndsInSilence) {
    std::set<std::string> names;
    for (const eng::AudioClip& clip : content::SoundKit::get().all()) {
        SCOPED_TRACE(clip.name());
        ASSERT_TRUE(clip);
        names.insert(clip.name());
        EXPECT_EQ(clip.sampleRate(), 44100);
        // The largest absolute value, so a swing below zero counts as much as one above.
        float peak = 0;
        for (size_t i = 0; i < clip.sampleCount(); ++i) {
            ASSERT_TRUE(std::isfinite(clip.samples()[i]));
            peak = std::max(peak, std::abs(clip.samples()[i]));
        }
        EXPECT_GT(peak, 0.4f);
        EXPECT_LE(peak, 0.9f);
        EXPECT_LT(std::abs(clip.samples()[clip.sampleCount() - 1]), 0.01f);  // no click as it stops
        bool listed = false;
        for (const LengthCase& c : kLengths) {
            if (clip.name() != c.name) continue;
            listed = true;
            EXPECT_GE(clip.lengthSeconds(), c.shortest);
            EXPECT_LE(clip.lengthSeconds(), c.longest);
        }
        EXPECT_TRUE(listed);
    }
    // Every clip was found in the table above, so equal sizes mean no row is left without a clip.
    // Clips sharing a name would count once.
    EXPECT_EQ(names.size(), std::size(kLengths));
}

// Looped, a track's last sample leads into its first as smoothly as any two samples inside it.
TEST(SoundKit, MusicTracksLoopWithoutASeamAndPlayLongEnoughNotToTire) {
    const auto loops = content::SoundKit::get().loops();
    ASSERT_EQ(loops.size(), 2u);
    for (const eng::AudioClip& clip : loops) {
        SCOPED_TRACE(clip.name());
        ASSERT_TRUE(clip);
        EXPECT_GE(clip.lengthSeconds(), 12.0f);
        const float* s = clip.samples();
        const size_t n = clip.sampleCount();
        float peak = 0, largestStep = 0, sumSquares = 0;
        for (size_t i = 0; i < n; ++i) {
            ASSERT_TRUE(std::isfinite(s[i]));
            peak = std::max(peak, std::abs(s[i]));
            sumSquares += s[i] * s[i];
            // Starts at the second sample, as the first has none before it. The result is the
            // yardstick for the seam between last and first.
            if (i > 0) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        }
        EXPECT_LE(peak, 0.9f);
        // The root mean square, which follows the loudness of the whole track; a single loud peak
        // in a long silence would not reach it.
        EXPECT_GT(std::sqrt(sumSquares / static_cast<float>(n)), 0.05f);  // music, not a whisper
        EXPECT_LE(std::abs(s[0] - s[n - 1]), largestStep);
    }
}

}  // namespace
