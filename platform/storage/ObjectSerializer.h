// platform/storage/ObjectSerializer: one table of named texts in a small checked binary file ("nuvoro").
// Owns the file format: magic "DGOS", version, payload length, the table, and a CRC-32 of all before it.
// Called by the local database when it loads or saves; every save replaces the whole file atomically.
// Does not know what the texts mean: the database keeps each named record as JSON text written by Json.
//
// Layout, integers little-endian:
//   "DGOS"  u32 version  u32 payloadLength  payload  u32 crc32(everything before it)
//   payload: u32 count, then per entry (keys sorted): u32 keyLength, key, u32 valueLength, value
//
// A damaged file (short, bad magic, other version, bad length, bad checksum, bad table) reads as an
// empty table after one error line; it is moved aside to "<file>.bad-<unix time>", so the next save
// writes a whole new file and the old bytes are still there to look at.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/AtomicFile.h"

namespace eng {

class ObjectSerializer {
public:
    using Table = std::map<std::string, std::string>;

    static constexpr std::uint32_t version = 1;

    explicit ObjectSerializer(std::filesystem::path file) : file_(std::move(file)) {}

    // Empty, silently, when there is no file yet.
    Table load() const;
    // False, after one error line, when the file could not be replaced; the old one stays whole.
    bool save(const Table& table) const;

    const std::filesystem::path& file() const { return file_; }

    // Tests cut a save between the temporary file and the rename with this.
    void setCommitHook(AtomicFile::Hook hook) { commitHook_ = std::move(hook); }

    static std::string encode(const Table& table);
    // CRC-32 as zip and PNG compute it.
    static std::uint32_t checksum(std::string_view bytes);
    // The table, or nothing with `why` saying what is wrong with the bytes.
    static std::optional<Table> decode(std::string_view bytes, std::string& why);

private:
    std::filesystem::path file_;
    AtomicFile::Hook commitHook_;
};

}  // namespace eng
