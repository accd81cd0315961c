// platform/render/TrailRenderer: a ribbon left behind a moving object, fading over `time` seconds.
// Owns the points laid down so far, in storage sized once (kMaxPoints): steady play allocates nothing.
// Lays down and ages points in lateUpdate, after everything has moved, headless too; drawn facing the camera.
// A reused pooled object calls clear() before it reappears, or it draws a streak from where it died.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace eng {

class TrailRenderer : public Component {
public:
    static constexpr int kMaxPoints = 128;

    struct Point {
        glm::vec3 position{0.0f};
        double time = 0.0;  // game time it was laid down
    };

    float time = 1.0f;               // seconds a point lives
    float startWidth = 0.5f;
    float endWidth = 0.0f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.25f; // metres the object moves before a new point is laid down
    bool emitting = true;

    TrailRenderer();

    void clear();
    // The points from the oldest to the newest; the object's own position follows them when drawn.
    const std::vector<Point>& points() const { return points_; }
    int positionCount() const { return static_cast<int>(points_.size()); }

protected:
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

private:
    std::vector<Point> points_;
};

}  // namespace eng
