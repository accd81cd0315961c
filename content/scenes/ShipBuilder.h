// content/scenes/ShipBuilder: the player's ship: hull, deck gun turret, hand wheels, helm, crosshair,
// the nine gun slots, the camera rig, the wreck and the in-level sea, wired into GameManager.
// Owns nothing after the build: the objects belong to the scene being built.
// Called once per build of the game scene; the turret's behaviour is the battle's.
#pragma once

#include <vector>

#include "content/scenes/Looks.h"
#include "content/ui/shop/GunPortrait.h"
#include "game/flow/GameManager.h"

namespace content {

// The meshes of the gun model in `slot`, placed as its model wears them: what the shop's portrait
// shows. Pure data, the same all run: any thread may ask.
std::vector<ui::ModelPiece> gunPieces(int slot);

// The ship root carries the GameManager; returns it with every ship reference set.
GameManager* buildShip(const Looks& looks);

}  // namespace content
