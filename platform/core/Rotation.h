// platform/core/Rotation: the rotation conventions every module shares.
// Owns nothing; pure functions on GLM quaternions (the usual formulas, left-handed world, y up).
// Euler angles are degrees applied z, then x, then y (q = qy * qx * qz), read back in [0, 360)
// with x taken in [-90, 90] before wrapping. Interpolation factors are clamped to [0, 1].
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng::Rotation {

glm::quat fromEuler(const glm::vec3& degrees);
glm::vec3 toEuler(const glm::quat& q);
// Forward axis along `forward`, up as near `up` as possible; a zero forward gives identity.
glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});
glm::quat angleAxis(float degrees, const glm::vec3& axis);
// The angle between two rotations, in degrees, 0..180.
float angle(const glm::quat& a, const glm::quat& b);
glm::quat slerp(const glm::quat& a, const glm::quat& b, float t);
glm::quat lerp(const glm::quat& a, const glm::quat& b, float t);
glm::quat rotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
glm::quat fromToRotation(const glm::vec3& from, const glm::vec3& to);
// Wraps any angle into [0, 360).
float wrapDegrees(float degrees);
// Reads an angle in (-180, 180]: 350 reads as -10.
float signedDegrees(float degrees);

}  // namespace eng::Rotation
