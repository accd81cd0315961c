// content/demo/DemoFlight: flies its object round a circle, banking into the turn: the demo's planes.
// Owns nothing but its course; the object's transform is moved every frame in update (headless too).
// Built only by the demo scene.
// Trails and propellers ride along as the object's own components and children.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace content {

class DemoFlight : public eng::Component {
public:
    glm::vec3 centre{0.0f};
    float radius = 30.0f;
    float speed = 18.0f;          // metres per second; negative flies the other way round
    float startDegrees = 0.0f;    // where on the circle it starts
    float climb = 2.0f;           // metres up and down along each lap
    float bankDegrees = 25.0f;

protected:
    void update() override;

private:
    float travelled_ = 0.0f;
};

}  // namespace content
