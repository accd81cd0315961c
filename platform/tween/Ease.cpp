#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Flashes are trips between the start and the end value; an odd count ends at the end value.
constexpr float kFlashTrips = 3.0f;

float flashWave(float t) {
    const float x = t * kFlashTrips;
    const float trip = std::floor(x);
    const float along = x - trip;
    return static_cast<int>(trip) % 2 == 0 ? along : 1.0f - along;
}

float outBounce(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return k * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

}  // namespace

float evaluateEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        // In: the flashes swing wider as the end nears. Out: they start full and settle on the end.
        case Ease::InFlash: return flashWave(t) * t;
        case Ease::OutFlash: return 1.0f - (1.0f - flashWave(t)) * (1.0f - t);
        case Ease::OutBack: {
            constexpr float overshoot = 1.70158f;
            const float u = t - 1.0f;
            return 1.0f + (overshoot + 1.0f) * u * u * u + overshoot * u * u;
        }
        case Ease::OutBounce: return outBounce(t);
    }
    return t;
}

}  // namespace eng
