// game/progress/SoundManager: the single holder of the game's two audio sources and its clips.
// Owns nothing it plays: the sources are scene objects and the clips come from the content kit.
// Set up by the scene; other parts play its clips as one-shots on its sources, which may overlap.
// What is heard at all is the listener volume's, which the sound switch sets.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class SoundManager : public eng::Component {
public:
    static inline eng::Ref<SoundManager> instance;

    eng::Ref<eng::AudioSource> gunSource;     // the gun's shots
    eng::Ref<eng::AudioSource> cameraSource;  // the level's jingles
    eng::AudioClip gunSound;                  // one shot of the player's gun
    eng::AudioClip explosion;                 // not played by any behaviour
    eng::AudioClip startSound;                // the level starts
    eng::AudioClip GameOverSound;             // the level is lost
    eng::AudioClip Victory;                   // the level is won

protected:
    void awake() override;  // takes the single instance, or removes itself
};
