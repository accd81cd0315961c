// platform/render/LineRenderer: a ribbon through a list of points: routes, beams, guides.
// Owns its points, in world space (or the object's space when !useWorldSpace).
// Drawn each frame facing the camera or lying flat on the sea (LineAlignment); headless it keeps the points.
// Who places the points (the map's route, a laser) is the caller's.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace eng {

enum class LineAlignment {
    View,  // turned to face the camera
    Flat,  // lying in the horizontal plane: a route painted on the sea
};

class LineRenderer : public Component {
public:
    std::vector<glm::vec3> positions;
    float startWidth = 0.5f;
    float endWidth = 0.5f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f};
    bool useWorldSpace = true;
    bool loop = false;  // joins the last point back to the first
    LineAlignment alignment = LineAlignment::View;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void setPositionCount(int count) { positions.resize(static_cast<size_t>(count < 0 ? 0 : count)); }
    void setPosition(int index, const glm::vec3& position) { positions.at(static_cast<size_t>(index)) = position; }
    glm::vec3 getPosition(int index) const { return positions.at(static_cast<size_t>(index)); }
    void setPositions(const std::vector<glm::vec3>& points) { positions = points; }
    void setWidth(float width) { startWidth = endWidth = width; }
    void setColor(const glm::vec4& color) { startColor = endColor = color; }
    // The point in world space, whichever space the points are kept in.
    glm::vec3 worldPosition(int index) const;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace eng
