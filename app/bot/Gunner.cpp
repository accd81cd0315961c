#include "app/bot/Gunner.h"

#include <cmath>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "app/bot/Finger.h"
#include "app/bot/LevelSight.h"
#include "app/bot/ScreenSight.h"
#include "game/enemies/EnemyPlane.h"
#include "game/enemies/HitPart.h"
#include "game/flow/GameManager.h"
#include "platform/core/Time.h"

namespace app::bot {

Gunner::Gunner(LevelSight& sight, Finger& finger, float skill, unsigned seed)
    : sight_(sight), finger_(finger), skill_(content::bot::skillAt(skill)), habits_(content::bot::habits()), random_(seed) {}

void Gunner::play(const GameManager& game) {
    // Near an edge the finger lifts this frame and goes down in the middle the next: it stays on the glass.
    const glm::vec2 size = ScreenSight::screenSize();
    const glm::vec2 pointer = finger_.at();
    const float edge = habits_.edgeMargin;
    if (finger_.down() && (pointer.x < edge || pointer.y < edge || pointer.x > size.x - edge || pointer.y > size.y - edge)) {
        finger_.release();
        return;
    }
    const eng::Ref<HitPart> target = chooseTarget(game);
    if (!target) {
        target_.reset();
        lastTargetKnown_ = false;
        // Nobody ahead: turn toward the nearest enemy, wherever it is.
        const eng::Ref<EnemyPlane> nearest = sight_.nearestEnemy(game);
        if (!nearest) {
            finger_.release();
        } else if (!finger_.down()) {
            finger_.press(ScreenSight::screenCentre());
        } else {
            turnToward(game, nearest->transform().position());
        }
        return;
    }
    if (target != target_) {
        target_ = target;
        lastTargetKnown_ = false;
        lastAimKnown_ = false;
        newTarget();
    }
    if (!finger_.down()) {
        finger_.press(ScreenSight::screenCentre());
        return;
    }
    // A new target takes a moment to be seen: the finger stays where it is until then.
    if (reactionFrames_ > 0) {
        --reactionFrames_;
        return;
    }
    ++heldFrames_;

    // Aim where the part will be when the shot gets there.
    const glm::vec3 position = target->transform().transformPoint(aimLocal_);
    glm::vec3 velocity{0.0f};
    const float dt = eng::Time::deltaTime();
    if (lastTargetKnown_ && dt > 0.0f) velocity = (position - lastTargetPosition_) / dt;
    lastTargetPosition_ = position;
    lastTargetKnown_ = true;
    float flight = 0.0f;
    if (const float speed = LevelSight::shellSpeed(game); speed > 0.0f) {
        flight = glm::distance(LevelSight::muzzlePosition(game), position) / speed;
    }
    aimAt(game, position + velocity * flight);
}

// The nearest shootable part ahead of the camera and within range; the one being shot keeps the aim
// unless another is clearly nearer. One that is diving right over the ship cannot be followed and one
// out of range cannot be hit yet: those count only when there is nothing better, to have the aim ready.
eng::Ref<HitPart> Gunner::chooseTarget(const GameManager& game) {
    const std::vector<LevelSight::Target>* targets = sight_.targets(game);
    if (!targets) return {};
    const glm::vec3 centre = game.bombingPoint->transform().position();
    const float currentYaw = LevelSight::aimYaw(game);
    const LevelSight::Target* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const LevelSight::Target& target : *targets) {
        if (target.depth < habits_.nearestAhead) continue;
        // Beyond the aim's turn it cannot be reached (a little past it, it flies into reach); a long
        // turn costs time the others use.
        if (target.yaw < game.limitMin.x - habits_.yawSlack || target.yaw > game.limitMax.x + habits_.yawSlack) continue;
        float score = glm::distance(centre, target.position) + std::abs(target.yaw - currentYaw) * habits_.metresPerDegree;
        if (score >= game.shotRange) score += game.shotRange * 10.0f * skill_.rangeCare;
        if (score < habits_.overheadDistance) score += game.shotRange * 5.0f;
        score *= target.pickup ? habits_.pickupShare : 1.0f;
        if (target.part == target_.get()) score *= skill_.keepTargetShare;
        if (score < bestScore) {
            bestScore = score;
            best = &target;
        }
    }
    targetIsPickup_ = best && best->pickup;
    if (!best) return {};
    aimLocal_ = best->local;
    return eng::Ref<HitPart>(best->part);
}

// A new target: the reaction before the aim moves, and how far wide the first aim goes, both drawn.
void Gunner::newTarget() {
    heldFrames_ = 0;
    reactionFrames_ = 0;
    aimError_ = glm::vec2(0.0f);
    if (skill_.reactionSeconds > 0.0f) {
        std::uniform_real_distribution<float> spread(0.5f, 1.5f);
        reactionFrames_ = std::lround(skill_.reactionSeconds * spread(random_) * 60.0f);
    }
    if (skill_.aimError > 0.0f) {
        std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);
        std::uniform_real_distribution<float> reach(0.5f, 1.0f);
        const float angle = turn(random_);
        aimError_ = glm::vec2(std::cos(angle), std::sin(angle)) * (skill_.aimError * reach(random_) * ScreenSight::screenSize().y);
    }
}

// The first aim's miss, shrinking to a third over each settle time the aim holds on the target.
glm::vec2 Gunner::aimErrorNow() const {
    if (skill_.aimError <= 0.0f || skill_.settleSeconds <= 0.0f) return glm::vec2(0.0f);
    const float held = static_cast<float>(heldFrames_) / 60.0f;
    return aimError_ * std::pow(1.0f / 3.0f, held / skill_.settleSeconds);
}

// Moves the finger so that the crosshair closes on the point.
void Gunner::aimAt(const GameManager& game, const glm::vec3& world) {
    if (!LevelSight::seesCrosshair(game)) return;
    const glm::vec3 crosshair = LevelSight::crosshairOnScreen(game);
    glm::vec2 aim = glm::vec2(LevelSight::onScreen(LevelSight::sightPointFor(game, world)));
    // A pickup is fired at only while the crosshair's own line rests on it, and the shells part from
    // that line past the sight's depth: half-way between the two, both cross the pickup.
    if (targetIsPickup_) aim = (aim + glm::vec2(LevelSight::onScreen(world))) * 0.5f;
    // Where the aim point is heading on screen, so the crosshair keeps up instead of trailing it.
    const glm::vec2 drift = lastAimKnown_ ? aim - lastAim_ : glm::vec2(0.0f);
    lastAim_ = aim;
    lastAimKnown_ = true;
    const glm::vec2 error = aim + drift + aimErrorNow() - glm::vec2(crosshair);
    // The most the finger moves in one frame is the skill row's.
    glm::vec2 step = error * habits_.aimGain;
    const float length = glm::length(step);
    if (length > skill_.dragPixels) step *= skill_.dragPixels / length;
    finger_.moveTo(finger_.at() + step);
}

// Drags sideways by the turn the aim still needs toward the point: a drag across the whole screen
// turns it by mouseSensivity degrees.
void Gunner::turnToward(const GameManager& game, const glm::vec3& world) {
    if (!game.targetRotator || game.mouseSensivity <= 0.0f) return;
    const float wanted = glm::clamp(LevelSight::yawToward(game, world), game.limitMin.x, game.limitMax.x);
    const float current = LevelSight::aimYaw(game);
    const float step = glm::clamp((wanted - current) / game.mouseSensivity * ScreenSight::screenSize().x, -skill_.dragPixels,
                                  skill_.dragPixels);
    finger_.moveTo(finger_.at() + glm::vec2(step, 0.0f));
}

}  // namespace app::bot
