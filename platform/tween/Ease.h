// platform/tween/Ease: the easing curves a tween can follow, as functions of 0..1 onto 0..1.
// Owns nothing; pure functions.
// Evaluated by the tween manager at every advance; a curve may overshoot (OutBack) but ends at 1.
// Which curve a tween uses is the caller's; when the caller names none it is OutQuad.
#pragma once

namespace eng {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InFlash, OutFlash, OutBack, OutBounce };

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// t is clamped to [0, 1]; every curve gives 0 at 0 and 1 at 1.
float evaluateEase(Ease ease, float t);

}  // namespace eng
