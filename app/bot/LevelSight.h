// app/bot/LevelSight: what the bot sees of the level being played: the parts it could shoot and a
// point of each a shell would reach, where the crosshair and the muzzle are, and how far the aim
// has to turn toward a point.
// Owns only the list of targets it reuses; the level is GameManager's, read through its public fields.
// Asked between two frames, while a level is played. Which target to take is the Gunner's.
#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Ref.h"

class EnemyPlane;
class GameManager;
class HitPart;
namespace eng {
class Camera;
class Engine;
}  // namespace eng

namespace app::bot {

class LevelSight {
public:
    // A part that can be shot now: an enemy's, or a falling key's or supply box's (a pickup).
    struct Target {
        HitPart* part = nullptr;
        glm::vec3 local{0.0f};     // the point of it a shell would reach, in the part's own space
        glm::vec3 position{0.0f};  // that point in the world
        float depth = 0.0f;        // ahead of the camera
        float yaw = 0.0f;          // the aim's turn that points at it (see yawToward)
        bool pickup = false;
    };

    explicit LevelSight(eng::Engine& engine);

    // The shootable parts with a point a shell would reach: the enemies' parts first, then the
    // falling keys, then the supply boxes (valid until the next call). None when the level has no
    // camera or aim to see by.
    const std::vector<Target>* targets(const GameManager& game);
    eng::Ref<EnemyPlane> nearestEnemy(const GameManager& game) const;

    // The aim's present turn, in degrees about its rest direction, from -180 to 180.
    static float aimYaw(const GameManager& game);
    // The turn that points the aim at the point: its present turn, plus the angle from where the
    // crosshair is to the point, seen from the aim's pivot.
    static float yawToward(const GameManager& game, const glm::vec3& world);
    // The point on the crosshair's line of sight that sends a shell through the world point.
    static glm::vec3 sightPointFor(const GameManager& game, const glm::vec3& world);
    static glm::vec3 muzzlePosition(const GameManager& game);
    // How fast the gun's shells fly; 0 when the level does not say.
    static float shellSpeed(const GameManager& game);
    static glm::vec3 onScreen(const glm::vec3& world);  // (x, y, depth) on the main camera
    static bool seesCrosshair(const GameManager& game);
    static glm::vec3 crosshairOnScreen(const GameManager& game);

private:
    bool clearPoint(const GameManager& game, const glm::vec3& from, const HitPart& part, glm::vec3& local) const;
    void add(const GameManager& game, const eng::Camera& camera, const glm::vec3& muzzle, HitPart* part, bool pickup);

    eng::Engine& engine_;
    float faceReach_ = 0.0f;  // how far toward a part's faces it looks for a point to hit
    std::vector<Target> targets_;
};

}  // namespace app::bot
