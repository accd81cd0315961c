// content/levels/EnemyTable: the enemy kinds the level lists may name, as the lists spell them.
// Owns the templates of the kinds built so far, made once per run so every load shares them.
// Read by the game scene builder into LoadManager's enemyPlanes and enemyNames (index for index).
// A name with no template yet is left out: the catalogue then takes the kind at index 0 for it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Template.h"

namespace content {

// The names the built-in list uses, one per kind.
namespace enemy {
inline constexpr const char* kPlane = "Plane";
// The fighter that curves back after its pass: the same kind as Plane, so a level names one or the other.
inline constexpr const char* kTurnBackPlane = "TurnBackPlane";
inline constexpr const char* kBomber = "Bomber";
inline constexpr const char* kKamikaze = "Kamikaze";
inline constexpr const char* kHelicopter = "Helicopter";
inline constexpr const char* kAirShip = "AirShip";
inline constexpr const char* kBoat = "Boat";
inline constexpr const char* kTower = "Tower";
inline constexpr const char* kParachute = "Parachute";
}  // namespace enemy

struct EnemyTable {
    std::vector<std::string> names;
    std::vector<eng::Template> planes;
};

const EnemyTable& enemyTable();

}  // namespace content
