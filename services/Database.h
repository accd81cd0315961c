// services/Database: the developer's small key-value file "nuvoro" in the data folder.
// Owns the file: one table from keys to inner tables of flags and 32-bit integers, written whole
// through the object serializer (each inner table as JSON text) on every save, read on each load.
// Created by NVRManager; what the tables mean is their owners' (the notifications' "NOTIFICATION").
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Nuvoro {

class Database {
public:
    using Value = std::variant<bool, std::int32_t>;
    using Table = std::map<std::string, Value, std::less<>>;
    using Tables = std::map<std::string, Table, std::less<>>;

    std::string dbName = "nuvoro";

    // The whole stored table; empty when there is no file, or (after an error line) a damaged one,
    // which is moved aside so the next save writes a whole new file.
    Tables Load() const;
    // The inner table under the key; empty when it is absent. Nothing is written.
    Table Load(std::string_view key) const;
    // Reads the stored table, puts the data under the key, and writes everything back.
    void Save(std::string_view key, const Table& data) const;
    // An empty table, written over whatever was there.
    void Reset() const;

    // The data folder's path followed by "/" and dbName.
    std::filesystem::path file() const;
};

}  // namespace Nuvoro
