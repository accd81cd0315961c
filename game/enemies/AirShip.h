// game/enemies/AirShip: the boss: a great gasbag flown by its own animation, whose turrets swing onto
// the ship and fire in phases, and which sheds every part the player shoots off, with its gun.
// Owns its turret guns (the inherited guns stay unused) and the phase flag the two routines share.
// Before its first frame it records the turrets' rest angles; every frame it sheds at most one part;
// the aiming and firing routines start from Init and wait for the game. Its bar is the UI manager's.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "game/enemies/EnemyPlane.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The pace of the airship's firing phases, in seconds unless said; one row from content.
struct AirShipTuning {
    float swingRate = 0.0f;        // share of the remaining turn a turret makes per second
    float onTargetDegrees = 0.0f;  // a turret this close to the ship counts as on target
    float phaseSeconds = 0.0f;     // firing time once a turret is on target
    float ceaseSeconds = 0.0f;     // guns silent before the phase closes
    float openingSeconds = 0.0f;   // after the game starts, before the first phase
    float pauseSeconds = 0.0f;     // each half of the pause between phases
    float restSeconds = 0.0f;      // turrets swing back to rest in the pause
};

class AirShip : public EnemyPlane {
public:
    AirShipTuning tuning;
    // A turret: the gun point swings toward the ship during a phase and fires while it may.
    struct AirshipGun : EnemyPlane::Guns {
        glm::vec3 defaultRot{0.0f};   // the gun point's rest local angles, recorded before the first frame
        bool canShot = false;
    };

    std::vector<AirshipGun> airshipGuns;
    bool fire = false;                       // a firing phase is on
    eng::Ref<eng::GameObject> destoryEffect;
    bool canshoot = false;

protected:
    void SideStart() override;
    void SideUpdate() override;
    eng::Routine planeBehaviour() override;
    eng::Routine enemyAttack() override;

private:
    void shed(HitPart& part);
    // One aiming frame: every turret turns a little toward the ship. True when one is on target.
    bool swingTurrets(float deltaSeconds);
    void holdFire();
    void restTurrets();
    void fireTurrets();
};
