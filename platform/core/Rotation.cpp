/*
 * Converts between Euler angles, direction vectors and quaternions, and blends or compares
 * rotations. fromEuler and toEuler rely on the same axis order, so one can't change without the
 * other. rotateTowards measures with angle and moves with slerp. Results are normalized to keep
 * rounding from building up.
 */
#include "platform/core/Rotation.h"

#include <algorithm>
#include <cmath>

namespace eng::Rotation {

glm::quat fromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

float wrapDegrees(float degrees) {
    // fmod keeps the sign, so -30 stays -30 here and the next step makes it 330.
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) a += 360.0f;
    // fmod of a tiny negative number plus 360 can round up to exactly 360.
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

float signedDegrees(float degrees) {
    float a = wrapDegrees(degrees);
    return a > 180.0f ? a - 360.0f : a;
}

glm::vec3 toEuler(const glm::quat& qIn) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
    // GLM indexes [column][row]; R = Ry * Rx * Rz, so row 1, column 2 is -sin(x).
    const float m12 = m[2][1];
    float x, y, z;
    // Beyond this, about 89.7 degrees of pitch, cos(x) nears zero and the atan2 arguments below
    // would be mostly rounding error.
    if (std::abs(m12) < 0.99999f) {
        x = std::asin(std::clamp(-m12, -1.0f, 1.0f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: z folds into y.
        x = m12 < 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        // With z fixed at 0, the first column holds cos(y) in row 0 and -sin(y) in row 2.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    const glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    return {wrapDegrees(d.x), wrapDegrees(d.y), wrapDegrees(d.z)};
}

glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float len = glm::length(forward);
    if (len < 1e-6f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 f = forward / len;
    glm::vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Forward is parallel to up: any right vector perpendicular to it will do.
        r = glm::cross(std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), f);
    }
    r = glm::normalize(r);
    // Recomputed from f and r, since the given up need not be perpendicular to forward.
    const glm::vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

glm::quat angleAxis(float degrees, const glm::vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

float angle(const glm::quat& a, const glm::quat& b) {
    // q and -q are the same rotation, so the sign is dropped; the dot is the cosine of half the
    // angle, hence the doubling below.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

glm::quat slerp(const glm::quat& a, const glm::quat& b, float t) {
    return glm::normalize(glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f)));
}

glm::quat lerp(const glm::quat& a, const glm::quat& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Flipping b to a's side blends along the shorter way round.
    const glm::quat bb = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(a * (1.0f - t) + bb * t);
}

glm::quat rotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float total = angle(from, to);
    // Also keeps the division below away from zero.
    if (total < 1e-4f) return to;
    // With 90 degrees to go and a limit of 30, the factor is 1/3; the cap at 1 prevents overshoot.
    return slerp(from, to, std::min(1.0f, maxDegrees / total));
}

glm::quat fromToRotation(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 a = glm::normalize(from), b = glm::normalize(to);
    const float d = glm::dot(a, b);
    // Here 1 + d and the cross product both approach zero, leaving nothing to normalize.
    if (d < -0.999999f) {
        // Opposite directions: half a turn about any axis perpendicular to them.
        glm::vec3 axis = glm::cross(glm::vec3(1, 0, 0), a);
        if (glm::length(axis) < 1e-6f) axis = glm::cross(glm::vec3(0, 1, 0), a);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    const glm::vec3 c = glm::cross(a, b);
    // Normalizing (1 + cos, axis * sin) yields the half-angle form without trigonometry: x to y
    // gives (1, 0, 0, 1), a quarter turn about z.
    return glm::normalize(glm::quat(1.0f + d, c.x, c.y, c.z));
}

}  // namespace eng::Rotation
