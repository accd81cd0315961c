// content/kit/MusicScore: renders a track's score into a clip that loops without a seam.
// Owns nothing: the clip it returns holds its samples.
// Called by the sound kit once per track at start-up; cheap enough for every test that builds a scene.
// What the tracks play is SoundTuning's; when they play is SoundManager's.
#pragma once

#include "content/kit/SoundTuning.h"
#include "platform/audio/AudioClip.h"

namespace content {

// Notes that ring past the end of the last bar are carried round to the start of the first, so the
// loop's last sample leads straight into its first: looped, it never clicks.
eng::AudioClip renderLoop(const tuning::sound::Score& score);

}  // namespace content
