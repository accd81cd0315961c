#include "game/progress/SoundManager.h"

#include "game/flow/GameManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/SingleInstance.h"
#include "platform/core/Time.h"

void SoundManager::awake() {
    // A copy made while another lives removes only its component; one made after the earlier
    // went with its scene takes over.
    if (!eng::claimSingleInstance(instance, this)) eng::destroy(this);
}

void SoundManager::update() {
    eng::AudioMixer& mixer = eng::AudioMixer::instance();
    const GameManager* game = GameManager::instance.get();
    if (game && game->gameStarted && !game->gameOver) {
        endedAt = -1.0;
        mixer.playMusic(battleMusic, musicVolume, musicFadeSeconds);
        return;
    }
    // The victory fanfare or the defeat sting plays alone; real time, since a defeat slows the game.
    if (game && game->gameOver) {
        const double now = eng::Time::unscaledTime();
        if (endedAt < 0.0) {
            endedAt = now;
            mixer.stopMusic(musicFadeSeconds * 0.5f);
        }
        if (now - endedAt < musicRestAfterEnd) return;
    }
    mixer.playMusic(menuMusic, musicVolume, musicFadeSeconds);
}
