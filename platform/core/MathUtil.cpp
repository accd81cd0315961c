/*
 * Interpolates, steps, wraps and compares floats and vectors without keeping state. The clamped
 * forms limit the factor and hand over to the unclamped ones, and deltaAngle builds on repeat.
 * Divisions and arc cosines are guarded against zero lengths and rounding.
 */
#include "platform/core/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng::MathUtil {

float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

float lerp(float a, float b, float t) { return lerpUnclamped(a, b, clamp01(t)); }

float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

glm::vec3 lerp(const glm::vec3& a, const glm::vec3& b, float t) { return lerpUnclamped(a, b, clamp01(t)); }

glm::vec3 lerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }

float inverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return clamp01((value - a) / (b - a));
}

float moveTowards(float current, float target, float maxDelta) {
    // Returning target itself makes the end exact: from 10 to 4 by 3 gives 7, then 4.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + std::copysign(maxDelta, target - current);
}

glm::vec3 moveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta) {
    const glm::vec3 toTarget = target - current;
    const float distance = glm::length(toTarget);
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + toTarget / distance * maxDistanceDelta;
}

float repeat(float t, float length) {
    if (length <= 0.0f) return 0.0f;
    // Floor rounds down for negative t as well, so the result wraps upward instead of keeping the
    // sign.
    const float r = t - std::floor(t / length) * length;
    // Rounding can leave a tiny negative t at exactly length; the promise is [0, length).
    return r >= length ? 0.0f : std::max(r, 0.0f);
}

float deltaAngle(float currentDegrees, float targetDegrees) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    float delta = repeat(targetDegrees - currentDegrees, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float angle(const glm::vec3& from, const glm::vec3& to) {
    const float lengths = std::sqrt(sqrMagnitude(from) * sqrMagnitude(to));
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    const float cosine = std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * kRad2Deg;
}

bool approximately(float a, float b) {
    const float scale = std::max(std::abs(a), std::abs(b));
    // Near zero the relative tolerance shrinks to nothing, so a fixed floor of about 9.5e-7 takes
    // over; at 1000 the tolerance is about 0.001.
    return std::abs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::epsilon() * 8.0f);
}

float sqrMagnitude(const glm::vec3& v) { return glm::dot(v, v); }

float sqrMagnitude(const glm::vec2& v) { return glm::dot(v, v); }

}  // namespace eng::MathUtil
