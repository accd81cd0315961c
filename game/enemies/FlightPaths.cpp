/*
 * Stateless helpers that look up GameManager afresh on each call. Without one, the bombing point
 * is the origin and the level counts as lost.
 */
#include "game/enemies/FlightPaths.h"

#include <vector>

#include "game/enemies/EnemyPlane.h"
#include "game/flow/GameManager.h"
#include "game/weapon/ExtensionMethods.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

glm::vec3 FlightPaths::bombingPoint() {
    GameManager* game = GameManager::instance.get();
    return game && game->bombingPoint ? game->bombingPoint->transform().position() : glm::vec3(0.0f);
}

bool FlightPaths::levelLost() { return !GameManager::instance || GameManager::instance->gameOver; }

glm::vec3 FlightPaths::shortOf(const glm::vec3& from, const glm::vec3& target, float distance) {
    const float d = glm::distance(from, target);
    if (d <= 0.0f) return from;
    // At d = 100 and distance = 30, t is 0.7. A distance of 150 gives -0.5, clamped to 0, which is
    // the start. The early return above keeps d from being a zero-width range here.
    const float t = eng::MathUtil::clamp01(ExtensionMethods::Remap(d - distance, 0.0f, d, 0.0f, 1.0f));
    return eng::MathUtil::lerp(from, target, t);
}

eng::Tween FlightPaths::escapeClimb(EnemyPlane& plane, const EscapeClimb& escape, float unitsPerSecond,
                                    std::function<void()> arrived) {
    eng::Transform& self = plane.transform();
    const glm::vec3 from = self.position();
    const glm::vec3 ahead = from + self.forward() * escape.ahead;
    std::vector<glm::vec3> climb{from, {ahead.x, from.y + escape.climb, ahead.z}};
    // Climbing 40 over 100 ahead is about 107.7 units, or 3.6 s at 30 units per second. The speed
    // must be above zero. pathDistance puts the plane's position in front again, which adds a leg
    // of zero length.
    const float seconds = plane.pathDistance(climb) / unitsPerSecond;
    // The list now starts where the plane stands, twice over; the tween starts there on its own.
    const glm::vec3 top = climb.back();
    return eng::Tweens::path(self, std::span<const glm::vec3>(&top, 1), seconds, eng::PathType::CatmullRom,
                             escape.pathResolution)
        .setLookAhead(escape.lookAhead)
        .onComplete(std::move(arrived));
}
