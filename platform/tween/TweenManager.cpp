/*
 * Runs tweens stored in two parallel arrays: slots_ holds the state stepped each frame, extras_
 * the callbacks, waypoints and path under the same index. create() fills a slot and appends its
 * index to order_; advance() steps the indices in that order, where begin() reads the start value
 * once the delay is over and apply() writes each new value. Ended tweens are only marked until
 * compact() frees their slots after the pass. User callbacks can create tweens and grow the
 * arrays, so code that has called one looks the slot up again by index.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Rotation.h"
#include "platform/core/Transform.h"
#include "platform/tween/Oscillation.h"

namespace eng {
namespace {

// A tween whose time is reached to within this completes now, not a frame late on rounding.
constexpr double kTimeEpsilon = 1e-6;

// glm's quaternion constructor takes w first while the vector keeps it last, so the two
// conversions must be used as a pair.
glm::vec4 fromQuat(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
glm::quat toQuat(const glm::vec4& v) { return glm::quat(v.w, v.x, v.y, v.z); }

}  // namespace

TweenManager::TweenManager() { current_ = this; }

TweenManager::~TweenManager() {
    if (current_ == this) current_ = nullptr;
}

TweenManager& TweenManager::installed() {
    Engine& engine = Engine::current();
    // Creates the manager on first use and gives it to the engine. If another tween system is
    // already there, it is kept and the cast below fails.
    if (!engine.tweens()) engine.setTweens(std::make_unique<TweenManager>());
    auto* manager = dynamic_cast<TweenManager*>(engine.tweens());
    if (!manager) throw std::logic_error("tweens: the engine runs another tween system");
    return *manager;
}

Tween TweenManager::create(TweenRequest request) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
        extras_.emplace_back();
    }
    // Slots are reused, so options left by a previous tween have to be reset here. The start value
    // stays zero until begin() reads it.
    Slot& s = slots_[index];
    s.serial = nextSerial_++;
    s.phase = Phase::Waiting;
    s.target = request.target;
    s.ease = request.ease;
    s.loopType = LoopType::Restart;
    s.tied = request.owner != nullptr;
    s.realTime = false;
    s.hasUpdate = false;
    s.hasComplete = false;
    s.fadeOut = request.fadeOut;
    s.axis = static_cast<std::int8_t>(std::clamp(request.axis, 0, 2));
    s.pathType = request.pathType;
    s.resolution = request.resolution;
    s.loops = 1;
    s.vibrato = request.vibrato;
    s.duration = std::max(0.0f, request.seconds);
    s.lookAhead = 0.0f;
    s.elasticity = request.elasticity;
    s.randomnessDegrees = request.randomnessDegrees;
    s.waitLeft = 0.0;
    s.elapsed = 0.0;
    s.transform = request.transform;
    s.owner = Ref<GameObject>(request.owner);
    s.from = glm::vec4(0.0f);
    s.to = request.end;

    Extras& x = extras_[index];
    x.getter = std::move(request.getter);
    x.setter = std::move(request.setter);
    x.waypoints.assign(request.waypoints.begin(), request.waypoints.end());

    order_.push_back(index);
    ++live_;
    return Tween(index, s.serial);
}

TweenManager::Slot* TweenManager::live(const Tween& tween) {
    if (tween.serial_ == 0 || tween.slot_ >= slots_.size()) return nullptr;
    Slot& s = slots_[tween.slot_];
    // The serial tells this tween from a later one in the same slot. A tied tween whose owner is
    // gone counts as dead even before step() has marked it.
    if (s.serial != tween.serial_ || s.phase == Phase::Ended) return nullptr;
    if (s.tied && !s.owner) return nullptr;
    return &s;
}

int TweenManager::killAll(const Transform& transform, bool complete) {
    int killed = 0;
    // Completion callbacks may append tweens to this list; the fixed count leaves those alone.
    // kill() only marks, so positions in order_ do not shift during the loop.
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        const std::uint32_t index = order_[i];
        const Slot& s = slots_[index];
        if (s.phase == Phase::Ended || s.transform != &transform || (s.tied && !s.owner)) continue;
        kill(index, complete);
        ++killed;
    }
    return killed;
}

void TweenManager::advance(float scaledDelta, float unscaledDelta) {
    // Tweens that callbacks create during this pass are appended past `count` and wait a frame.
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        const std::uint32_t index = order_[i];
        step(index, slots_[index].realTime ? unscaledDelta : scaledDelta);
    }
    // Freeing waits until the loop is over, so a slot ended during the pass cannot go to a new
    // tween while order_ still lists it.
    compact();
}

void TweenManager::step(std::uint32_t index, double dt) {
    Slot* s = &slots_[index];
    if (s->phase == Phase::Ended) return;
    if (s->tied && !s->owner) {
        markEnded(*s);  // its object is gone: no last update and no completion
        return;
    }
    if (s->phase == Phase::Waiting) {
        s->waitLeft -= dt;
        if (s->waitLeft > kTimeEpsilon) return;
        // With 0.010 s of delay left and a frame of 0.016 s, waitLeft becomes -0.006 and the tween
        // runs for 0.006 s. The max covers a remainder within the epsilon, which is still
        // positive.
        dt = std::max(0.0, -s->waitLeft);  // the part of this frame after the delay
        begin(index);
        s = &slots_[index];
    }
    s->elapsed += dt;

    const double duration = s->duration;
    // Three loops of 0.5 s end at 1.5 s. Before that, 1.2 s elapsed is 2.4 cycles: cycle 2, 0.4 of
    // the way through. A negative loop count never finishes.
    const bool done = s->loops >= 0 && s->elapsed >= duration * s->loops - kTimeEpsilon;
    int cycle;
    double within;
    if (done) {
        // Lands on the end of the last cycle however far the frame overshot. In a two-cycle yoyo
        // that is cycle 1, played backward, so the value finishes at its start.
        cycle = s->loops - 1;
        within = 1.0;
    } else if (duration <= 0.0) {
        // An endless tween of zero length would divide by zero below; it sits at the end value
        // instead.
        cycle = 0;
        within = 1.0;
    } else {
        const double cycles = s->elapsed / duration;
        cycle = static_cast<int>(std::floor(cycles));
        within = cycles - cycle;
    }
    const bool hasUpdate = s->hasUpdate;
    apply(index, static_cast<float>(within), cycle);
    if (hasUpdate) extras_[index].onUpdate();

    s = &slots_[index];
    // The setter or update callback may have killed the tween already, and ending it twice would
    // lower live_ twice. Marking comes before onComplete(), so the callback sees a dead handle and
    // a kill from inside it does nothing.
    if (done && s->phase != Phase::Ended) {
        markEnded(*s);
        if (s->hasComplete) extras_[index].onComplete();
    }
}

void TweenManager::begin(std::uint32_t index) {
    Slot& s = slots_[index];
    Extras& x = extras_[index];
    s.phase = Phase::Running;
    if (s.target == TweenTarget::Float) {
        const float start = x.getter ? x.getter() : 0.0f;
        slots_[index].from.x = start;
        return;
    }
    Transform& t = *s.transform;
    switch (s.target) {
        case TweenTarget::Position: s.from = glm::vec4(t.position(), 0.0f); break;
        case TweenTarget::PositionAxis: s.from.x = t.position()[s.axis]; break;
        case TweenTarget::LocalPosition: s.from = glm::vec4(t.localPosition(), 0.0f); break;
        case TweenTarget::LocalPositionAxis: s.from.x = t.localPosition()[s.axis]; break;
        case TweenTarget::Scale:
        case TweenTarget::PunchScale: s.from = glm::vec4(t.localScale(), 0.0f); break;
        case TweenTarget::Rotation: beginRotation(s, t.rotation()); break;
        case TweenTarget::LocalRotation: beginRotation(s, t.localRotation()); break;
        case TweenTarget::ShakeRotation: s.from = fromQuat(t.localRotation()); break;
        case TweenTarget::Path:
            // Laid from wherever the target stands now, after its delay, not where it stood when asked.
            x.path.build(t.position(), x.waypoints, s.pathType, s.resolution);
            s.pathCursor = 0;
            s.lookCursor = 0;
            break;
        case TweenTarget::Float: break;
    }
}

void TweenManager::beginRotation(Slot& slot, const glm::quat& from) {
    // The turn is fixed once it begins, so each advance needs only the two sines of a slerp.
    glm::quat to = toQuat(slot.to);
    float cosArc = glm::dot(from, to);
    if (cosArc < 0.0f) {  // the shortest way round
        to = -to;
        cosArc = -cosArc;
    }
    slot.from = fromQuat(from);
    slot.to = fromQuat(to);
    // Above 0.9995 the arc is under about 0.032 radians, and dividing by so small a sine loses
    // precision. An arc of zero tells turn() to blend linearly and normalize.
    if (cosArc > 0.9995f) {
        slot.arcRadians = 0.0f;
        return;
    }
    slot.arcRadians = std::acos(cosArc);
    slot.cosArc = cosArc;
    slot.inverseSinArc = 1.0f / std::sin(slot.arcRadians);
}

glm::quat TweenManager::turn(const Slot& slot, float along) {
    const glm::quat from = toQuat(slot.from);
    const glm::quat to = toQuat(slot.to);
    if (slot.arcRadians == 0.0f) return glm::normalize(from * (1.0f - along) + to * along);
    // sin((1 - u) arc) = sin(arc) cos(u arc) - cos(arc) sin(u arc): one angle's sine and cosine serve.
    const float angle = along * slot.arcRadians;
    // At along = 1, b is 1 and a is 0, which gives the end; at along = 0 they swap.
    const float b = std::sin(angle) * slot.inverseSinArc;
    const float a = std::cos(angle) - slot.cosArc * b;
    return from * a + to * b;
}

void TweenManager::apply(std::uint32_t index, float t, int cycle) {
    Slot& s = slots_[index];
    // Cycles count from 0, so the odd ones run back. The flip comes before the easing, so the way
    // back retraces the same curve.
    const bool backward = s.loopType == LoopType::Yoyo && cycle % 2 == 1;
    if (backward) t = 1.0f - t;
    const float eased = evaluateEase(s.ease, t);
    // Incremental cycles go on by the whole change once per cycle already run.
    const float along = eased + (s.loopType == LoopType::Incremental ? static_cast<float>(cycle) : 0.0f);
    // From 0 to 10 with incremental loops, cycle 2 at eased 0.5 gives along 2.5 and a value of 25.
    // Rotations, paths, punches and shakes do not use this value; they work from `eased`.
    const glm::vec4 value = s.from + (s.to - s.from) * along;

    if (s.target == TweenTarget::Float) {
        if (extras_[index].setter) extras_[index].setter(value.x);
        return;
    }
    Transform& tr = *s.transform;
    switch (s.target) {
        case TweenTarget::Position: tr.setPosition(glm::vec3(value)); break;
        case TweenTarget::PositionAxis: {
            glm::vec3 p = tr.position();
            p[s.axis] = value.x;
            tr.setPosition(p);
            break;
        }
        case TweenTarget::LocalPosition: tr.setLocalPosition(glm::vec3(value)); break;
        case TweenTarget::LocalPositionAxis: {
            glm::vec3 p = tr.localPosition();
            p[s.axis] = value.x;
            tr.setLocalPosition(p);
            break;
        }
        case TweenTarget::Scale: tr.setLocalScale(glm::vec3(value)); break;
        case TweenTarget::Rotation: tr.setRotation(turn(s, eased)); break;
        case TweenTarget::LocalRotation: tr.setLocalRotation(turn(s, eased)); break;
        case TweenTarget::Path: {
            const TweenPath& path = extras_[index].path;
            const glm::vec3 p = path.pointAt(eased, s.pathCursor);
            tr.setPosition(p);
            if (s.lookAhead > 0.0f) {
                // Past the end the look runs on along the path's last direction, so the target
                // keeps its heading as it arrives instead of looking at the point it stands on.
                const float ahead = eased + s.lookAhead;
                glm::vec3 look = path.pointAt(ahead, s.lookCursor) - p;
                // With eased at 0.95 and a look-ahead of 0.1, ahead is 1.05 and 0.05 of the path
                // length is added.
                if (ahead > 1.0f) look += path.endDirection() * ((ahead - 1.0f) * path.length());
                if (glm::dot(look, look) > 1e-10f) tr.setRotation(Rotation::lookRotation(look));
            }
            break;
        }
        case TweenTarget::PunchScale:
            tr.setLocalScale(glm::vec3(s.from) + glm::vec3(s.to) * Oscillation::punch(eased, s.vibrato, s.elasticity));
            break;
        case TweenTarget::ShakeRotation: {
            // The serial is the seed: it stays fixed for the tween's life, so the swings join up
            // from frame to frame, and it differs between tweens.
            const glm::vec3 swing = Oscillation::shake(s.serial, eased, s.duration, s.vibrato, s.randomnessDegrees,
                                                       s.fadeOut);
            tr.setLocalRotation(toQuat(s.from) * Rotation::fromEuler(glm::vec3(s.to) * swing));
            break;
        }
        case TweenTarget::Float: break;
    }
}

void TweenManager::markEnded(Slot& slot) {
    slot.phase = Phase::Ended;
    --live_;
    anyEnded_ = true;
}

void TweenManager::kill(std::uint32_t index, bool complete) {
    Slot& s = slots_[index];
    if (s.phase == Phase::Ended) return;
    if (!complete || (s.tied && !s.owner)) {
        markEnded(s);
        return;
    }
    // A tween killed during its delay has not read its start yet, and a rotation or path has
    // nothing prepared, so begin() must run before apply().
    if (s.phase == Phase::Waiting) begin(index);
    // Endless tweens have no last cycle and jump to the end of cycle 0. onUpdate is not called on
    // this route.
    apply(index, 1.0f, slots_[index].loops > 0 ? slots_[index].loops - 1 : 0);
    Slot& ended = slots_[index];
    markEnded(ended);
    if (ended.hasComplete) extras_[index].onComplete();
}

void TweenManager::compact() {
    if (!anyEnded_) return;
    anyEnded_ = false;
    size_t kept = 0;
    for (const std::uint32_t index : order_) {
        Slot& s = slots_[index];
        if (s.phase != Phase::Ended) {
            // kept never passes the read position, so survivors move down in place, in their old
            // order, without overwriting an index not yet read.
            order_[kept++] = index;
            continue;
        }
        // Back to the free list, storage kept: a steady game reuses slots without allocating.
        s.serial = 0;
        s.transform = nullptr;
        s.owner.reset();
        Extras& x = extras_[index];
        x.onUpdate = nullptr;
        x.onComplete = nullptr;
        x.getter = nullptr;
        x.setter = nullptr;
        x.waypoints.clear();
        free_.push_back(index);
    }
    order_.resize(kept);
}

}  // namespace eng
