// content/enemies/KindRows: how each kind flies, sails and fights, one row per kind: the distances of
// its run, the pace of its fire, what its bombs, barrels and crashes do.
// Owns the numbers only; the templates hand each component its row with takeKindRow when a copy is made.
// What the numbers mean is the game's, in each row type's own header.
#pragma once

#include "game/enemies/AirShip.h"
#include "game/enemies/Attacker.h"
#include "game/enemies/Bomb.h"
#include "game/enemies/Bomber.h"
#include "game/enemies/EnemyBoat.h"
#include "game/enemies/EnemyTower.h"
#include "game/enemies/ExplosiveBarrel.h"
#include "game/enemies/Helicopter.h"
#include "game/enemies/Kamikaze.h"
#include "game/enemies/ParachutePlane.h"
#include "game/enemies/Parachuter.h"

namespace content {

// Every flying kind climbs away the same way when the level is lost: 50 ahead and 25 up.
inline constexpr EscapeClimb kEscape{.ahead = 50.0f, .climb = 25.0f, .lookAhead = 0.1f, .pathResolution = 10};

// The ship's jolt when a bomb or a crash strikes it: half a second, a crash twice a bomb's.
inline constexpr ShipShake kBombShake{.degrees = 10.0f, .seconds = 0.5f, .vibrato = 100, .randomness = 90.0f};
inline constexpr ShipShake kCrashShake{.degrees = 20.0f, .seconds = 0.5f, .vibrato = 100, .randomness = 90.0f};

// The fighter's guns open up between 100 and 40 from the ship; its dive levels out 60 before it.
inline constexpr AttackerTuning kFighterRow{
    .fireFar = 100.0f,
    .fireNear = 40.0f,
    .diveShort = 60.0f,
    .runHeight = 25.0f,
    .runBeyond = 100.0f,
    .turnAhead = 50.0f,
    .turnWide = 200.0f,
    .releaseRange = 5.0f,
    .escapeSpeed = 22.0f,
    .escape = kEscape,
};

inline constexpr BomberTuning kBomberRow{.runBeyond = 100.0f, .releaseRange = 10.0f, .releaseGap = 0.1f, .escape = kEscape};

// One that gets through costs the ship dearly.
inline constexpr KamikazeTuning kKamikazeRow{.diveShort = 60.0f, .diveBelow = 5.0f, .shake = kCrashShake, .crashDamage = 50.0f};

inline constexpr HelicopterTuning kHelicopterRow{
    .aimBelow = 5.0f,
    .hoverShort = 60.0f,
    .hoverHeight = 10.0f,
    .driftRadius = 10.0f,
    .driftSlowdown = 5.0f,
    .firingWindow = 3.0f,
};

inline constexpr AirShipTuning kAirShipRow{
    .swingRate = 3.0f,
    .onTargetDegrees = 20.0f,
    .phaseSeconds = 5.0f,
    .ceaseSeconds = 2.0f,
    .openingSeconds = 2.0f,
    .pauseSeconds = 2.0f,
    .restSeconds = 1.0f,
};

inline constexpr EnemyBoatTuning kBoatRow{
    .snapDistance = 100.0f,
    .firingDistance = 50.0f,
    .pathResolution = 10,
    .lookAhead = 1.0f,
    .turnShare = 0.2f,
    .aimBelow = 3.0f,
};

// The tower stands on the arc from 105 to 250 degrees round the ship.
inline constexpr EnemyTowerTuning kTowerRow{
    .arcFrom = 105,
    .arcTo = 250,
    .spotHeight = 10.0f,
    .spotRadius = 5.0f,
    .sinkDepth = 10.0f,
    .sinkSeconds = 2.0f,
    .shrinkSeconds = 1.0f,
    .shakeDegrees = 10.0f,
    .shakeVibrato = 100,
    .shakeRandomness = 90.0f,
};

// Out of the plane he drops a unit a frame, slowing within a second to his own speed.
inline constexpr ParachuterTuning kParachuterRow{
    .openingDropSpeed = 1.0f,
    .openingSeconds = 1.0f,
    .restSeconds = 2.0f,
    .burstSeconds = 1.0f,
    .aimBelow = 3.0f,
};

// The parachuters jump from -10 to 9 whole units about the plane's height.
inline constexpr ParachutePlaneTuning kTransportRow{.halfFlight = 100.0f, .shrinkSeconds = 2.0f, .jumpSpreadFrom = -10, .jumpSpreadTo = 10};

inline constexpr ExplosiveBarrelTuning kBarrelRow{
    .fieldHeight = 5.0f,
    .fieldRadius = 20.0f,
    .fuseSeconds = 0.3f,
    .push = 100.0f,
    .pushRadius = 10.0f,
    .damage = 300.0f,
};

inline constexpr BombTuning kBombRow{.releaseSpeed = 5.0f, .shake = kBombShake};

// Each kind takes its own row; a test that builds a bare kind takes the same one.
inline void takeKindRow(Attacker& kind) { kind.tuning = kFighterRow; }
inline void takeKindRow(Bomber& kind) { kind.tuning = kBomberRow; }
inline void takeKindRow(Kamikaze& kind) { kind.tuning = kKamikazeRow; }
inline void takeKindRow(Helicopter& kind) { kind.tuning = kHelicopterRow; }
inline void takeKindRow(AirShip& kind) { kind.tuning = kAirShipRow; }
inline void takeKindRow(EnemyBoat& kind) { kind.tuning = kBoatRow; }
inline void takeKindRow(EnemyTower& kind) { kind.tuning = kTowerRow; }
inline void takeKindRow(Parachuter& kind) { kind.tuning = kParachuterRow; }
inline void takeKindRow(ParachutePlane& kind) { kind.tuning = kTransportRow; }
inline void takeKindRow(ExplosiveBarrel& kind) { kind.tuning = kBarrelRow; }
inline void takeKindRow(Bomb& kind) { kind.tuning = kBombRow; }

}  // namespace content
