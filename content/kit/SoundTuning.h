// content/kit/SoundTuning: how loud the game's sounds are, and the two music tracks as scores.
// Owns the volumes, fades and quiet spells, and for each track its tempo, chords, riff and drums.
// Read when the sound kit renders its clips and when the game scene sets its sources up.
// How a score becomes samples is MusicScore's; when a track plays is SoundManager's.
#pragma once

#include <array>

namespace content::tuning::sound {

// The music sits under the effects: shots and blasts must cut through it.
inline constexpr float kMusicVolume = 0.35f;
// One track fades out under the next over this long.
inline constexpr float kMusicFadeSeconds = 1.2f;
// After a level ends the music holds off while the victory or defeat jingle plays.
inline constexpr float kMusicRestAfterEnd = 2.5f;

// Each enemy's blast, the tick of a round striking a part, the boss's horn and its fall.
inline constexpr float kKillBlastVolume = 0.7f;
inline constexpr float kHitTickVolume = 0.55f;
inline constexpr float kBossHornVolume = 0.9f;
inline constexpr float kBossDownVolume = 1.0f;

// A note of a riff: when it starts and how long it rings, in beats, and its pitch (MIDI numbers,
// 60 is middle C). A pitch of 0 ends the list.
struct RiffNote {
    float beat;
    float beats;
    int pitch;
};

// One looping track: bars of four beats, one chord per bar (its root as a MIDI number, minor or
// major), an arpeggio over the chord, a bass line, a riff on top and a drum pattern of sixteenths.
struct Score {
    const char* name;
    float bpm;
    int bars;
    std::array<int, 8> chordRoots;
    std::array<bool, 8> chordMinor;
    float arpeggioLevel;     // eighths over the chord, an octave above its root
    float padLevel;          // the chord held softly under everything
    float bassLevel;
    bool bassEighths;        // a driving bass on every eighth, else one on each beat
    float riffLevel;
    std::array<RiffNote, 24> riff;
    // Sixteenths of one bar: 'k' kick, 's' snare, 'h' hat, '.' rest.
    const char* drums;
    float drumLevel;
    float peak;              // the loudest sample of the rendered loop
};

// The menus: an easy harbour tune in C, a soft hat on the off-beats.
inline constexpr Score kMenuMusic{
    "menuMusic", 96.0f, 8,
    {60, 57, 53, 55, 60, 57, 53, 55},
    {false, true, false, false, false, true, false, false},
    0.16f, 0.07f, 0.22f, false, 0.14f,
    {{{0.0f, 1.5f, 76}, {1.5f, 0.5f, 74}, {2.0f, 2.0f, 72},
      {4.0f, 1.5f, 72}, {5.5f, 0.5f, 74}, {6.0f, 2.0f, 76},
      {8.0f, 1.0f, 77}, {9.0f, 1.0f, 76}, {10.0f, 2.0f, 72},
      {12.0f, 2.0f, 74}, {14.0f, 2.0f, 71},
      {16.0f, 1.5f, 79}, {17.5f, 0.5f, 77}, {18.0f, 2.0f, 76},
      {20.0f, 1.5f, 72}, {21.5f, 0.5f, 74}, {22.0f, 2.0f, 76},
      {24.0f, 1.0f, 77}, {25.0f, 1.0f, 79}, {26.0f, 2.0f, 81},
      {28.0f, 2.0f, 79}, {30.0f, 2.0f, 74}, {0.0f, 0.0f, 0}}},
    "..h...h...h...h.", 0.05f, 0.7f};

// The battle: a driving tune in A minor, kick and snare under a square-wave riff.
inline constexpr Score kBattleMusic{
    "battleMusic", 138.0f, 8,
    {57, 53, 48, 55, 57, 53, 48, 52},
    {true, false, false, false, true, false, false, false},
    0.09f, 0.05f, 0.2f, true, 0.1f,
    {{{0.0f, 0.5f, 69}, {0.5f, 0.5f, 72}, {1.0f, 1.0f, 76}, {2.5f, 0.5f, 74}, {3.0f, 1.0f, 72},
      {4.0f, 1.5f, 77}, {5.5f, 0.5f, 76}, {6.0f, 2.0f, 72},
      {8.0f, 0.5f, 72}, {8.5f, 0.5f, 76}, {9.0f, 1.0f, 79}, {10.5f, 0.5f, 76}, {11.0f, 1.0f, 74},
      {12.0f, 2.0f, 74}, {14.0f, 2.0f, 71},
      {16.0f, 0.5f, 69}, {16.5f, 0.5f, 72}, {17.0f, 1.0f, 76}, {18.0f, 2.0f, 81},
      {20.0f, 1.5f, 77}, {21.5f, 0.5f, 76}, {22.0f, 2.0f, 72},
      {24.0f, 4.0f, 72}, {28.0f, 4.0f, 68}}},
    "k.h.s.h.k.hks.h.", 0.16f, 0.72f};

}  // namespace content::tuning::sound
