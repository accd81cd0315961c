/*
 * Checks how sounds started on a source reach the mixed output, and how long they count as
 * playing. A test starts clips of constant level through the source, then either pulls frames from
 * the mixer by hand or steps the engine clock. With a constant level, the expected sample is plain
 * arithmetic on the volumes. The mixer is one shared instance, so the fixture resets it before and
 * after a test to keep voices and recorded plays from leaking into the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace {

// A clip of `seconds` at a steady level, easy to recognise in the mix.
eng::AudioClip steady(const char* name, float level, float seconds = 1.0f, int rate = 48000) {
    // The sample count is seconds times rate, cut to a whole number: 0.01 s at 44100 gives 441
    // samples.
    return {name, rate, std::vector<float>(static_cast<size_t>(seconds * static_cast<float>(rate)), level)};
}

class AudioSourceTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        mixer.reset();
        source = eng::GameObject::create("GunSource")->addComponent<eng::AudioSource>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        mixer.reset();
    }

    // One mono frame of the mix, as the device would get it.
    float mixOne() {
        // Mixing also moves the playing voices on by one frame, so calling this twice reads two
        // successive samples.
        float sample = 0;
        mixer.mix(&sample, 1, 1, 48000);
        return sample;
    }

    eng::AudioMixer& mixer = eng::AudioMixer::instance();
    eng::AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, OverlappingOneShotsOnOneSourceAllSound) {
    const eng::AudioClip shot = steady("gunSound", 0.25f);
    source->playOneShot(shot);
    source->playOneShot(shot);
    source->playOneShot(shot, 0.5f);
    EXPECT_EQ(source->playingCount(), 3);
    // The sum of 0.625 stays below the clamp at 1, so a lost voice would show.
    EXPECT_NEAR(mixOne(), 0.25f + 0.25f + 0.125f, 1e-5f);
}

TEST_F(AudioSourceTest, ListenerVolumeScalesTheWholeMix) {
    source->playOneShot(steady("Victory", 0.4f));
    eng::AudioListener::setVolume(0.5f);
    EXPECT_NEAR(mixOne(), 0.2f, 1e-5f);
    eng::AudioListener::setVolume(0);  // the sound switch off
    EXPECT_EQ(mixOne(), 0.0f);
    EXPECT_EQ(source->playingCount(), 1);  // silenced, not stopped
    // A volume above 1 is cut to 1, which also leaves the listener at full volume when the test
    // ends.
    eng::AudioListener::setVolume(3);
    EXPECT_EQ(eng::AudioListener::volume(), 1.0f);
}

TEST_F(AudioSourceTest, SourceVolumeAndMuteApplyToWhatIsPlaying) {
    source->playOneShot(steady("gunSound", 0.5f));
    source->setVolume(0.5f);
    EXPECT_NEAR(mixOne(), 0.25f, 1e-5f);
    source->setMute(true);
    EXPECT_EQ(mixOne(), 0.0f);
    source->setMute(false);
    EXPECT_NEAR(mixOne(), 0.25f, 1e-5f);
}

TEST_F(AudioSourceTest, TheMixIsClampedAndStereoGetsTheSameOnBothSides) {
    // Five voices at 0.5 would add up to 2.5, well past the limit of 1.
    for (int i = 0; i < 5; ++i) source->playOneShot(steady("explosion", 0.5f));
    float stereo[4] = {};
    mixer.mix(stereo, 2, 2, 48000);
    for (float s : stereo) EXPECT_EQ(s, 1.0f);
}

TEST_F(AudioSourceTest, AClipPlaysForItsLengthAtAnyRate) {
    // 441 samples at 44.1 kHz are 10 ms: 480 frames of a 48 kHz device.
    source->clip = steady("click", 0.1f, 0.01f, 44100);
    source->play();
    std::vector<float> out(470);
    mixer.mix(out.data(), 470, 1, 48000);
    EXPECT_TRUE(source->isPlaying());
    // These 20 frames overwrite the start of the buffer and carry the total to 490, ten past the
    // end of the clip.
    mixer.mix(out.data(), 20, 1, 48000);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->play();
    out.resize(48000);
    // One second is a hundred passes of the 10 ms clip, so the last sample is far beyond the first
    // wrap.
    mixer.mix(out.data(), 48000, 1, 48000);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(out.back(), 0.1f, 1e-5f);
    source->stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, HeadlessPlaysAreRecordedAndRunOutWithTheClock) {
    // Stepping first makes the recorded frame number differ from zero, so a field left unset would
    // be caught.
    step(3);
    source->playOneShot(steady("gunSound", 0.5f, 0.1f), 0.8f);
    ASSERT_EQ(mixer.plays().size(), 1u);
    EXPECT_EQ(mixer.plays()[0].clip, "gunSound");
    EXPECT_EQ(mixer.plays()[0].source, "GunSource");
    EXPECT_EQ(mixer.plays()[0].frame, eng::Time::frameCount());
    EXPECT_EQ(mixer.plays()[0].frame, 3);
    EXPECT_NEAR(mixer.plays()[0].volume, 0.8f, 1e-6f);
    step(5);  // 5/60 s: still sounding
    EXPECT_EQ(source->playingCount(), 1);
    // Seven steps are 7/60 s, about 0.117 s. Nothing is mixed in this test, so the clock alone
    // ends the voice.
    step(2);  // past 0.1 s
    EXPECT_EQ(source->playingCount(), 0);
}

TEST_F(AudioSourceTest, DeactivatingTheObjectSilencesItsSounds) {
    source->playOneShot(steady("startSound", 0.5f));
    source->gameObject().setActive(false);
    EXPECT_EQ(source->playingCount(), 0);
    source->playOneShot(steady("startSound", 0.5f));  // an inactive source plays nothing
    EXPECT_EQ(mixer.plays().size(), 1u);
    source->gameObject().setActive(true);
    source->clip = steady("theme", 0.5f);
    source->playOnAwake = true;
    // The flag was set after the object became active, so it takes this switch off and on to start
    // the clip.
    source->setEnabled(false);
    source->setEnabled(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, ABusyMixerGivesTheOldestOneShotsVoiceAway) {
    const eng::AudioClip shot = steady("gunSound", 0.01f);
    // Four more shots than there are voices. The low level keeps the full set of voices under the
    // clamp, so the sum still counts them.
    for (int i = 0; i < eng::AudioMixer::kVoiceCount + 4; ++i) source->playOneShot(shot);
    EXPECT_EQ(source->playingCount(), eng::AudioMixer::kVoiceCount);
    EXPECT_NEAR(mixOne(), 0.01f * eng::AudioMixer::kVoiceCount, 1e-4f);
}

}  // namespace
