// platform/physics/ContactTracker: which collider pairs touch, step after step, and who hears of it.
// Owns the pairs touching after the last step and the contact records of this step; no colliders.
// The world feeds it the touching points after a step, then it calls onCollisionEnter for new pairs.
// Finding the points is Bullet's and the world's; what a contact means is the game's.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Collision.h"

namespace eng {

class Collider;

class ContactTracker {
public:
    struct Side {
        Collider* collider = nullptr;
        glm::vec3 point{0.0f};      // on this side's surface
        glm::vec3 velocity{0.0f};   // of its body before the step
    };

    // Forget this step's records; the pairs of the last step stay.
    void begin();
    // One touching point; the normal points from b toward a; the distance is negative when they overlap.
    void touch(const Side& a, const Side& b, const glm::vec3& normalTowardA, float distance);
    // Pairs not touching after the previous step hear of it now: both sides, once each pair.
    void dispatchNewPairs();
    // A collider left the world: if it comes back and touches again, that is a new contact.
    void forget(const Collider& collider);
    std::size_t trackedPairs() const { return touching_.size(); }

private:
    struct Record {
        std::uint64_t key = 0;     // the pair's serials, lower first
        std::uint32_t order = 0;   // arrival order, to keep Bullet's order within a pair
        Side low;
        Side high;
        glm::vec3 normalTowardLow{0.0f};
        float distance = 0.0f;
    };

    void tell(const Record* first, const Record* last, bool lowSide);
    static void deliver(GameObject& object, const Collision& collision);

    std::vector<Record> records_;
    std::vector<std::uint64_t> touching_;   // sorted
    std::vector<std::uint64_t> current_;
    std::vector<std::size_t> fresh_;        // first record of each new pair
    Collision collision_;                   // reused, so a contact allocates nothing once warm
};

}  // namespace eng
