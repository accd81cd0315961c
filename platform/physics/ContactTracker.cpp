/*
 * Turns one step's touching points into enter events for pairs that were not touching before. A
 * step runs begin, then touch for each point, then dispatchNewPairs, which sorts the records by
 * pair, compares them with the pairs kept from the last step and tells both sides. Records and the
 * reused collision are read while callbacks run, so begin and touch must wait until dispatching
 * ends.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace eng {
namespace {

// The same key whichever side comes first: serials 7 and 3 both ways give 3 in the upper half and
// 7 in the lower.
std::uint64_t pairKey(std::uint32_t a, std::uint32_t b) {
    return static_cast<std::uint64_t>(std::min(a, b)) << 32 | std::max(a, b);
}

bool involves(std::uint64_t key, std::uint32_t serial) {
    return static_cast<std::uint32_t>(key >> 32) == serial || static_cast<std::uint32_t>(key) == serial;
}

}  // namespace

void ContactTracker::begin() { records_.clear(); }

void ContactTracker::touch(const Side& a, const Side& b, const glm::vec3& normalTowardA, float distance) {
    Record r;
    r.key = pairKey(a.collider->serial_, b.collider->serial_);
    r.order = static_cast<std::uint32_t>(records_.size());
    const bool aIsLow = a.collider->serial_ < b.collider->serial_;
    r.low = aIsLow ? a : b;
    r.high = aIsLow ? b : a;
    // The normal came in pointing toward a, so it flips when a is the higher serial.
    r.normalTowardLow = aIsLow ? normalTowardA : -normalTowardA;
    r.distance = distance;
    records_.push_back(r);
}

void ContactTracker::dispatchNewPairs() {
    // Sorting puts a pair's points side by side; order breaks ties because std::sort does not keep
    // equal elements in place.
    std::sort(records_.begin(), records_.end(), [](const Record& x, const Record& y) {
        return x.key != y.key ? x.key < y.key : x.order < y.order;
    });
    current_.clear();
    fresh_.clear();
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (i > 0 && records_[i].key == records_[i - 1].key) continue;
        current_.push_back(records_[i].key);
        // The search needs touching_ sorted: it is filled from sorted records, and forget erases
        // without reordering.
        if (!std::binary_search(touching_.begin(), touching_.end(), records_[i].key)) fresh_.push_back(i);
    }
    // Kept before anyone hears: a callback that sends a collider away must find its pairs here.
    touching_.swap(current_);

    for (std::size_t first : fresh_) {
        std::size_t last = first + 1;
        while (last < records_.size() && records_[last].key == records_[first].key) ++last;
        // The end is formed by pointer arithmetic, since last may equal the record count, where
        // indexing would be out of range.
        tell(&records_[first], &records_[0] + last, true);
        tell(&records_[first], &records_[0] + last, false);
    }
}

void ContactTracker::forget(const Collider& collider) {
    const std::uint32_t serial = collider.serial_;
    touching_.erase(std::remove_if(touching_.begin(), touching_.end(),
                                   [serial](std::uint64_t key) { return involves(key, serial); }),
                    touching_.end());
}

void ContactTracker::tell(const Record* first, const Record* last, bool lowSide) {
    const Side& self = lowSide ? first->low : first->high;
    const Side& other = lowSide ? first->high : first->low;
    // The struck surface is the slower side's (a wall is struck by a bullet, not the other way);
    // both sides are told of the same points.
    const glm::vec3& low = first->low.velocity;
    const glm::vec3& high = first->high.velocity;
    // At equal speeds the higher serial's side counts as struck, so both calls to tell still pick
    // the same points.
    const bool lowStruck = glm::dot(low, low) < glm::dot(high, high);

    collision_.gameObject = &other.collider->gameObject();
    collision_.collider = other.collider;
    collision_.rigidbodyObject = other.collider->owner_ ? &other.collider->owner_->gameObject() : nullptr;
    collision_.thisCollider = self.collider;
    // Seen from the listener, so the two sides get opposite signs; velocities come from the pair's
    // first record.
    collision_.relativeVelocity = other.velocity - self.velocity;
    collision_.contacts.clear();
    for (const Record* r = first; r != last; ++r) {
        const Side& struck = lowStruck ? r->low : r->high;
        ContactPoint point;
        point.point = struck.point;
        point.normal = lowSide ? r->normalTowardLow : -r->normalTowardLow;
        point.separation = r->distance;
        collision_.contacts.push_back(point);
    }

    GameObject& object = self.collider->gameObject();
    deliver(object, collision_);
    if (RigidBody* body = self.collider->owner_) {
        // A collider on a child object also reports to its body's object; the check keeps a body
        // on the same object from hearing twice.
        if (&body->gameObject() != &object) deliver(body->gameObject(), collision_);
    }
}

void ContactTracker::deliver(GameObject& object, const Collision& collision) {
    // By index: a callback may add components as it goes.
    const auto& components = object.components();
    for (std::size_t i = 0; i < components.size(); ++i) dispatchCollision(*components[i], collision);
}

}  // namespace eng

