// content/demo/DemoTracer: a bullet-like tracer thrown up from the boat in an arc, again and again.
// Owns its flight state; its trail is the TrailRenderer beside it, cleared at every restart.
// Moves its object every frame in update (headless too); falling into the sea starts it over.
// Built only by the demo scene, many at once when a benchmark asks for lots of trails.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Random.h"

namespace content {

class DemoTracer : public eng::Component {
public:
    glm::vec3 muzzle{0.0f};
    float headingDegrees = 0.0f;  // compass direction of the throw, 0 = +z
    float seed = 0.0f;            // spreads the tracers over their arcs

protected:
    void start() override;
    void update() override;

private:
    void relaunch();

    glm::vec3 velocity_{0.0f};
    eng::Random random_;
};

}  // namespace content
