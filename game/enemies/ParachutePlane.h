// game/enemies/ParachutePlane: the transport plane that crosses in front of the ship at a fixed height
// and drops its parachuters one by one along a stretch of its flight line. Scenery, not an enemy:
// it cannot be shot down.
// Owns the list of parachuters aboard (in the order they joined) and its flight line; made by the
// first parachuter that finds no plane still to fly, shared by those who join it before it has flown.
// Sets out before its first frame, flies once the game starts, then shrinks away and goes inactive.
// How a parachuter falls and fights is Parachuter's.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class Parachuter;

// The transport plane's flight and drop; one row from content.
struct ParachutePlaneTuning {
    float halfFlight = 0.0f;     // the flight runs this far to each side of its centre
    float shrinkSeconds = 0.0f;  // it shrinks away at the end of its flight
    int jumpSpreadFrom = 0;      // a parachuter leaves the plane this many whole units below or above it:
    int jumpSpreadTo = 0;        // from included, to not
};

class ParachutePlane : public eng::Component {
public:
    ParachutePlaneTuning tuning;
    std::vector<eng::Ref<Parachuter>> parachuters;
    float distanceFromShip = 0.0f;   // the flight line's centre, this far ahead of the ship
    float altidude = 50.0f;          // world height of the flight
    float dropDistance = 0.0f;       // half the drop stretch, along world z around the centre
    glm::vec3 startPoint{0.0f};
    glm::vec3 endPoint{0.0f};
    float planeSpeed = 20.0f;        // world units per second
    glm::vec3 centerPoint{0.0f};

    eng::Routine PlaneMovement();
    // Until it has flown its line, men who join it are dropped; after that a wave needs a plane of its own.
    bool takesAboard() const { return !flown; }

protected:
    void start() override;  // the flight line, the drop points of those aboard, then the flight

private:
    // After every step of the flight: the first one aboard whose drop point is passed jumps.
    void dropNext();

    bool flown = false;
};
