#include "content/demo/DemoFlight.h"

#include <cmath>

#include "platform/core/Rotation.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace content {

void DemoFlight::update() {
    travelled_ += speed * eng::Time::deltaTime();
    const float angle = glm::radians(startDegrees) + travelled_ / radius;
    const glm::vec3 position = centre + glm::vec3(std::cos(angle) * radius, std::sin(angle * 2.0f) * climb,
                                                  std::sin(angle) * radius);
    // Heading along the circle: the derivative of the position, in the flight's direction.
    const float turn = speed >= 0.0f ? 1.0f : -1.0f;
    const glm::vec3 heading = glm::normalize(glm::vec3(-std::sin(angle), 0.0f, std::cos(angle)) * turn);
    const glm::quat level = eng::Rotation::lookRotation(heading);
    // Left-handed: a turn toward the centre rolls the plane with its inner wing down.
    const float roll = bankDegrees * turn;
    transform().setPositionAndRotation(position, level * eng::Rotation::angleAxis(roll, {0.0f, 0.0f, 1.0f}));
}

}  // namespace content
