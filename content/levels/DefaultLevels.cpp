#include "content/levels/DefaultLevels.h"

#include <initializer_list>

#include "content/levels/EnemyTable.h"

namespace content {
namespace {

using namespace enemy;

RemoteLevelItem item(std::initializer_list<RemoteLevelEnemy> enemies) {
    RemoteLevelItem level;
    level.enemies = std::vector<RemoteLevelEnemy>(enemies);
    return level;
}

}  // namespace

const std::vector<RemoteLevelItem>& defaultLevels() {
    static const std::vector<RemoteLevelItem> levels = {
        // 1-10: planes, then bombers, kamikazes and helicopters; the first airship.
        item({{kPlane, 3}}),
        item({{kPlane, 4}}),
        item({{kPlane, 4}, {kBomber, 1}}),
        item({{kPlane, 5}, {kBomber, 2}}),
        item({{kPlane, 4}, {kKamikaze, 2}}),
        item({{kPlane, 5}, {kBomber, 2}, {kKamikaze, 2}}),
        item({{kPlane, 4}, {kHelicopter, 1}}),
        item({{kPlane, 5}, {kBomber, 2}, {kHelicopter, 2}}),
        item({{kPlane, 6}, {kKamikaze, 3}, {kHelicopter, 2}}),
        item({{kPlane, 4}, {kBomber, 2}, {kAirShip, 1}}),
        // 11-20: boats, towers and parachuters join, each first with a few planes only; a transport
        // drops its men in threes at least.
        item({{kPlane, 5}, {kBoat, 2}}),
        item({{kPlane, 5}, {kBomber, 3}, {kBoat, 2}}),
        item({{kPlane, 4}, {kTower, 1}}),
        item({{kPlane, 6}, {kKamikaze, 3}, {kTower, 2}}),
        item({{kPlane, 5}, {kParachute, 3}}),
        item({{kPlane, 6}, {kHelicopter, 2}, {kBoat, 2}}),
        item({{kPlane, 6}, {kBomber, 3}, {kParachute, 3}}),
        item({{kPlane, 7}, {kKamikaze, 3}, {kTower, 2}, {kBoat, 2}}),
        item({{kPlane, 7}, {kHelicopter, 3}, {kParachute, 3}}),
        item({{kPlane, 6}, {kBomber, 3}, {kKamikaze, 2}, {kAirShip, 1}}),
        // 21-30: mixed waves grow.
        item({{kPlane, 8}, {kBoat, 3}}),
        item({{kPlane, 7}, {kBomber, 4}, {kTower, 2}}),
        item({{kPlane, 8}, {kKamikaze, 4}, {kHelicopter, 2}}),
        item({{kPlane, 7}, {kParachute, 3}, {kBoat, 3}}),
        item({{kPlane, 8}, {kBomber, 4}, {kHelicopter, 3}, {kTower, 2}}),
        item({{kPlane, 9}, {kKamikaze, 4}, {kParachute, 3}}),
        item({{kPlane, 8}, {kBomber, 4}, {kBoat, 3}, {kTower, 3}}),
        item({{kPlane, 9}, {kHelicopter, 4}, {kKamikaze, 4}}),
        item({{kPlane, 9}, {kBomber, 5}, {kParachute, 3}, {kBoat, 3}}),
        item({{kPlane, 8}, {kHelicopter, 3}, {kTower, 2}, {kAirShip, 1}}),
        // 31-40: every kind at once; the last airship closes the list.
        item({{kPlane, 10}, {kBomber, 5}, {kKamikaze, 4}}),
        item({{kPlane, 10}, {kHelicopter, 4}, {kBoat, 4}}),
        item({{kPlane, 10}, {kBomber, 5}, {kTower, 3}, {kParachute, 3}}),
        item({{kPlane, 11}, {kKamikaze, 5}, {kHelicopter, 4}, {kBoat, 3}}),
        item({{kPlane, 11}, {kBomber, 6}, {kTower, 3}, {kParachute, 4}}),
        item({{kPlane, 12}, {kKamikaze, 5}, {kBoat, 4}, {kHelicopter, 4}}),
        item({{kPlane, 12}, {kBomber, 6}, {kParachute, 5}, {kTower, 3}}),
        item({{kPlane, 12}, {kKamikaze, 6}, {kHelicopter, 5}, {kBoat, 4}}),
        item({{kPlane, 13}, {kBomber, 6}, {kKamikaze, 5}, {kTower, 3}, {kParachute, 5}}),
        item({{kPlane, 10}, {kBomber, 5}, {kHelicopter, 4}, {kBoat, 3}, {kAirShip, 1}}),
    };
    return levels;
}

}  // namespace content
