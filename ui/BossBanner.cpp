/*
 * Waits each frame for a living boss among the level's planes, then shows the banner once as the
 * level runs and once more when that boss is dead. The boss found is kept, so the second moment
 * concerns the same plane as the first, and the two flags keep either from repeating.
 */
#include "ui/BossBanner.h"

#include "game/enemies/EnemyPlane.h"
#include "game/flow/CameraShake.h"
#include "game/flow/GameManager.h"
#include "platform/tween/Tweens.h"

void BossBanner::awake() {
    if (banner) banner->setActive(false);
}

void BossBanner::update() {
    const GameManager* game = GameManager::instance.get();
    if (!game || fell_) return;
    if (!boss) {
        for (const eng::Ref<EnemyPlane>& plane : game->planes) {
            if (plane && plane->isBoss && !plane->isDead) {
                boss = plane;
                break;
            }
        }
    }
    if (!boss) return;
    if (!announced_ && game->gameStarted) {
        announced_ = true;
        Show(entranceText);
        if (hornSource) hornSource->play();
    }
    // A boss that shrinks away because the ship sank is gone, not dead: no fall to celebrate.
    if (announced_ && boss->isDead && game->shipHealth > 0.0f) {
        fell_ = true;
        Show(downText);
        if (downSource) downSource->play();
        if (CameraShake::instance) CameraShake::instance->ShakeForBoss();
    }
}

// Pops up, holds, and shrinks away.
void BossBanner::Show(const std::string& text) {
    if (!banner) return;
    if (title) title->setText(text);
    eng::Transform& shown = banner->transform();
    // An entrance still holding or shrinking would otherwise go on under the new text and hide it
    // early.
    eng::Tweens::killAll(shown);
    shown.setLocalScale(glm::vec3(0.0f));
    banner->setActive(true);
    eng::Ref<eng::GameObject> owner(banner);
    const float shrink = popSeconds, hold = holdSeconds;
    // With the default times the banner pops for 0.25 s, holds 1.6 s and shrinks for 0.25 s.
    eng::Tweens::scale(shown, glm::vec3(1.0f), popSeconds).setEase(eng::Ease::OutBack).onComplete([owner, shrink, hold] {
        if (!owner) return;
        eng::Tweens::scale(owner->transform(), glm::vec3(0.0f), shrink).setDelay(hold).onComplete([owner] {
            if (owner) owner->setActive(false);
        });
    });
}
