// platform/tween/Tweens: the calls game code makes to start a tween, and to kill a transform's tweens.
// Owns nothing: each call fills one slot of the engine's tween manager (installed on first use).
// A tween first moves at the next tween step of the frame loop (one started by a tween's callback,
// in the next frame's); it reads its start value then, after any delay. No set-up is needed.
//
// Every tween is tied to its target's object and ends, without completing, once that object is
// destroyed. Deactivating the object does not stop its tweens: a deactivated enemy still finishes
// its path and runs what follows it, as pooled and dead objects of this game expect.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <span>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenPath.h"

namespace eng {

class GameObject;
class Transform;

namespace Tweens {

// World position, or one of its axes (0 x, 1 y, 2 z).
Tween move(Transform& target, const glm::vec3& end, float seconds);
Tween moveX(Transform& target, float end, float seconds);
Tween moveY(Transform& target, float end, float seconds);
Tween moveZ(Transform& target, float end, float seconds);
Tween localMove(Transform& target, const glm::vec3& end, float seconds);
Tween localMoveX(Transform& target, float end, float seconds);
Tween localMoveY(Transform& target, float end, float seconds);
Tween localMoveZ(Transform& target, float end, float seconds);

// Local scale.
Tween scale(Transform& target, const glm::vec3& end, float seconds);
Tween scale(Transform& target, float end, float seconds);

// World or local rotation, turning the shortest way; Euler angles in degrees.
Tween rotate(Transform& target, const glm::quat& end, float seconds);
Tween rotate(Transform& target, const glm::vec3& endEulerDegrees, float seconds);
Tween localRotate(Transform& target, const glm::quat& end, float seconds);
Tween localRotate(Transform& target, const glm::vec3& endEulerDegrees, float seconds);

// Any float through a getter and a setter: an image's fill amount, a speed, the game-time scale.
// `owner` is the object the value belongs to; the tween ends with it. Pass none only for a value that
// no object owns (the game-time scale).
Tween to(GameObject* owner, std::function<float()> getter, std::function<void(float)> setter, float end,
         float seconds);

// World position along a path from where the target stands through `waypoints`, in full 3-D, at an
// even speed; `resolution` is samples per curved segment. Add setLookAhead to turn it along the path.
Tween path(Transform& target, std::span<const glm::vec3> waypoints, float seconds,
           PathType type = PathType::CatmullRom, int resolution = 10);

// Oscillations around the value the target has when they begin, back to exactly that value at the
// end. Their time runs Linear unless an ease is set: the swings carry their own decay.
Tween punchScale(Transform& target, const glm::vec3& punch, float seconds, int vibrato = 10,
                 float elasticity = 1.0f);
Tween shakeRotation(Transform& target, float seconds, const glm::vec3& strengthDegrees, int vibrato = 10,
                    float randomnessDegrees = 90.0f, bool fadeOut = true);
Tween shakeRotation(Transform& target, float seconds, float strengthDegrees, int vibrato = 10,
                    float randomnessDegrees = 90.0f, bool fadeOut = true);

// Kills every tween of this transform at once; with `complete` each jumps to its end and completes.
// Returns how many were running.
int killAll(Transform& target, bool complete = false);

}  // namespace Tweens
}  // namespace eng
