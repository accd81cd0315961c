/*
 * Turns a camera's transform and projection settings into matrices for GL and into conversions
 * between world points and screen pixels. The conversions and the orthographic projection share
 * halfExtent, so a change to the framing belongs there. Only glViewMatrix reads the shake fields.
 * main() searches the registry that onEnable and onDisable maintain.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Rotation.h"
#include "platform/core/Screen.h"
#include "platform/render/RenderRegistry.h"

namespace eng {

Camera* Camera::main() {
    for (Camera* camera : RenderRegistry::instance().cameras.items()) {
        if (camera->gameObject().compareTag("MainCamera")) return camera;
    }
    return nullptr;
}

void Camera::onEnable() { RenderRegistry::instance().cameras.add(this); }
void Camera::onDisable() { RenderRegistry::instance().cameras.remove(this); }

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

glm::vec2 Camera::halfExtent() const {
    const float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

glm::mat4 Camera::worldToCameraMatrix() const {
    // The position is taken off first, then the turn undone; the conjugate is the inverse only of
    // a unit rotation.
    const glm::mat4 turn = glm::mat4_cast(glm::conjugate(transform().rotation()));
    return glm::translate(turn, -transform().position());
}

glm::mat4 Camera::glViewMatrix() const {
    const glm::mat4 flip = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
    if (shakeOffset == glm::vec3(0.0f) && shakeEulerDegrees == glm::vec3(0.0f)) return flip * worldToCameraMatrix();
    const glm::quat nudge = Rotation::fromEuler(shakeEulerDegrees);
    // The shaken camera is placed in the steady camera's axes, so its inverse comes after the
    // steady view and before the flip.
    const glm::mat4 unshake = glm::translate(glm::mat4_cast(glm::conjugate(nudge)), -shakeOffset);
    return flip * unshake * worldToCameraMatrix();
}

glm::mat4 Camera::glProjectionMatrix() const {
    if (orthographic) {
        const glm::vec2 half = halfExtent();
        return glm::ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 local = glm::conjugate(transform().rotation()) * (world - transform().position());
    const glm::vec2 half = halfExtent();
    // Perspective divides by depth; a point behind the camera comes out mirrored, as it projects.
    const float scale = orthographic ? 1.0f : local.z;
    // With a 90 degree view the half height is 1, so a local point at y 2 and depth 4 gives 0.5,
    // which is pixel row 450 of 600.
    const glm::vec2 ndc{local.x / (half.x * scale), local.y / (half.y * scale)};
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    return {(ndc.x + 1.0f) * 0.5f * w, (ndc.y + 1.0f) * 0.5f * h, local.z};
}

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& screen) const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    const glm::vec2 ndc{screen.x / w * 2.0f - 1.0f, screen.y / h * 2.0f - 1.0f};
    const glm::vec2 half = halfExtent();
    // Undoes the divide in worldToScreenPoint; in perspective, depth 0 brings every pixel back to
    // the camera's own position.
    const float scale = orthographic ? 1.0f : screen.z;
    const glm::vec3 local{ndc.x * half.x * scale, ndc.y * half.y * scale, screen.z};
    return transform().position() + transform().rotation() * local;
}

Ray Camera::screenPointToRay(const glm::vec2& screen) const {
    const glm::vec3 origin = screenToWorldPoint({screen.x, screen.y, nearClipPlane});
    if (orthographic) return {origin, transform().forward()};
    // The direction comes from the near-plane point, so nearClipPlane must not be 0 here: the
    // difference would have no length to normalize.
    return {origin, glm::normalize(origin - transform().position())};
}

}  // namespace eng
