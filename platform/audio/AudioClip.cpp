/*
 * Holds name, rate and samples in one shared block that never changes; an empty handle reports an
 * empty name and 0 seconds.
 */
#include "platform/audio/AudioClip.h"

namespace eng {

// A rate of 0 or less becomes 44100, so lengthSeconds() never divides by zero.
AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : data_(std::make_shared<const Data>(Data{std::move(name), sampleRate > 0 ? sampleRate : 44100, std::move(samples)})) {}

const std::string& AudioClip::name() const {
    static const std::string none;
    return data_ ? data_->name : none;
}

float AudioClip::lengthSeconds() const {
    return data_ ? static_cast<float>(data_->samples.size()) / static_cast<float>(data_->sampleRate) : 0.0f;
}

}  // namespace eng
