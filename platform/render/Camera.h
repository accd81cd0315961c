// platform/render/Camera: a point of view (along its forward, +z) and the conversions to and from the screen.
// Owns its projection settings; screen pixels are the virtual screen's, origin bottom-left.
// Conversions work headless at any time; the renderer draws enabled cameras by depth, each its mask's layers.
// Depth is the distance along the camera's forward; placement is the transform's.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Layers.h"
#include "platform/render/Ray.h"

namespace eng {

enum class ClearFlags {
    Sky,         // the scene's sky (a plain colour when there is none)
    SolidColor,  // backgroundColor
    DepthOnly,   // keeps what cameras of lower depth drew: a UI camera over the scene
    Nothing,
};

class Camera : public Component {
public:
    bool orthographic = false;
    float fieldOfView = 60.0f;       // degrees, vertical
    float orthographicSize = 5.0f;   // half the view's height, in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;              // lower depths draw first
    std::uint32_t cullingMask = Layers::kAll;
    ClearFlags clearFlags = ClearFlags::Sky;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // A nudge of the picture only, in the camera's own axes: what is drawn shakes, while aiming, the
    // overlay's markers and every conversion keep the steady view.
    glm::vec3 shakeOffset{0.0f};         // world units
    glm::vec3 shakeEulerDegrees{0.0f};

    // The enabled camera tagged "MainCamera"; null when there is none.
    static Camera* main();

    // (x, y) in virtual-screen pixels and z, the depth along forward.
    glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
    // A screen point (x, y) at depth z back into the world.
    glm::vec3 screenToWorldPoint(const glm::vec3& screen) const;
    // From the near plane through the screen point, away from the camera.
    Ray screenPointToRay(const glm::vec2& screen) const;
    // Whether an object on `layer` is drawn by this camera.
    bool sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    float aspect() const;
    // The world as the camera sees it: x right, y up, z forward (left-handed, no scale).
    glm::mat4 worldToCameraMatrix() const;
    // What GL needs: the view (shaken, if it is) with z flipped, and the projection onto clip space.
    glm::mat4 glViewMatrix() const;
    glm::mat4 glProjectionMatrix() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    // Half the view's size at depth 1 (perspective) or in world units (orthographic).
    glm::vec2 halfExtent() const;
};

}  // namespace eng
