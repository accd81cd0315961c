// game/progress/SoundManager: the single holder of the game's two audio sources, its clips and its music.
// Owns nothing it plays: the sources are scene objects, the clips come from the content kit and the
// music plays on the mixer, outside every scene, so a track runs on across level loads.
// Set up by the scene; other parts play its clips as one-shots on its sources, which may overlap.
// Every frame it picks the track the moment calls for; what is heard at all is the listener volume's.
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
    eng::AudioClip menuMusic;                 // the start screen, the shop and the screens after a level
    eng::AudioClip battleMusic;               // from the start of the level to its end
    float musicVolume = 0.4f;
    float musicFadeSeconds = 1.0f;            // one track fades out under the next
    float musicRestAfterEnd = 2.5f;           // seconds without music after a level ends: the jingle's

protected:
    void awake() override;   // takes the single instance, or removes itself
    void update() override;  // the music follows the level

private:
    double endedAt = -1.0;   // real time at which the level was seen to end; -1 while it runs
};
