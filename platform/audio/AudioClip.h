// platform/audio/AudioClip: a sound to play: mono float samples at their own rate, and a name.
// A cheap handle: copies share the same samples, which live while any copy (or a voice) holds them.
// Made once by content/ (synthesized at start-up); read by the mixer while it plays.
// Playing, volume and mixing are AudioSource's and AudioMixer's.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
public:
    AudioClip() = default;
    // Samples in -1..1; 44 100 or 48 000 per second are usual, any rate is resampled when mixed.
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);

    explicit operator bool() const { return data_ && !data_->samples.empty(); }
    const std::string& name() const;
    int sampleRate() const { return data_ ? data_->sampleRate : 0; }
    size_t sampleCount() const { return data_ ? data_->samples.size() : 0; }
    const float* samples() const { return data_ ? data_->samples.data() : nullptr; }
    float lengthSeconds() const;
    bool operator==(const AudioClip& other) const { return data_ == other.data_; }

private:
    struct Data {
        std::string name;
        int sampleRate;
        std::vector<float> samples;
    };
    std::shared_ptr<const Data> data_;
};

}  // namespace eng
