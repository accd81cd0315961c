/*
 * Keeps named tables of flags and 32-bit integers in a single file, each table stored as JSON text
 * under its key. Nothing is cached: every Load reads the file again, and Save loads all tables,
 * changes one and writes the whole set back. encode and decode translate between a table and its
 * text.
 */
#include "services/Database.h"

#include <cstdint>
#include <utility>

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Json.h"
#include "platform/storage/ObjectSerializer.h"

namespace Nuvoro {
namespace {

std::string encode(const Database::Table& table) {
    eng::JsonValue object = eng::JsonValue::object();
    for (const auto& [key, value] : table) {
        // The visitor assigns the value in its held type, so a flag is written as a JSON boolean
        // and decode can tell it from a number.
        std::visit([&object, &key = key](const auto& v) { object[key] = v; }, value);
    }
    return eng::Json::dump(object);
}

// A value the file cannot hold as a boolean or a 32-bit integer is left out, with an error line.
Database::Table decode(const std::string& key, const std::string& text) {
    Database::Table table;
    eng::JsonValue object;
    eng::JsonResult parsed = eng::Json::parse(text, object);
    if (!parsed || !object.is_object()) {
        eng::Log::error("database: table \"" + key + "\" is not a JSON object; read as empty");
        return table;
    }
    for (const auto& [name, value] : object.items()) {
        std::int32_t number = 0;
        if (value.is_boolean()) {
            table[name] = value.get<bool>();
        } else if (eng::JsonCodec<std::int32_t>::read(value, number)) {
            table[name] = number;
        } else {
            eng::Log::error("database: \"" + key + "." + name + "\" is neither a flag nor a 32-bit integer; left out");
        }
    }
    return table;
}

}  // namespace

std::filesystem::path Database::file() const { return eng::DataFolder::current().path(dbName); }

Database::Tables Database::Load() const {
    Tables tables;
    for (const auto& [key, text] : eng::ObjectSerializer(file()).load()) tables[key] = decode(key, text);
    return tables;
}

Database::Table Database::Load(std::string_view key) const {
    Tables tables = Load();
    auto found = tables.find(key);
    // An unknown key gives an empty table, which the caller cannot tell from a stored empty one.
    return found == tables.end() ? Table{} : std::move(found->second);
}

void Database::Save(std::string_view key, const Table& data) const {
    Tables tables = Load();
    // Replaces the whole table instead of merging: saving {a: 5} over {a: 1, b: 2} drops b.
    tables.insert_or_assign(std::string(key), data);
    eng::ObjectSerializer::Table stored;
    for (const auto& [name, table] : tables) stored[name] = encode(table);
    eng::ObjectSerializer(file()).save(stored);
}

void Database::Reset() const { eng::ObjectSerializer(file()).save({}); }

}  // namespace Nuvoro
