#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/kit/SoundKit.h"

namespace {

struct LengthCase {
    const char* name;
    float shortest, longest;  // seconds
};
const LengthCase kLengths[] = {
    {"gunShot", 0.2f, 0.5f},       {"click", 0.02f, 0.1f},        {"coin", 0.2f, 0.5f},
    {"select", 0.04f, 0.15f},      {"explosion", 1.0f, 2.5f},     {"startJingle", 0.5f, 1.5f},
    {"victoryJingle", 1.0f, 2.5f}, {"defeatSting", 1.0f, 2.5f},   {"claim", 0.5f, 1.5f},
    {"unlock", 0.5f, 1.2f},        {"chestOpen", 0.6f, 1.5f},
};

TEST(SoundKit, EveryClipIsAudibleBelowFullScaleAndEndsInSilence) {
    std::set<std::string> names;
    for (const eng::AudioClip& clip : content::SoundKit::get().all()) {
        SCOPED_TRACE(clip.name());
        ASSERT_TRUE(clip);
        names.insert(clip.name());
        EXPECT_EQ(clip.sampleRate(), 44100);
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
    EXPECT_EQ(names.size(), std::size(kLengths));
}

}  // namespace
