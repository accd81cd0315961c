// content/enemies/BomberTemplate: the heavy bomber: a long green body with a glass nose, broad wings
// carrying two engines each, a twin tail, and a stick of bombs under its belly.
// Owns the bomber's shared meshes; each copy gets three parts (body and both wings), its bombs, four
// propellers, its icon and its wreck. Built when a copy is made; registered in the enemy table.
// How the bomber flies is Bomber's; its numbers are EnemyTuning's.
#pragma once

#include "platform/core/Template.h"

namespace content {

eng::Template bomberTemplate();

}  // namespace content
