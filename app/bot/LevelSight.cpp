/*
 * Reads the live scene for the gunner: which parts a shell can reach, where the nearest enemy is,
 * how far the aim must turn and which point the crosshair has to cover. targets() clears and
 * refills one list, so the pointer it returns shows the latest look only. Each candidate goes
 * through add(), which takes an unblocked point from clearPoint() and derives position, depth and
 * yaw from that point. The helpers for aim and screen use the camera and the rotator without
 * testing them, so callers check first.
 */
#include "app/bot/LevelSight.h"

#include <cmath>
#include <limits>

#include <glm/glm.hpp>

#include "content/bot/BotHabits.h"
#include "game/enemies/EnemyPlane.h"
#include "game/enemies/HitPart.h"
#include "game/flow/GameManager.h"
#include "game/pickups/DropBox.h"
#include "game/pickups/KeyDrop.h"
#include "game/weapon/Bullet.h"
#include "game/weapon/Gun.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"

namespace app::bot {
namespace {

// How far along the line of sight the gun aims its shells.
constexpr float kSightDepth = 100.0f;

bool shootable(const HitPart& part) {
    return !part.destroyed && part.PartHealth > 0.0f && part.gameObject().activeInHierarchy();
}

}  // namespace

LevelSight::LevelSight(eng::Engine& engine) : engine_(engine), faceReach_(content::bot::habits().faceReach) {}

const std::vector<LevelSight::Target>* LevelSight::targets(const GameManager& game) {
    targets_.clear();
    const eng::Camera* camera = eng::Camera::main();
    // Null means that no look was possible; an empty list means that nothing can be shot now.
    if (!camera || !game.bombingPoint || !game.targetRotator) return nullptr;
    // The muzzle stands still between two frames: every ray of this look starts there.
    const glm::vec3 muzzle = muzzlePosition(game);
    for (const eng::Ref<EnemyPlane>& plane : game.planes) {
        if (!plane || plane->isDead) continue;
        for (const eng::Ref<HitPart>& part : plane->hitParts) add(game, *camera, muzzle, part.get(), false);
    }
    for (KeyDrop* key : engine_.findObjectsOfType<KeyDrop>()) add(game, *camera, muzzle, key->hitpoint.get(), true);
    for (DropBox* box : engine_.findObjectsOfType<DropBox>()) add(game, *camera, muzzle, box->hitpoint.get(), true);
    return &targets_;
}

void LevelSight::add(const GameManager& game, const eng::Camera& camera, const glm::vec3& muzzle, HitPart* part,
                     bool pickup) {
    Target target;
    // clearPoint() fills target.local, which the position, depth and yaw below are computed from,
    // so it has to run first.
    if (!part || !shootable(*part) || !clearPoint(game, muzzle, *part, target.local)) return;
    target.part = part;
    target.position = part->transform().transformPoint(target.local);
    target.depth = camera.worldToScreenPoint(target.position).z;
    target.yaw = yawToward(game, target.position);
    target.pickup = pickup;
    targets_.push_back(target);
}

// Measured from bombingPoint with no test for a clear shot, so it can name a plane to turn toward
// when targets() offers no part. The reference is empty when no plane is alive.
eng::Ref<EnemyPlane> LevelSight::nearestEnemy(const GameManager& game) const {
    if (!game.bombingPoint) return {};
    const glm::vec3 centre = game.bombingPoint->transform().position();
    EnemyPlane* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const eng::Ref<EnemyPlane>& plane : game.planes) {
        if (!plane || plane->isDead) continue;
        const float distance = glm::distance(centre, plane->transform().position());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = plane.get();
        }
    }
    return eng::Ref<EnemyPlane>(best);
}

float LevelSight::aimYaw(const GameManager& game) {
    float current = game.targetRotator->transform().localEulerAngles().y;
    // Brings the angle into the signed range that limitMin.x and limitMax.x are compared in: 350
    // becomes -10.
    if (current > 180.0f) current -= 360.0f;
    return current;
}

// Compares the bearings of the point and of the crosshair in the rotator's parent frame, which
// does not turn with the aim, and adds the difference to the present yaw. With the aim at 10, the
// crosshair bearing 12 and the point bearing 30, the result is 28. Without a crosshair or a parent
// it returns the present yaw, which asks for no turn.
float LevelSight::yawToward(const GameManager& game, const glm::vec3& world) {
    const eng::Transform& aim = game.targetRotator->transform();
    const float current = aimYaw(game);
    if (!game.crosshairPosition || !aim.parent()) return current;
    const eng::Transform& frame = *aim.parent();
    const glm::vec3 to = frame.inverseTransformPoint(world) - aim.localPosition();
    const glm::vec3 sight = frame.inverseTransformPoint(game.crosshairPosition->transform().position()) - aim.localPosition();
    // Two bearings can differ by more than half a circle: 170 less -170 is 340, which the loops
    // below bring to -20, the short way round.
    float turn = glm::degrees(std::atan2(to.x, to.z) - std::atan2(sight.x, sight.z));
    while (turn > 180.0f) turn -= 360.0f;
    while (turn < -180.0f) turn += 360.0f;
    return current + turn;
}

