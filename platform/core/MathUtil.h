// platform/core/MathUtil: the small scalar and vector helpers game code reaches for every frame.
// Owns nothing; pure functions on floats and GLM vectors, angles in degrees.
// Called from anywhere; no state, no allocation.
// Rotations live in platform/core/Rotation; this file keeps to numbers and positions.
#pragma once

#include <glm/glm.hpp>

namespace eng::MathUtil {

// The single-precision factor bearings and angles use: pi / 180.
inline constexpr float kDeg2Rad = 0.017453292f;
inline constexpr float kRad2Deg = 57.29578f;

float clamp01(float value);
// Interpolation with the factor clamped to [0, 1]; the Unclamped forms extrapolate.
float lerp(float a, float b, float t);
float lerpUnclamped(float a, float b, float t);
glm::vec3 lerp(const glm::vec3& a, const glm::vec3& b, float t);
glm::vec3 lerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t);
// Where value lies between a and b, clamped to [0, 1]; 0 when a equals b.
float inverseLerp(float a, float b, float value);

// Steps from current toward target by at most maxDelta, never past it.
float moveTowards(float current, float target, float maxDelta);
glm::vec3 moveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta);

// Wraps t into [0, length): repeat(-1, 10) is 9.
float repeat(float t, float length);
// The shortest signed turn from current to target, in degrees, in (-180, 180].
float deltaAngle(float currentDegrees, float targetDegrees);
// The unsigned angle between two directions, in degrees, 0..180; 0 when either is zero.
float angle(const glm::vec3& from, const glm::vec3& to);

// Equal within a few units of float rounding, relative to the larger of the two.
bool approximately(float a, float b);
float sqrMagnitude(const glm::vec3& v);
float sqrMagnitude(const glm::vec2& v);

}  // namespace eng::MathUtil
