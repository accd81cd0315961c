// game/enemies/FlightPaths: the geometry the flying kinds build their runs from.
// Owns nothing; small functions over positions and one enemy's transform.
// Called by the attacker, bomber, kamikaze and helicopter routines as they start a leg of their flight.
// When a leg is flown and what follows it are the kinds' own.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "platform/tween/Tween.h"

class EnemyPlane;

// The climb away when the level is lost mid-run; part of each flying kind's row from content.
struct EscapeClimb {
    float ahead = 0.0f;  // it flies on this far
    float climb = 0.0f;  // and up this much
    float lookAhead = 0.0f;
    int pathResolution = 0;
};

class FlightPaths {
public:
    // B, the point on the ship every run is built around and every gun aims at (origin without a level).
    static glm::vec3 bombingPoint();
    // The level is lost (or gone): runs break off.
    static bool levelLost();

    // The point on the straight line from `from` to `target` that lies `distance` before the target;
    // `from` itself when it is already that close.
    static glm::vec3 shortOf(const glm::vec3& from, const glm::vec3& target, float distance);

    // The climb away when the level is lost mid-run, at `unitsPerSecond`, eased the default way;
    // `arrived` runs at its end.
    static eng::Tween escapeClimb(EnemyPlane& plane, const EscapeClimb& escape, float unitsPerSecond,
                                  std::function<void()> arrived);
};