// A point of the part that a shell from the muzzle would reach, in the part's own space: its middle,
// else a point toward one of its faces. A shot-off part still stands in the way of the parts behind it,
// so only the edges that show can be hit.
bool LevelSight::clearPoint(const GameManager& game, const glm::vec3& from, const HitPart& part, glm::vec3& local) const {
    const eng::Transform& t = part.transform();
    const auto* box = part.gameObject().getComponent<eng::BoxCollider>();
    const glm::vec3 centre = box ? box->center() : glm::vec3(0.0f);
    // Without a box the reach is zero and only the part's origin is tried. For a box 2 wide, a
    // faceReach_ of 0.4 would try points 0.8 to either side of the middle.
    const glm::vec3 reach = box ? box->size() * faceReach_ : glm::vec3(0.0f);
    const glm::vec3 offsets[] = {{0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& offset : offsets) {
        const glm::vec3 candidate = centre + offset * reach;
        const glm::vec3 way = t.transformPoint(candidate) - from;
        const float length = glm::length(way);
        eng::RaycastHit hit;
        // The zero length is tested first because the direction is divided by it. The ray runs one
        // unit past the point, and a ray that strikes nothing counts as clear.
        bool clear = length <= 0.0f || !eng::Physics::rayCast(from, way / length, hit, length + 1.0f, game.enemyLayer);
        if (!clear) {
            const HitPart* struck = hit.gameObject() ? hit.gameObject()->getComponent<HitPart>() : nullptr;
            // Only another part with no health left blocks the shot. A live part in front is
            // itself worth hitting, and a struck object without a HitPart is not counted as a
            // block.
            clear = !struck || struck == &part || struck->PartHealth > 0.0f;
        }
        if (clear) {
            local = candidate;
            return true;
        }
        if (!box) break;
    }
    return false;
}

// The shells leave the muzzle toward the point of the line of sight 100 ahead of the camera, so the
// crosshair goes where the line from the muzzle through the target crosses that depth.
glm::vec3 LevelSight::sightPointFor(const GameManager& game, const glm::vec3& world) {
    const eng::Camera* camera = eng::Camera::main();
    const glm::vec3 muzzle = muzzlePosition(game);
    const float muzzleDepth = camera->worldToScreenPoint(muzzle).z;
    const float targetDepth = camera->worldToScreenPoint(world).z;
    // At nearly equal depths the division below would blow up, so the target itself is the point
    // to aim at.
    if (std::abs(targetDepth - muzzleDepth) < 1.0f) return world;
    // With the muzzle at depth 2 and the target at 51 this is 98 / 49 = 2, a point twice as far
    // from the muzzle as the target.
    const float t = (kSightDepth - muzzleDepth) / (targetDepth - muzzleDepth);
    return muzzle + (world - muzzle) * t;
}

// The mean of the muzzles of the first active gun model, so barrels at -1 and 1 give 0 between
// them. Later models are not looked at; if that gun has no muzzle, the crosshair's position stands
// in, then the origin.
glm::vec3 LevelSight::muzzlePosition(const GameManager& game) {
    for (const eng::Ref<eng::GameObject>& model : game.goGuns) {
        if (!model || !model->activeInHierarchy()) continue;
        const Gun* gun = model->getComponent<Gun>();
        if (!gun) break;
        glm::vec3 sum{0.0f};
        int count = 0;
        for (const GameManager::Guns& barrel : gun->guns) {
            if (!barrel.muzzle) continue;
            sum += barrel.muzzle->transform().position();
            ++count;
        }
        if (count > 0) return sum / static_cast<float>(count);
        break;
    }
    return game.crosshairPosition ? game.crosshairPosition->transform().position() : glm::vec3(0.0f);
}

// Zero stands for an unknown speed; the gunner then aims without leading the target.
float LevelSight::shellSpeed(const GameManager& game) {
    const Bullet* bullet = game.bulletPrefab ? game.bulletPrefab.prototypeComponent<Bullet>() : nullptr;
    return bullet ? bullet->bulletSpeed : 0.0f;
}

glm::vec3 LevelSight::onScreen(const glm::vec3& world) { return eng::Camera::main()->worldToScreenPoint(world); }

// Has to hold before crosshairOnScreen() is called, which uses both the camera and the crosshair
// unchecked.
bool LevelSight::seesCrosshair(const GameManager& game) { return eng::Camera::main() && game.crosshairPosition; }

glm::vec3 LevelSight::crosshairOnScreen(const GameManager& game) {
    return onScreen(game.crosshairPosition->transform().position());
}

}  // namespace app::bot
