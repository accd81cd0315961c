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
        // 1-10: a few planes, then one of each new kind beside them, never two that hurt at once;
        // the first airship comes with one bomber and one helicopter.
        item({{kPlane, 3}}),
        item({{kPlane, 4}}),
        item({{kPlane, 4}, {kKamikaze, 1}}),
        item({{kPlane, 5}, {kHelicopter, 1}}),
        item({{kPlane, 4}, {kBomber, 1}}),
        item({{kPlane, 5}, {kKamikaze, 2}, {kHelicopter, 1}}),
        item({{kPlane, 5}, {kBoat, 1}}),
        item({{kPlane, 6}, {kBomber, 1}}),
        item({{kPlane, 5}, {kHelicopter, 2}, {kBoat, 1}}),
        item({{kPlane, 5}, {kBomber, 1}, {kHelicopter, 1}, {kAirShip, 1}}),
        // 11-20: boats, towers and parachuters join. A tower or a bomber makes a level hard for a
        // beginner, so they come one at a time, with easy levels between; the airship brings both.
        item({{kPlane, 6}, {kBoat, 2}}),
        item({{kPlane, 5}, {kTower, 1}}),
        item({{kPlane, 6}, {kParachute, 3}}),
        item({{kPlane, 6}, {kBomber, 1}, {kBoat, 2}}),
        item({{kPlane, 6}, {kHelicopter, 2}, {kBoat, 2}}),
        item({{kPlane, 6}, {kTower, 1}, {kParachute, 2}}),
        item({{kPlane, 7}, {kBomber, 1}, {kHelicopter, 1}}),
        item({{kPlane, 7}, {kHelicopter, 2}, {kParachute, 3}}),
        item({{kPlane, 7}, {kTower, 1}, {kBoat, 2}}),
        item({{kPlane, 6}, {kBomber, 1}, {kTower, 1}, {kAirShip, 1}}),
        // 21-30: longer waves and bombers in pairs; at most three of the hard kinds (bomber, tower,
        // kamikaze) a level, and kamikazes, whose crash takes half the ship, never with bombers or a tower.
        item({{kPlane, 8}, {kBoat, 3}}),
        item({{kPlane, 7}, {kBomber, 2}, {kHelicopter, 1}}),
        item({{kPlane, 8}, {kKamikaze, 3}, {kHelicopter, 2}}),
        item({{kPlane, 7}, {kParachute, 3}, {kBoat, 3}}),
        item({{kPlane, 8}, {kTower, 1}, {kHelicopter, 3}}),
        item({{kPlane, 9}, {kKamikaze, 2}, {kParachute, 3}}),
        item({{kPlane, 8}, {kBomber, 2}, {kBoat, 2}}),
        item({{kPlane, 9}, {kHelicopter, 3}, {kParachute, 3}}),
        item({{kPlane, 8}, {kTower, 1}, {kParachute, 3}, {kBoat, 2}}),
        item({{kPlane, 7}, {kBomber, 1}, {kHelicopter, 2}, {kAirShip, 1}}),
        // 31-40: more of everything but the hard kinds, which stay at one or two: the best player
        // still has to win the last airship.
        item({{kPlane, 10}, {kBomber, 2}, {kParachute, 2}}),
        item({{kPlane, 10}, {kHelicopter, 3}, {kBoat, 3}}),
        item({{kPlane, 9}, {kBomber, 1}, {kTower, 1}, {kParachute, 3}}),
        item({{kPlane, 10}, {kKamikaze, 1}, {kHelicopter, 2}, {kBoat, 2}}),
        item({{kPlane, 10}, {kBomber, 1}, {kParachute, 3}, {kBoat, 2}}),
        item({{kPlane, 11}, {kHelicopter, 2}, {kBoat, 3}, {kParachute, 3}}),
        item({{kPlane, 10}, {kTower, 1}, {kHelicopter, 3}, {kParachute, 3}}),
        item({{kPlane, 10}, {kBomber, 1}, {kBoat, 2}, {kParachute, 2}}),
        item({{kPlane, 11}, {kHelicopter, 3}, {kParachute, 3}}),
        item({{kPlane, 10}, {kBomber, 1}, {kBoat, 2}, {kParachute, 2}, {kAirShip, 1}}),
    };
    return levels;
}

}  // namespace content
