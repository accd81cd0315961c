// content/enemies/AirShipTemplate: the boss: a striped purple airship in three envelope sections, each
// carrying a turret, a gondola with a gun beneath, fins and two engine pods at the stern.
// Owns its shared meshes and its flight: a slow circle in front of the ship, posed by its animator.
// Each copy gets its sections as hit parts with their broken versions, its turret guns, propellers,
// icon and wreck. Built when a copy is made; registered in the enemy table as the boss.
// How it aims, fires and sheds its sections is AirShip's; its numbers are EnemyTuning's.
#pragma once

#include "platform/core/Template.h"

namespace content {

eng::Template airShipTemplate();

}  // namespace content
