// game/progress/Database: the developer's small key-value file "nuvoro" in the data folder.
// Owns the file: one table from keys to inner tables of booleans and 32-bit integers, written whole
// through the storage layer's object serializer (each inner table as a JSON text) on every save.
// Created by NVRManager and living as long as it; read and written on the main thread when asked.
// What the tables mean is their owners' (the notification adaptor's "NOTIFICATION").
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
