#include "platform/tween/Oscillation.h"

#include <algorithm>
#include <cmath>

namespace eng::Oscillation {
namespace {

constexpr float kPi = 3.14159265358979f;

// One well-mixed number per (seed, shake), so a shake needs no stored table of directions.
std::uint64_t mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

float unitFloat(std::uint64_t bits) { return static_cast<float>(bits >> 40) / static_cast<float>(1ull << 24); }

// Shake k (1-based) swings to the side opposite the last one, scattered by the randomness.
glm::vec3 shakeDirection(std::uint64_t seed, int k, float randomnessDegrees) {
    const std::uint64_t bits = mix(seed * 1315423911ull + static_cast<std::uint64_t>(k));
    const float spread = std::clamp(randomnessDegrees, 0.0f, 180.0f) / 180.0f;
    const float side = k % 2 == 1 ? 1.0f : -1.0f;
    glm::vec3 d;
    for (int axis = 0; axis < 3; ++axis) {
        const float jitter = unitFloat(mix(bits + static_cast<std::uint64_t>(axis))) * 2.0f - 1.0f;
        d[axis] = side * (1.0f - spread) + jitter * spread;
    }
    const float len = glm::length(d);
    return len > 0.0f ? d / len : glm::vec3(side, 0.0f, 0.0f);
}

}  // namespace

float punch(float t, int vibrato, float elasticity) {
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    const float wave = std::sin(2.0f * kPi * static_cast<float>(std::max(1, vibrato)) * t);
    const float swing = wave >= 0.0f ? wave : wave * std::clamp(elasticity, 0.0f, 1.0f);
    return swing * (1.0f - t);
}

glm::vec3 shake(std::uint64_t seed, float t, float seconds, int vibrato, float randomnessDegrees, bool fadeOut) {
    if (t <= 0.0f || t >= 1.0f) return glm::vec3(0.0f);
    const int shakes = std::max(1, static_cast<int>(static_cast<float>(vibrato) * seconds));
    // Rest, then the shakes, then rest again: shakes + 1 stretches between shakes + 2 keys.
    const float x = t * static_cast<float>(shakes + 1);
    const int from = static_cast<int>(std::floor(x));
    const float along = x - static_cast<float>(from);
    auto key = [&](int k) -> glm::vec3 {
        if (k <= 0 || k > shakes) return glm::vec3(0.0f);
        const float amplitude = fadeOut ? 1.0f - static_cast<float>(k - 1) / static_cast<float>(shakes) : 1.0f;
        return shakeDirection(seed, k, randomnessDegrees) * amplitude;
    };
    return glm::mix(key(from), key(from + 1), along);
}

}  // namespace eng::Oscillation
