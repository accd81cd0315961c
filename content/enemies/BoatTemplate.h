// content/enemies/BoatTemplate: the gunboat: a long dark-grey hull with a red boot-top, a white bridge
// with a mast, a turret fore and aft, and a fuel drum on the afterdeck that takes the boat with it.
// Owns its shared meshes; each copy gets two burnable parts (hull and bridge), two turrets each with a
// gun point, its navigation agent, its icon and its wreck. Built when a copy is made; registered in
// the enemy table. How it sails and fires is EnemyBoat's; its numbers are SeaEnemyTuning's.
#pragma once

#include "platform/core/Template.h"

namespace content {

eng::Template boatTemplate();

}  // namespace content
