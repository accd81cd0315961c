/*
 * Saves string tables through an ObjectSerializer in a temporary folder and checks what comes
 * back, both for intact files and for files damaged on purpose. Small helpers build raw file bytes
 * by hand, so damage can be aimed at one stage of reading: size, magic, version, checksum or the
 * table inside. Each damaged file must read as empty, leave one log line with the reason, be moved
 * aside unchanged and not hinder the next save.
 */
#include "platform/storage/ObjectSerializer.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Log.h"
#include "tests/platform/storage/TempFolder.h"

namespace eng {
namespace {

using test::TempFolder;
using Table = ObjectSerializer::Table;

// The explicit length 12 keeps the zero byte inside the second value (6 + 1 + 5 characters); built
// from the bare literal, the string would stop at "binary". An empty key and an empty value must
// survive a round trip too.
const Table kNotification = {
    {"NOTIFICATION", R"({"isRequested":true,"isGranted":false,"msgIndex":2})"},
    {"", std::string("binary\0value", 12)},
    {"EMPTY", ""},
};

// Lowest byte first, whatever the machine's own byte order: 1000 is 0x3E8 and gives E8 03 00 00.
std::string u32(std::uint32_t value) {
    std::string out;
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFFu));
    return out;
}

// A file around any payload, with a correct header and checksum, to reach the table checks.
std::string sealed(const std::string& payload) {
    // The checksum is taken over the header as well as the payload, so the header must be complete
    // before it is computed.
    std::string bytes = "DGOS" + u32(ObjectSerializer::version) + u32(static_cast<std::uint32_t>(payload.size())) + payload;
    return bytes + u32(ObjectSerializer::checksum(bytes));
}

class ObjectSerializerTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return folder / "nuvoro"; }

    // Must be declared before the serializer: members are built in declaration order, and the
    // serializer's path comes from this folder.
    TempFolder folder;
    ObjectSerializer serializer{folder / "nuvoro"};
};

TEST_F(ObjectSerializerTest, ATableReadsBackAsItWasSaved) {
    ASSERT_TRUE(serializer.save(kNotification));
    EXPECT_EQ(serializer.load(), kNotification);

    ASSERT_TRUE(serializer.save({}));
    EXPECT_TRUE(serializer.load().empty());
}

TEST_F(ObjectSerializerTest, NoFileYetReadsAsEmptyWithoutComplaint) {
    LogCapture capture;
    EXPECT_TRUE(serializer.load().empty());
    EXPECT_TRUE(capture.lines().empty());
}

// Players keep their files across versions of the game: this layout must not drift by accident.
TEST_F(ObjectSerializerTest, TheFileLayoutStaysAsDocumented) {
    // The 30 bytes are magic 4, version 4, payload size 4, payload 14 (0x0e) and checksum 4. The
    // payload is the entry count, then a length and the bytes for "k" and again for "v": 4 + 4 + 1
    // + 4 + 1. The length is passed because the text holds zero bytes.
    const std::string expected("DGOS\x01\x00\x00\x00\x0e\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00k\x01\x00\x00\x00v"
                               "\x82\x81\xb6\x19",
                               30);
    EXPECT_EQ(ObjectSerializer::encode({{"k", "v"}}), expected);
    // This is the standard check value of CRC-32 for these nine digits.
    EXPECT_EQ(ObjectSerializer::checksum("123456789"), 0xCBF43926u);
}

TEST_F(ObjectSerializerTest, ACutSaveKeepsTheOldTableWhole) {
    ASSERT_TRUE(serializer.save(kNotification));
    ObjectSerializer cut(file());
    // A commit hook returning false stops the save before it takes effect, as if the program had
    // been cut off there.
    cut.setCommitHook([] { return false; });
    EXPECT_FALSE(cut.save({{"NOTIFICATION", "half"}}));
    EXPECT_EQ(serializer.load(), kNotification);
}

struct DamagedCase {
    const char* name;
    std::function<std::string(std::string)> damage;
    const char* why;
};

// Changes exactly one bit, so the file keeps its size and only the content checks can notice.
std::string flip(std::string bytes, std::size_t at) {
    bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
    return bytes;
}

// The expected reasons also fix the order of the checks. A changed magic or version spoils the
// checksum too, yet the log must name the magic or the version. The sealed cases carry a correct
// checksum, so only the table parser can reject them.
const DamagedCase kDamagedCases[] = {
    {"empty file", [](std::string) { return std::string(); }, "too short"},
    {"cut to the header", [](std::string b) { return b.substr(0, 10); }, "too short"},
    {"last byte missing", [](std::string b) { return b.substr(0, b.size() - 1); }, "payload of"},
    {"a byte too many", [](std::string b) { return b + "x"; }, "payload of"},
    {"flipped byte in a value", [](std::string b) { return flip(b, b.size() / 2); }, "bad checksum"},
    {"flipped byte in the checksum", [](std::string b) { return flip(b, b.size() - 1); }, "bad checksum"},
    {"wrong magic", [](std::string b) { return flip(b, 0); }, "bad magic"},
    {"a later version", [](std::string b) { b[4] = 2; return b; }, "version 2"},
    {"count larger than the entries", [](std::string) { return sealed(u32(2) + u32(1) + "k" + u32(1) + "v"); },
     "malformed table"},
    {"key running past the end", [](std::string) { return sealed(u32(1) + u32(1000) + "k"); }, "malformed table"},
    {"same key twice", [](std::string) { return sealed(u32(2) + u32(1) + "k" + u32(0) + u32(1) + "k" + u32(0)); },
     "malformed table"},
    {"bytes after the last entry", [](std::string) { return sealed(u32(0) + "junk"); }, "malformed table"},
};

TEST_F(ObjectSerializerTest, ADamagedFileReadsAsEmptyIsKeptAsideAndTheNextSaveReplacesIt) {
    const std::string good = ObjectSerializer::encode(kNotification);
    for (const DamagedCase& c : kDamagedCases) {
        // The prefix matches both the file and the copies moved aside by the previous case; a
        // leftover copy would break the count of one below.
        for (const auto& old : folder.filesStartingWith("nuvoro")) std::filesystem::remove(old);
        const std::string damaged = c.damage(good);
        TempFolder::writeBytes(file(), damaged);

        LogCapture capture;
        EXPECT_TRUE(serializer.load().empty()) << c.name;
        ASSERT_EQ(capture.lines().size(), 1u) << c.name;
        EXPECT_TRUE(capture.containsError("storage: nuvoro damaged")) << c.name;
        EXPECT_TRUE(capture.containsError(c.why)) << c.name << ": " << capture.lines()[0].text;

        auto aside = folder.filesStartingWith("nuvoro.bad-");
        ASSERT_EQ(aside.size(), 1u) << c.name;
        EXPECT_EQ(TempFolder::readBytes(aside[0]), damaged) << c.name;
        EXPECT_TRUE(capture.containsError("moved to " + aside[0].string())) << c.name;

        ASSERT_TRUE(serializer.save({{"NOTIFICATION", "{}"}})) << c.name;
        EXPECT_EQ(serializer.load(), (Table{{"NOTIFICATION", "{}"}})) << c.name;
    }
}

}  // namespace
}  // namespace eng
