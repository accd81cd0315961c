// content/enemies/KamikazeTemplate: the kamikaze: a small orange rocket plane with swept wings, a
// striped warhead for a nose and a flame at its tail.
// Owns its shared meshes; each copy gets one airframe part (which crashes into the ship), its icon
// and its wreck. Built when a copy is made; registered in the enemy table.
// How it dives is Kamikaze's; its numbers are EnemyTuning's.
#pragma once

#include "platform/core/Template.h"

namespace content {

eng::Template kamikazeTemplate();

}  // namespace content
