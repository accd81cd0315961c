// content/enemies/BarrelTemplates: the scenery that reacts to fire: the explosive barrel with its
// wreck, the fire a bullet leaves on a burnable object, and the call that makes an object burnable.
// Owns the shared meshes and the two templates; barrels and burnables are put on the towers' ground
// and the boats' decks by those templates, where shooting them helps. Built when a copy is made.
// When a barrel goes off and what it reaches is ExplosiveBarrel's; the fires are Firerable's.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Template.h"

class ExplosiveBarrel;
class Firerable;

namespace content {

// The fire effect: flames and a little smoke, burning for as long as what carries it.
eng::Template fireTemplate();
// A red barrel, standing on its base at `position` in `parent`'s space: a shootable part of `health`
// on the enemy layer (so the crosshair finds it) and its hidden wreck.
ExplosiveBarrel* explosiveBarrel(const char* name, eng::GameObject* parent, const glm::vec3& position, float health);
// The barrel on its own, as a layout or a test places it.
eng::Template explosiveBarrelTemplate();
// Bullets that strike the object leave fires on it.
Firerable* burnable(eng::GameObject& object);

}  // namespace content
