// game/flow/RemoteLevelItem: one level of the level list's JSON: its enemies, in order.
// Owns the entries; `enemies` stays absent when the document leaves it out, so the catalogue can tell.
// Read from the remote setting "level" and kept as the built-in list (LoadManager.defaultLevel).
// An entry that cannot be read is left out and kept in `skipped` for the catalogue to report; turning
// the item into a Level is the catalogue's.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "game/flow/RemoteLevelEnemy.h"
#include "platform/storage/JsonCodec.h"

using RemoteLevelEnemyList = std::optional<std::vector<RemoteLevelEnemy>>;

// An entry of the text that could not be read: its position among the entries, and why.
struct SkippedLevelEnemy {
    std::size_t index = 0;
    eng::JsonResult why;
};

struct RemoteLevelItem {
    RemoteLevelEnemyList enemies;
    std::vector<SkippedLevelEnemy> skipped;  // never written
};

// {"enemies": [...]}. One bad entry costs that entry, not the whole list.
template <>
struct eng::JsonCodec<RemoteLevelItem> {
    static JsonValue write(const RemoteLevelItem& value) {
        JsonValue out = JsonValue::object();
        out["enemies"] = JsonCodec<std::vector<RemoteLevelEnemy>>::write(value.enemies ? *value.enemies
                                                                                     : std::vector<RemoteLevelEnemy>{});
        return out;
    }
    static JsonResult read(const JsonValue& in, RemoteLevelItem& value) {
        if (!in.is_object()) return detail::jsonWrongType("an object", in);
        value = RemoteLevelItem{};
        auto found = in.find("enemies");
        if (found == in.end()) return {};
        if (!found->is_array()) return detail::jsonWrongType("an array", *found).insideField("enemies");
        std::vector<RemoteLevelEnemy> enemies;
        for (std::size_t i = 0; i < found->size(); ++i) {
            RemoteLevelEnemy enemy;
            const std::size_t mended = detail::JsonMending::count();
            if (JsonResult result = JsonCodec<RemoteLevelEnemy>::read((*found)[i], enemy); !result) {
                detail::JsonMending::forget(mended);
                value.skipped.push_back({i, std::move(result)});
                continue;
            }
            detail::JsonMending::insideElement(mended, i);
            detail::JsonMending::insideField(mended, "enemies");
            enemies.push_back(std::move(enemy));
        }
        value.enemies = std::move(enemies);
        return {};
    }
};
