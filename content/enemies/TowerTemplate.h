// content/enemies/TowerTemplate: the gun tower: a white pillar banded red with a dark gun house and
// twin guns on top, standing on a sandy islet with rocks, a palm, crates that burn and a fuel barrel
// that takes the tower with it when shot.
// Owns its shared meshes; each copy gets two parts (pillar and gun house, both burnable), a turret
// with two guns, its ground, its icon and its wreck. Built when a copy is made; registered in the
// enemy table. Where it stands and how it fires is EnemyTower's; its numbers are SeaEnemyTuning's.
#pragma once

#include "platform/core/Template.h"

namespace content {

eng::Template towerTemplate();

}  // namespace content
