// content/enemies/ParachuteTemplates: the transport plane that carries the parachuters across, and
// the parachuter himself: a soldier in olive under an orange and white canopy, rifle in hand.
// Owns their shared meshes; the plane gets its flight settings and a fuselage that burns where it is
// struck, the parachuter one part (soldier and canopy), a rifle on the part of him that turns to the
// ship, his icon and his wreck. Built when a copy is made; the parachuter is registered in the enemy
// table. How the plane flies and he falls is ParachutePlane's and Parachuter's; numbers are SeaEnemyTuning's.
#pragma once

#include "platform/core/Template.h"

namespace content {

eng::Template transportPlaneTemplate();
eng::Template parachuterTemplate();

}  // namespace content
