/*
 * Turns a table of texts into one checksummed byte string and back, and keeps that string in a
 * file. save() encodes the table and hands the bytes to AtomicFile; load() reads them and lets
 * decode() judge them. decode() checks size, magic, version, length and checksum in that order,
 * and only then walks the entries with PayloadReader. A file that is present but fails is reported
 * and read as empty, so callers of load() get no error value.
 */
#include "platform/storage/ObjectSerializer.h"

#include <array>

#include "platform/core/Log.h"

namespace eng {
namespace {

constexpr std::string_view kMagic = "DGOS";
constexpr std::size_t kHeaderSize = 12;  // magic, version, payload length
constexpr std::size_t kChecksumSize = 4;

// Reflected polynomial 0xEDB88320, one table entry per byte value, built at compile time.
constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = makeCrcTable();

void putU32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFFu));
}

std::uint32_t getU32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    // Bytes are taken from the highest down, so the first one ends in the low bits. The cast to
    // unsigned char keeps a byte of 0x80 or more from being sign-extended over the others.
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// Walks the payload, refusing to step past its end.
class PayloadReader {
public:
    explicit PayloadReader(std::string_view payload) : payload_(payload) {}

    bool u32(std::uint32_t& value) {
        // at_ never exceeds the payload size, so this subtraction cannot wrap. text() compares the
        // same way, which avoids adding a length read from the file to at_.
        if (payload_.size() - at_ < 4) return false;
        value = getU32(payload_, at_);
        at_ += 4;
        return true;
    }
    bool text(std::string& value) {
        std::uint32_t length = 0;
        if (!u32(length) || payload_.size() - at_ < length) return false;
        value.assign(payload_.substr(at_, length));
        at_ += length;
        return true;
    }
    bool atEnd() const { return at_ == payload_.size(); }

private:
    std::string_view payload_;
    std::size_t at_ = 0;
};

}  // namespace

std::uint32_t ObjectSerializer::checksum(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (char byte : bytes) c = kCrcTable[(c ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// An empty table gives 20 bytes: 12 of header, a 4-byte count of zero and 4 of checksum. One entry
// "a" = "bc" adds 4 + 1 + 4 + 2, making 31.
std::string ObjectSerializer::encode(const Table& table) {
    std::string payload;
    putU32(payload, static_cast<std::uint32_t>(table.size()));
    for (const auto& [key, value] : table) {
        putU32(payload, static_cast<std::uint32_t>(key.size()));
        payload += key;
        putU32(payload, static_cast<std::uint32_t>(value.size()));
        payload += value;
    }
    std::string bytes(kMagic);
    putU32(bytes, version);
    putU32(bytes, static_cast<std::uint32_t>(payload.size()));
    bytes += payload;
    // Must come last: the checksum is computed over header and payload before its own four bytes
    // are appended.
    putU32(bytes, checksum(bytes));
    return bytes;
}

std::optional<ObjectSerializer::Table> ObjectSerializer::decode(std::string_view bytes, std::string& why) {
    if (bytes.size() < kHeaderSize + kChecksumSize) {
        why = "too short: " + std::to_string(bytes.size()) + " bytes";
        return std::nullopt;
    }
    if (bytes.substr(0, kMagic.size()) != kMagic) {
        why = "bad magic, not a table file";
        return std::nullopt;
    }
    if (std::uint32_t found = getU32(bytes, 4); found != version) {
        why = "version " + std::to_string(found) + ", expected " + std::to_string(version);
        return std::nullopt;
    }
    // Held in 64 bits so that a length near the top of the 32-bit range cannot wrap the sum below
    // into a match.
    std::uint64_t payloadLength = getU32(bytes, 8);
    if (kHeaderSize + payloadLength + kChecksumSize != bytes.size()) {
        why = "payload of " + std::to_string(payloadLength) + " bytes in a file of " + std::to_string(bytes.size());
        return std::nullopt;
    }
    std::size_t checksumAt = bytes.size() - kChecksumSize;
    if (checksum(bytes.substr(0, checksumAt)) != getU32(bytes, checksumAt)) {
        why = "bad checksum";
        return std::nullopt;
    }
    PayloadReader reader(bytes.substr(kHeaderSize, payloadLength));
    std::uint32_t count = 0;
    Table table;
    bool whole = reader.u32(count);
    for (std::uint32_t i = 0; whole && i < count; ++i) {
        std::string key;
        std::string value;
        // A repeated key makes emplace report false, which counts as damage just like a text
        // running past the end. The first failure stops the loop, whatever count the payload
        // claims.
        whole = reader.text(key) && reader.text(value) && table.emplace(std::move(key), std::move(value)).second;
    }
    if (!whole || !reader.atEnd()) {
        why = "malformed table";
        return std::nullopt;
    }
    return table;
}

ObjectSerializer::Table ObjectSerializer::load() const {
    AtomicFile::Contents contents = AtomicFile::read(file_);
    if (contents.status == AtomicFile::Contents::Status::Missing) return {};
    std::string why;
    if (contents.status == AtomicFile::Contents::Status::Unreadable) {
        // For an unreadable file the bytes field carries the reason, not file content.
        why = contents.bytes;
    } else if (std::optional<Table> table = decode(contents.bytes, why)) {
        return *std::move(table);
    }
    std::filesystem::path aside = AtomicFile::moveAside(file_);
    Log::error("storage: " + file_.filename().string() + " damaged (" + why + "), " +
               (aside.empty() ? std::string("left in place") : "moved to " + aside.string()) +
               "; reading it as empty");
    return {};
}

bool ObjectSerializer::save(const Table& table) const {
    return AtomicFile::write(file_, encode(table), commitHook_);
}

}  // namespace eng
