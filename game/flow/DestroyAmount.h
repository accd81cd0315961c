// game/flow/DestroyAmount: one entry of a level's enemy list or of the kill tally: an enemy and a count.
// Owns the count; the enemy is a reference (see EnemyRef).
// Made by the catalogue from the level list and by the level set-up when it seeds the tally.
// Whether two entries are of the same kind (same enemy class) is for the battle code to judge.
#pragma once

#include <cstdint>

#include "game/flow/EnemyRef.h"

struct DestroyAmount {
    EnemyRef targetPlane;
    std::int32_t amount = 0;

    template <class V>
    void fields(V& v) {
        v("targetPlane", targetPlane);
        v("amount", amount);
    }
};
