/*
 * Shows the connected enemy's icon, leaving the image as it is if either is missing.
 */
#include "game/enemies/Target.h"

#include "game/enemies/EnemyKind.h"
#include "game/enemies/EnemyPlane.h"
#include "platform/canvas/UIImage.h"

void Target::start() {
    const EnemyPlane* enemy = EnemyKind::of(connectedEnemy);
    if (targetIcon && enemy) targetIcon->sprite = enemy->enemyIcon;
}
