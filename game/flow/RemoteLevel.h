// game/flow/RemoteLevel: the level list's JSON document: {"level": [{"enemies": [...]}, ...]}.
// Owns the items; `level` stays absent when the document leaves it out, so the catalogue can tell.
// Read from the remote setting "level"; written from the built-in list as that setting's default.
// Checking and building the catalogue from it is LevelCatalogue's.
#pragma once

#include <optional>
#include <vector>

#include "game/flow/RemoteLevelItem.h"
#include "platform/storage/JsonCodec.h"

using RemoteLevelItemList = std::optional<std::vector<RemoteLevelItem>>;

template <>
struct eng::JsonCodec<RemoteLevelItemList> {
    static JsonValue write(const RemoteLevelItemList& value) {
        return JsonCodec<std::vector<RemoteLevelItem>>::write(value ? *value : std::vector<RemoteLevelItem>{});
    }
    static JsonResult read(const JsonValue& in, RemoteLevelItemList& value) {
        std::vector<RemoteLevelItem> list;
        JsonResult result = JsonCodec<std::vector<RemoteLevelItem>>::read(in, list);
        if (result) value = std::move(list);
        return result;
    }
};

struct RemoteLevel {
    RemoteLevelItemList level;

    template <class V>
    void fields(V& v) {
        v("level", level);
    }
};
