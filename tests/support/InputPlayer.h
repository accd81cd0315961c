// tests/support/InputPlayer: a person playing the real game scene through the pointer alone: the
// crosshair dragged onto the nearest enemy ahead, leading it by its speed, the finger kept down.
// Owns only what it remembers of the last frame's target; the pointer and the input are the caller's.
// Asked once a frame, before the frame is stepped; shared by the tests and the benchmarks.
#pragma once

#include <glm/glm.hpp>

#include "game/enemies/EnemyPlane.h"
#include "game/enemies/HitPart.h"
#include "game/flow/GameManager.h"
#include "game/weapon/Bullet.h"
#include "game/weapon/Gun.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace test {

class InputPlayer {
public:
    explicit InputPlayer(const GameManager& game)
        : game_(game), roundSpeed_(game.bulletPrefab.prototypeComponent<Bullet>()->bulletSpeed) {}

    // This frame's drag of the pointer, in screen pixels.
    glm::vec2 drag(const eng::Camera& camera) {
        if (!game_.gameStarted) return {20.0f, 0.0f};  // a turn past five degrees starts the level
        const HitPart* target = nearestTarget(camera);
        if (!target) {
            last_ = nullptr;
            return glm::vec2(0.0f);
        }
        const glm::vec3 at = target->transform().position();
        const glm::vec3 velocity = target == last_ ? (at - lastAt_) / eng::Time::deltaTime() : glm::vec3(0.0f);
        last_ = target;
        lastAt_ = at;
        const glm::vec2 wanted = aimFor(camera, muzzlePosition(camera), at, velocity);
        const glm::vec2 seen(camera.worldToScreenPoint(game_.crosshairPosition->transform().position()));
        return glm::clamp((wanted - seen) * 0.3f, glm::vec2(-60.0f), glm::vec2(60.0f));
    }

private:
    // The first live part of the nearest enemy in front of the camera and in range, or none.
    const HitPart* nearestTarget(const eng::Camera& camera) const {
        const HitPart* best = nullptr;
        float bestDistance = game_.shotRange;
        const glm::vec3 centre = game_.bombingPoint->transform().position();
        for (const auto& plane : game_.planes) {
            if (!plane) continue;
            for (const auto& part : plane->hitParts) {
                if (!part || part->destroyed || part->PartHealth <= 0.0f) continue;
                const glm::vec3 at = part->transform().position();
                const float distance = glm::distance(at, centre);
                if (camera.worldToScreenPoint(at).z > 0.0f && distance < bestDistance) {
                    bestDistance = distance;
                    best = part.get();
                }
                break;
            }
        }
        return best;
    }

    // Where the crosshair has to be seen for a round from `muzzle` to meet a target now at `at`, moving
    // at `velocity`: the gun sends every round through the point 100 ahead on the crosshair's line of sight.
    glm::vec2 aimFor(const eng::Camera& camera, const glm::vec3& muzzle, const glm::vec3& at,
                     const glm::vec3& velocity) const {
        glm::vec3 meet = at;
        for (int i = 0; i < 3; ++i) meet = at + velocity * (glm::distance(muzzle, meet) / roundSpeed_);
        const float muzzleDepth = camera.worldToScreenPoint(muzzle).z;
        const float meetDepth = camera.worldToScreenPoint(meet).z;
        const glm::vec3 through = muzzle + (meet - muzzle) * ((100.0f - muzzleDepth) / (meetDepth - muzzleDepth));
        return glm::vec2(camera.worldToScreenPoint(through));
    }

    glm::vec3 muzzlePosition(const eng::Camera& camera) const {
        for (const auto& model : game_.goGuns) {
            if (!model || !model->activeInHierarchy()) continue;
            if (const Gun* gun = model->getComponent<Gun>(); gun && !gun->guns.empty() && gun->guns.front().muzzle) {
                return gun->guns.front().muzzle->transform().position();
            }
        }
        return camera.transform().position();
    }

    const GameManager& game_;
    float roundSpeed_;
    const HitPart* last_ = nullptr;
    glm::vec3 lastAt_{0.0f};
};

}  // namespace test
