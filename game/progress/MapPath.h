// game/progress/MapPath: one segment of the progress map: a route on the sea and its level markers.
// Owns its markers (children of the route line) and the route's vertices in world space.
// Laid out by MapManager when it is built; before its first frame it picks its sea surface, and every
// frame it shows the route once the level is won. The victory sails along worldPointPath.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "game/progress/MapLevelPoint.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/paths/BezierPath.h"
#include "platform/render/LineRenderer.h"

class MapPath : public eng::Component {
public:
    eng::Ref<eng::LineRenderer> pathRenderer;
    // In this object's own space; its transform places it in the world.
    eng::BezierPath path;
    std::vector<eng::Ref<MapLevelPoint>> points;
    eng::Ref<eng::GameObject> bound;
    eng::Ref<eng::GameObject> mapOpjects;
    std::vector<glm::vec3> worldPointPath;
    eng::Ref<eng::GameObject> newWater;
    eng::Ref<eng::GameObject> mainWater;

protected:
    void start() override;
    void update() override;
};
