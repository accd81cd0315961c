// content/enemies/HelicopterTemplate: the gunship: a round yellow cabin with a glass nose, stub wings
// with gun pods, a long navy tail boom, skids, a main rotor and a tail rotor.
// Owns its shared meshes; each copy gets two parts (cabin and tail), two guns, both rotors, its icon
// and its wreck. Built when a copy is made; registered in the enemy table.
// How it hovers and fires is Helicopter's; its numbers are EnemyTuning's.
#pragma once

#include "platform/core/Template.h"

namespace content {

eng::Template helicopterTemplate();

}  // namespace content
