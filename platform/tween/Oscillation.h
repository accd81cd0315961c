// platform/tween/Oscillation: the decaying swings of punch and shake tweens, as offsets over 0..1.
// Owns nothing; pure functions, deterministic for a given seed.
// Evaluated by the tween manager at every advance of a punch or shake tween.
// Every offset is zero at 0 and at 1, so the target ends exactly where it began.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace eng::Oscillation {

// A punch: out toward the punch, back past the start by `elasticity` (0..1) of the swing,
// `vibrato` times, fading linearly to rest. Multiply by the punch vector.
float punch(float t, int vibrato, float elasticity);

// A shake: `vibrato` shakes per second of `seconds`, each to the other side of rest, scattered by
// `randomnessDegrees` (0: straight back and forth, 180: any direction), fading to rest when `fadeOut`
// is set. Multiply per axis by the strength.
glm::vec3 shake(std::uint64_t seed, float t, float seconds, int vibrato, float randomnessDegrees, bool fadeOut);

}  // namespace eng::Oscillation
