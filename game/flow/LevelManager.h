// game/flow/LevelManager: marks the root of a hand-placed enemy layout.
// Owns nothing: the enemies placed under it register themselves with the level when they start.
// Created with its layout when an "eliminate all targets" level is set up.
// Counting those enemies is the mission's; placing them is the layout template's.
#pragma once

#include "platform/core/Component.h"

class LevelManager : public eng::Component {};
