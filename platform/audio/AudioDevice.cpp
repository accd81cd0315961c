/*
 * Opens the default SDL output and has the mixer fill each buffer SDL asks for. open() settles the
 * format, tells the mixer that the device now moves its voices, and only then unpauses; from there
 * SDL calls feed() on its own thread. close() ends the callbacks before it hands the voices back,
 * and the destructor runs it, so the mixer must outlive this object.
 */
#include "platform/audio/AudioDevice.h"

#include <string>

#include <SDL.h>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"

namespace eng {
namespace {

constexpr int kWantedRate = 48000;
constexpr int kWantedChannels = 2;
constexpr int kBufferFrames = 1024;  // about 21 ms: a shot is heard on the frame it is fired

}  // namespace

AudioDevice::AudioDevice(AudioMixer& mixer) : mixer_(mixer) {}

AudioDevice::~AudioDevice() { close(); }

bool AudioDevice::open() {
    if (device_ != 0) return true;
    // Started only if it is not running yet; ownsSubsystem_ remembers this, so close() shuts down
    // only what open() started.
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::error(std::string("audio: no sound system (") + SDL_GetError() + "), playing silently");
            return false;
        }
        ownsSubsystem_ = true;
    }
    SDL_AudioSpec want{};
    want.freq = kWantedRate;
    want.format = AUDIO_F32SYS;
    want.channels = kWantedChannels;
    want.samples = kBufferFrames;
    want.callback = &AudioDevice::feed;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Float samples always (the mixer's own format); rate and channel count as the device likes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        Log::error(std::string("audio: no sound device (") + SDL_GetError() + "), playing silently");
        if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
        return false;
    }
    // feed() divides by channels_, so the format is stored while the device is still paused, as
    // SDL opens it.
    sampleRate_ = have.freq;
    channels_ = have.channels;
    mixer_.setDeviceRunning(true);
    SDL_PauseAudioDevice(device_, 0);
    Log::info("audio: " + std::to_string(sampleRate_) + " Hz, " + std::to_string(channels_) + " channels");
    return true;
}

void AudioDevice::close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // waits for a mix in progress to end
        device_ = 0;
        // Only after the last callback, or the device and the engine's clock could both move the
        // voices.
        mixer_.setDeviceRunning(false);
    }
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
}

void AudioDevice::feed(void* self, unsigned char* stream, int bytes) {
    auto* device = static_cast<AudioDevice*>(self);
    // In stereo, 8192 bytes / 4 / 2 channels = 1024 frames.
    const int frames = bytes / static_cast<int>(sizeof(float)) / device->channels_;
    device->mixer_.mix(reinterpret_cast<float*>(stream), frames, device->channels_, device->sampleRate_);
}

}  // namespace eng
