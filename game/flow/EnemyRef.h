// game/flow/EnemyRef: how the level lists and the kill tally point at an enemy.
// Owns nothing: a template (the level lists' entries; copies are made from it) or one live enemy
// (the tally's first kill of a kind that no entry lists), never both.
// Compared by identity: the same template, or the same enemy. Kinds are compared by the battle code.
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/storage/JsonCodec.h"

class EnemyPlane;

class EnemyRef {
public:
    EnemyRef() = default;
    explicit EnemyRef(eng::Template source) : source(std::move(source)) {}
    explicit EnemyRef(eng::Ref<EnemyPlane> plane) : plane(std::move(plane)) {}

    eng::Template source;
    eng::Ref<EnemyPlane> plane;

    explicit operator bool() const { return static_cast<bool>(source) || static_cast<bool>(plane); }
    bool operator==(const EnemyRef& other) const;
    // The template's name; empty for a live enemy (its object's name is the battle code's to read).
    const std::string& name() const { return source.name(); }
};

// Stored levels carry the template's name; it is never read back.
template <>
struct eng::JsonCodec<EnemyRef> {
    static JsonValue write(const EnemyRef& value);
    static JsonResult read(const JsonValue& in, EnemyRef& value);
};
