/*
 * Turns each call of the tween interface into a TweenRequest and passes it to the installed
 * TweenManager. Calls on a transform start from on(), which ties the request to the transform's
 * object; path, punch and shake then add their own settings, and to() fills a request without a
 * transform. start() is the one way into create, so the manager gets installed by the first tween.
 * killAll takes another route, through current().
 */
#include "platform/tween/Tweens.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Rotation.h"
#include "platform/tween/TweenManager.h"

namespace eng::Tweens {
namespace {

// Leaves the ease and the fields of other kinds at TweenRequest's defaults. The owner is read from
// the transform here, so callers cannot pair a transform with another object.
TweenRequest on(Transform& target, TweenTarget kind, const glm::vec4& end, float seconds) {
    TweenRequest request;
    request.target = kind;
    request.transform = &target;
    request.owner = &target.gameObject();
    request.end = end;
    request.seconds = seconds;
    return request;
}

Tween start(TweenRequest request) { return TweenManager::installed().create(std::move(request)); }

// The end value goes in x whichever axis is meant; axisIndex alone says which one moves. moveY to
// 5 sends end (5, 0, 0, 0) with axis 1.
Tween axis(Transform& target, TweenTarget kind, int axisIndex, float end, float seconds) {
    TweenRequest request = on(target, kind, glm::vec4(end, 0.0f, 0.0f, 0.0f), seconds);
    request.axis = axisIndex;
    return start(std::move(request));
}

// Packed by member name as x, y, z, w, the order TweenRequest::end documents; glm's own
// four-number quaternion constructor takes w first.
glm::vec4 quatValue(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

}  // namespace

Tween move(Transform& target, const glm::vec3& end, float seconds) {
    return start(on(target, TweenTarget::Position, glm::vec4(end, 0.0f), seconds));
}
Tween moveX(Transform& target, float end, float seconds) { return axis(target, TweenTarget::PositionAxis, 0, end, seconds); }
Tween moveY(Transform& target, float end, float seconds) { return axis(target, TweenTarget::PositionAxis, 1, end, seconds); }
Tween moveZ(Transform& target, float end, float seconds) { return axis(target, TweenTarget::PositionAxis, 2, end, seconds); }

Tween localMove(Transform& target, const glm::vec3& end, float seconds) {
    return start(on(target, TweenTarget::LocalPosition, glm::vec4(end, 0.0f), seconds));
}
Tween localMoveX(Transform& target, float end, float seconds) {
    return axis(target, TweenTarget::LocalPositionAxis, 0, end, seconds);
}
Tween localMoveY(Transform& target, float end, float seconds) {
    return axis(target, TweenTarget::LocalPositionAxis, 1, end, seconds);
}
Tween localMoveZ(Transform& target, float end, float seconds) {
    return axis(target, TweenTarget::LocalPositionAxis, 2, end, seconds);
}

Tween scale(Transform& target, const glm::vec3& end, float seconds) {
    return start(on(target, TweenTarget::Scale, glm::vec4(end, 0.0f), seconds));
}
// The explicit vec3 selects the overload above; passing the float on would call this one again
// without end.
Tween scale(Transform& target, float end, float seconds) { return scale(target, glm::vec3(end), seconds); }

Tween rotate(Transform& target, const glm::quat& end, float seconds) {
    return start(on(target, TweenTarget::Rotation, quatValue(end), seconds));
}
Tween rotate(Transform& target, const glm::vec3& endEulerDegrees, float seconds) {
    // Converted to a quaternion before the tween exists, so the turn is between two orientations:
    // 360 degrees on one axis is the same orientation as 0, not a full spin.
    return rotate(target, Rotation::fromEuler(endEulerDegrees), seconds);
}
Tween localRotate(Transform& target, const glm::quat& end, float seconds) {
    return start(on(target, TweenTarget::LocalRotation, quatValue(end), seconds));
}
Tween localRotate(Transform& target, const glm::vec3& endEulerDegrees, float seconds) {
    return localRotate(target, Rotation::fromEuler(endEulerDegrees), seconds);
}

// With no transform in the request, the value is reached only through the two functions. They are
// moved along, so whatever they capture by reference has to outlive the tween.
Tween to(GameObject* owner, std::function<float()> getter, std::function<void(float)> setter, float end,
         float seconds) {
    TweenRequest request;
    request.target = TweenTarget::Float;
    request.owner = owner;
    request.end = glm::vec4(end, 0.0f, 0.0f, 0.0f);
    request.seconds = seconds;
    request.getter = std::move(getter);
    request.setter = std::move(setter);
    return start(std::move(request));
}

Tween path(Transform& target, std::span<const glm::vec3> waypoints, float seconds, PathType type, int resolution) {
    TweenRequest request = on(target, TweenTarget::Path, glm::vec4(0.0f), seconds);
    // Only a view of the caller's points is stored, so they have to stay alive until create has
    // returned.
    request.waypoints = waypoints;
    request.pathType = type;
    request.resolution = resolution;
    return start(std::move(request));
}

Tween punchScale(Transform& target, const glm::vec3& punch, float seconds, int vibrato, float elasticity) {
    TweenRequest request = on(target, TweenTarget::PunchScale, glm::vec4(punch, 0.0f), seconds);
    // Replaces the default ease so that time runs evenly through the swings; shakeRotation does
    // the same.
    request.ease = Ease::Linear;
    request.vibrato = vibrato;
    request.elasticity = elasticity;
    return start(std::move(request));
}

Tween shakeRotation(Transform& target, float seconds, const glm::vec3& strengthDegrees, int vibrato,
                    float randomnessDegrees, bool fadeOut) {
    TweenRequest request = on(target, TweenTarget::ShakeRotation, glm::vec4(strengthDegrees, 0.0f), seconds);
    request.ease = Ease::Linear;
    request.vibrato = vibrato;
    request.randomnessDegrees = randomnessDegrees;
    request.fadeOut = fadeOut;
    return start(std::move(request));
}

Tween shakeRotation(Transform& target, float seconds, float strengthDegrees, int vibrato, float randomnessDegrees,
                    bool fadeOut) {
    // One strength serves all three axes: 5 becomes (5, 5, 5).
    return shakeRotation(target, seconds, glm::vec3(strengthDegrees), vibrato, randomnessDegrees, fadeOut);
}

int killAll(Transform& target, bool complete) {
    // Asks for the current manager rather than the installed one, so a kill never creates a
    // manager; without one there is nothing to end and the count is 0.
    TweenManager* manager = TweenManager::current();
    return manager ? manager->killAll(target, complete) : 0;
}

}  // namespace eng::Tweens
