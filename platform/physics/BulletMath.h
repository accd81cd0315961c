// platform/physics/BulletMath: conversions between our GLM values and Bullet's.
// Owns nothing; used only inside platform/physics so that no other module sees Bullet.
// Both libraries use the usual quaternion formulas, so values pass through unchanged.
// Units, axes and handedness are the engine's; Bullet never reinterprets them.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng::bulletmath {

inline btVector3 toBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform toBt(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(toBt(rotation), toBt(position));
}
inline glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline glm::quat toGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

}  // namespace eng::bulletmath
