#include "content/levels/EnemyTable.h"

#include "content/enemies/AirShipTemplate.h"
#include "content/enemies/AttackerTemplate.h"
#include "content/enemies/BoatTemplate.h"
#include "content/enemies/BomberTemplate.h"
#include "content/enemies/HelicopterTemplate.h"
#include "content/enemies/KamikazeTemplate.h"
#include "content/enemies/ParachuteTemplates.h"
#include "content/enemies/TowerTemplate.h"

namespace content {

// The fighter stands at index 0: every name without a template of its own falls back to it.
const EnemyTable& enemyTable() {
    static const EnemyTable table{
        {enemy::kPlane, enemy::kTurnBackPlane, enemy::kBomber, enemy::kKamikaze, enemy::kHelicopter, enemy::kAirShip,
         enemy::kBoat, enemy::kTower, enemy::kParachute},
        {attackerTemplate(), turnBackAttackerTemplate(), bomberTemplate(), kamikazeTemplate(), helicopterTemplate(),
         airShipTemplate(), boatTemplate(), towerTemplate(), parachuterTemplate()},
    };
    return table;
}

}  // namespace content
