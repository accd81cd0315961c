// content/battle/GunRig: what turns a gun model into a weapon: its Gun with one barrel per "Barrel"
// child (its "Muzzle" where the rounds leave), the muzzle flash and the ammunition belts beside it.
// Owns nothing after the build: the components belong to the objects they are put on.
// Called by the ship builder once per gun model, and by the game scene's builder once for the turret.
// The models' shapes are the ship builder's; how the gun fires is the Gun's.
#pragma once

namespace eng {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace eng
class BulletAnimation;
class Gun;

namespace content::battle {

// Adds the Gun to a model whose barrels are children named "Barrel..." each with a "Muzzle".
Gun* armGun(eng::GameObject& model);
// The flash the gun moves to the barrel that fired (GameManager's gunMuzzle).
eng::ParticleSystem* addMuzzleFlash(eng::Transform& parent);
// The scene's single set of belts, beside the gun under `parent`.
BulletAnimation* addAmmunitionBelts(eng::Transform& parent);

}  // namespace content::battle
