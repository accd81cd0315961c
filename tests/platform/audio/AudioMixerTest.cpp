/*
 * Renders the mixer's music into buffers and checks the samples for fades, looping, stopping and
 * the listener's volume. Most clips hold one constant level, so a sample shows directly how loud
 * the track is at that moment. The tests move the music on by asking for frames, and the shared
 * mixer is reset before and after each test so that no track carries over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "EngineFixture.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"

namespace {

// Clips and mix share this rate, so each mixed frame uses one clip sample, and kRate / 10 frames
// are 0.1 s.
constexpr int kRate = 48000;

eng::AudioClip steady(const char* name, float level, int samples = kRate) {
    return {name, kRate, std::vector<float>(static_cast<size_t>(samples), level)};
}

class AudioMixerTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        mixer.reset();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        mixer.reset();
    }

    // `frames` mono frames of the mix, as the device would take them.
    std::vector<float> mix(int frames) {
        std::vector<float> out(static_cast<size_t>(frames));
        mixer.mix(out.data(), frames, 1, kRate);
        return out;
    }
    // A click shows as a large jump between neighbouring samples. A fade to 0.5 over 4800 frames
    // moves about 0.0001 a sample, well under the limit of 0.001.
    static float largestStep(const std::vector<float>& samples) {
        float largest = 0;
        for (size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
        return largest;
    }

    eng::AudioMixer& mixer = eng::AudioMixer::instance();
};

TEST_F(AudioMixerTest, ANewTrackFadesInSmoothlyWhileTheOldOneFadesOut) {
    const eng::AudioClip menu = steady("menu", 0.5f), battle = steady("battle", 0.2f);
    mixer.playMusic(menu, 1.0f, 0.1f);
    const std::vector<float> in = mix(kRate / 10);
    EXPECT_LT(in.front(), 0.01f);
    EXPECT_NEAR(in.back(), 0.5f, 0.01f);
    EXPECT_LT(largestStep(in), 0.001f);  // a ramp, not a step: no click

    mixer.playMusic(battle, 0.5f, 0.1f);
    // The new track counts as the current one from the call on, while the old one can still be
    // heard.
    EXPECT_EQ(mixer.music(), battle);
    const std::vector<float> across = mix(kRate / 10);
    EXPECT_NEAR(across.front(), 0.5f, 0.01f);
    // The clip's level of 0.2 times the volume of 0.5.
    EXPECT_NEAR(across.back(), 0.1f, 0.01f);
    EXPECT_LT(largestStep(across), 0.001f);
    EXPECT_NEAR(mix(10).back(), 0.1f, 1e-4f);  // the old track has stopped
}

TEST_F(AudioMixerTest, AskingForTheTrackThatPlaysKeepsItGoingAndOnlySetsItsVolume) {
    // A ramp, so where the track has got to shows in the sample.
    std::vector<float> ramp(1000);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 1000.0f;
    const eng::AudioClip track("track", kRate, ramp);
    mixer.playMusic(track, 1.0f, 0.0f);
    mix(400);
    mixer.playMusic(track, 0.5f, 1.0f);
    // Sample 400 of the ramp is 0.4, now at half volume. The new volume applies at once, in spite
    // of the fade time of 1 s.
    EXPECT_NEAR(mix(1).front(), 0.5f * 0.4f, 1e-3f);
    // It loops: past its end it starts again, and the seam is the clip's own.
    mix(599);
    // 400 + 1 + 599 frames use up the 1000 samples, so this frame is the first sample again.
    EXPECT_NEAR(mix(1).front(), 0.0f, 1e-3f);
    int musicPlays = 0;
    for (const eng::AudioMixer::Play& play : mixer.plays()) musicPlays += play.source == "Music" ? 1 : 0;
    EXPECT_EQ(musicPlays, 1);
}

TEST_F(AudioMixerTest, StoppedMusicFadesToSilenceAndTheListenerSilencesItToo) {
    mixer.playMusic(steady("menu", 0.5f), 1.0f, 0.0f);
    eng::AudioListener::setVolume(0.0f);
    EXPECT_EQ(mix(100).back(), 0.0f);
    eng::AudioListener::setVolume(1.0f);
    // The track kept running while silenced and comes back at full level, with no new fade.
    EXPECT_NEAR(mix(1).front(), 0.5f, 1e-4f);
    mixer.stopMusic(0.05f);
    // No track is current as soon as the stop is asked for, though the fade is still to be heard.
    EXPECT_FALSE(mixer.music());
    // Twice the fade's 0.05 s, so the buffer holds the whole fade and the silence after it.
    const std::vector<float> out = mix(kRate / 10);
    EXPECT_LT(largestStep(out), 0.001f);
    EXPECT_EQ(out.back(), 0.0f);
}

}  // namespace
