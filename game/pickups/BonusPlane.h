// game/pickups/BonusPlane: the supply plane the bonus level sends with each drop.
// Owns nothing the game reads: its flight across the sky and its leaving are its template's own.
// Made by BonusAirdrop at the start of each drop line; never moved or removed by the game.
// The box it seems to drop is made by BonusAirdrop itself, somewhere along the line.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class BonusPlane : public eng::Component {
public:
    eng::Ref<eng::GameObject> dropPoint;  // the hatch under the fuselage
};
