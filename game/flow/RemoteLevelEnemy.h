// game/flow/RemoteLevelEnemy: one enemy entry of the level list's JSON: a name and how many.
// Owns its two values; the name is looked up in LoadManager's name table (exact, case-sensitive).
// Read from the remote setting "level" or written from the built-in list when the catalogue is built.
// Checking the count is the catalogue's.
#pragma once

#include <cstdint>
#include <string>

struct RemoteLevelEnemy {
    std::string type;
    std::int32_t amount = 0;

    template <class V>
    void fields(V& v) {
        v("type", type);
        v("amount", amount);
    }
};
