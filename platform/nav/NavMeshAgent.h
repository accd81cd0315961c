// platform/nav/NavMeshAgent: steers its object along a path on the current navigation surface.
// Owns its path and its speed; the surface belongs to the scene. Moves its transform in update,
// by speed (and acceleration, if any), turning toward where it goes at angularSpeed, and stops once
// within stoppingDistance of the path's end. Other movers (tweens) may move it while it has no path.
// Choosing the destination, and what to do on arrival, is the game's.
#pragma once

#include <cstddef>
#include <limits>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/nav/NavSurface.h"

namespace eng {

class NavMeshAgent : public Component {
public:
    float speed = 3.5f;             // world units per second
    float angularSpeed = 120.0f;    // degrees per second of turn toward the way it goes
    float acceleration = 0.0f;      // units per second²; 0 moves at full speed at once and stops dead
    float stoppingDistance = 0.0f;  // from the path's end, measured along the path

    // It stands on the surface: the current surface has a point within its snap distance, whether
    // or not the agent is enabled.
    bool isOnNavMesh() const;
    // Plans a path there from where it stands; false, with no path, when it is not enabled or not on
    // the surface, or no path can be found.
    bool setDestination(const glm::vec3& target);
    void resetPath();

    const glm::vec3& destination() const { return destination_; }
    bool hasPath() const { return !path_.corners.empty(); }
    const NavPath& path() const { return path_; }
    // Along the path from where it stands to its end; infinity with no path.
    float remainingDistance() const;
    glm::vec3 velocity() const { return velocity_; }

protected:
    void onEnable() override;   // puts it on the surface, if it is near enough
    void update() override;     // every frame: one step along the path
    void onDisable() override;  // forgets the path

private:
    NavPath path_;
    std::size_t nextCorner_ = 0;
    glm::vec3 destination_{0.0f};
    glm::vec3 velocity_{0.0f};
    float currentSpeed_ = 0.0f;
};

}  // namespace eng
