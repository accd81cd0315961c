// platform/audio/AudioDevice: the sound card, through SDL2 audio, fed by the mixer.
// Owns the open SDL audio device; one is opened by the app in window mode, none headless.
// SDL calls the mixer from its audio thread every few milliseconds while the device is open.
// What is heard is the mixer's; a machine without sound gets one error line and a silent game.
#pragma once

namespace eng {

class AudioMixer;

class AudioDevice {
public:
    explicit AudioDevice(AudioMixer& mixer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool open();
    void close();
    bool isOpen() const { return device_ != 0; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }

private:
    static void feed(void* self, unsigned char* stream, int bytes);

    AudioMixer& mixer_;
    unsigned device_ = 0;
    int sampleRate_ = 0;
    int channels_ = 0;
    bool ownsSubsystem_ = false;
};

}  // namespace eng
