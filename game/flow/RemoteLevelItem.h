// game/flow/RemoteLevelItem: one level of the level list's JSON: its enemies, in order.
// Owns the entries; `enemies` stays absent when the document leaves it out, so the catalogue can tell.
// Read from the remote setting "level" and kept as the built-in list (LoadManager.defaultLevel).
// Turning it into a Level is the catalogue's.
#pragma once

#include <optional>
#include <vector>

#include "game/flow/RemoteLevelEnemy.h"
#include "platform/storage/JsonCodec.h"

using RemoteLevelEnemyList = std::optional<std::vector<RemoteLevelEnemy>>;

template <>
struct eng::JsonCodec<RemoteLevelEnemyList> {
    static JsonValue write(const RemoteLevelEnemyList& value) {
        return JsonCodec<std::vector<RemoteLevelEnemy>>::write(value ? *value : std::vector<RemoteLevelEnemy>{});
    }
    static JsonResult read(const JsonValue& in, RemoteLevelEnemyList& value) {
        std::vector<RemoteLevelEnemy> list;
        JsonResult result = JsonCodec<std::vector<RemoteLevelEnemy>>::read(in, list);
        if (result) value = std::move(list);
        return result;
    }
};

struct RemoteLevelItem {
    RemoteLevelEnemyList enemies;

    template <class V>
    void fields(V& v) {
        v("enemies", enemies);
    }
};
