/*
 * Names physics layers 8 to 12, then switches off the pairs that must not touch. The names are
 * written first because each pair is set by the index looked up from its name. A pair that is not
 * mentioned keeps whatever setting eng::Layers already has for it.
 */
#include "content/battle/BattleLayers.h"

#include "platform/core/Layers.h"

namespace content::battle {

void setUpLayers() {
    eng::Layers::setName(8, kBulletLayer);
    eng::Layers::setName(9, kEnemyBulletLayer);
    eng::Layers::setName(10, kEnemyLayer);
    eng::Layers::setName(11, kShipLayer);
    eng::Layers::setName(12, kDebrisLayer);
    const int bullet = eng::Layers::nameToLayer(kBulletLayer);
    const int enemyBullet = eng::Layers::nameToLayer(kEnemyBulletLayer);
    const int enemy = eng::Layers::nameToLayer(kEnemyLayer);
    const int ship = eng::Layers::nameToLayer(kShipLayer);
    const int debris = eng::Layers::nameToLayer(kDebrisLayer);
    // Two passes cover player round against player round, player round against enemy round and
    // enemy round against enemy round, and keep both kinds off the debris.
    for (int round : {bullet, enemyBullet}) {
        eng::Layers::setCollides(round, bullet, false);
        eng::Layers::setCollides(round, enemyBullet, false);
        eng::Layers::setCollides(round, debris, false);
    }
    eng::Layers::setCollides(bullet, ship, false);
    eng::Layers::setCollides(enemyBullet, enemy, false);
    eng::Layers::setCollides(debris, debris, false);
    eng::Layers::setCollides(debris, enemy, false);
    eng::Layers::setCollides(debris, ship, false);
}

}  // namespace content::battle
