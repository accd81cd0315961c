/*
 * Resolves an entry to an enemy and compares exact runtime classes, so a subclass is a kind of its
 * own and an empty entry matches nothing.
 */
#include "game/enemies/EnemyKind.h"

#include <typeinfo>

#include "game/enemies/EnemyPlane.h"

const EnemyPlane* EnemyKind::of(const EnemyRef& entry) {
    if (entry.plane) return entry.plane.get();
    return entry.source ? entry.source.prototypeComponent<EnemyPlane>() : nullptr;
}

bool EnemyKind::same(const EnemyPlane& a, const EnemyPlane& b) { return typeid(a) == typeid(b); }

bool EnemyKind::same(const EnemyRef& entry, const EnemyPlane& plane) {
    const EnemyPlane* kind = of(entry);
    return kind && same(*kind, plane);
}
