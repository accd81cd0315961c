// content/kit/SoundKit: every sound of the game, synthesized by code at start-up.
// Owns the clips for the whole run; sound holders copy the clips they play (copies share samples).
// Built on first use (well under a second; in a window the loader has a worker build it), never per
// frame. Mono, 44.1 kHz, peaks below full scale.
// When each sound plays is the game's; mixing is the audio module's.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace content {

class SoundKit {
public:
    static const SoundKit& get();
    SoundKit(const SoundKit&) = delete;
    SoundKit& operator=(const SoundKit&) = delete;

    // Every one-shot, for the tests.
    std::vector<eng::AudioClip> all() const;
    // The music tracks, which loop.
    std::vector<eng::AudioClip> loops() const;

    eng::AudioClip gunShot;        // one shot of the deck gun: a crack over a low thump
    eng::AudioClip explosion;      // a long rumble with crackle
    eng::AudioClip startJingle;    // a rising arpeggio: the level begins
    eng::AudioClip victoryJingle;  // a short fanfare ending on a held chord
    eng::AudioClip defeatSting;    // a falling, wobbling phrase
    eng::AudioClip coin;           // two quick bright notes
    eng::AudioClip click;          // a button's tick
    eng::AudioClip claim;          // a bell chime: coins claimed
    eng::AudioClip select;         // a short blip: the shop's roulette steps
    eng::AudioClip unlock;         // a sparkling run upward: something new is owned
    eng::AudioClip chestOpen;      // a creak, then a sparkle
    eng::AudioClip hitTick;        // a short metallic tick: a round strikes a part
    eng::AudioClip killBlast;      // an enemy blows up: a bang that dies away with its smoke
    eng::AudioClip bossHorn;       // a low two-note horn: the boss comes in
    eng::AudioClip bossDown;       // a huge, long blast and a bright chord: the boss falls
    eng::AudioClip menuMusic;      // the start screen, the shop and the screens after a level; loops
    eng::AudioClip battleMusic;    // the level being played; loops

private:
    SoundKit();
};

}  // namespace content
