/*
 * Compares references by template when either side has one, otherwise by plane; writes out just
 * the template's name, and reading leaves an empty reference.
 */
#include "game/flow/EnemyRef.h"

bool EnemyRef::operator==(const EnemyRef& other) const {
    if (source || other.source) return source == other.source;
    return plane.getUnchecked() == other.plane.getUnchecked();
}

eng::JsonValue eng::JsonCodec<EnemyRef>::write(const EnemyRef& value) {
    if (!value.source) return nullptr;
    return value.source.name();
}

eng::JsonResult eng::JsonCodec<EnemyRef>::read(const JsonValue&, EnemyRef& value) {
    value = EnemyRef();
    return {};
}
