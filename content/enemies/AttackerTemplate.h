// content/enemies/AttackerTemplate: the fighter templates: a red one that dives and flies on, and a
// blue one that curves back to where it came in (turnBack).
// Owns the fighter's shared meshes; each copy gets its airframe part, two guns, a bomb, a propeller,
// its icon and its wreck. Built when a copy is made; registered in the enemy table.
// How the fighter flies and fires is Attacker's; its numbers are EnemyTuning's.
#pragma once

#include "platform/core/Template.h"

namespace content {

eng::Template attackerTemplate();
eng::Template turnBackAttackerTemplate();

}  // namespace content
