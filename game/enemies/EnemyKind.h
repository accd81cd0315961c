// game/enemies/EnemyKind: the kind of an enemy is its class; this is how the battle tells kinds apart.
// Owns nothing: reads a live enemy, or the prototype of a template (built once, on first use).
// Called by an enemy's kill to find its tally entry, and by the missions that count kinds.
// Two templates of one class are one kind: their tally entry is shared.
#pragma once

#include "game/flow/EnemyRef.h"

class EnemyPlane;

class EnemyKind {
public:
    // The enemy an entry stands for: the live one, else its template's prototype; none when empty.
    static const EnemyPlane* of(const EnemyRef& entry);
    static bool same(const EnemyPlane& a, const EnemyPlane& b);
    static bool same(const EnemyRef& entry, const EnemyPlane& plane);
};
