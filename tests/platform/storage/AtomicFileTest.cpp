/*
 * Tests replacing a file by writing a temporary one and renaming it over the target, along with
 * the matching read and the moving aside of a bad file. Each test looks at the disk as well as the
 * return value, because the promise is about what remains there: at any point the real name holds
 * either the old bytes or the new ones, whole.
 */
#include "platform/storage/AtomicFile.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "tests/platform/storage/TempFolder.h"

namespace eng {
namespace {

using test::TempFolder;
using Status = AtomicFile::Contents::Status;

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
    TempFolder folder;
    const auto file = folder / "data.bin";
    // The explicit length of 11 keeps the zero byte; without it the string would end at "first".
    const std::string first("first\0bytes", 11);
    ASSERT_TRUE(AtomicFile::write(file, first));
    ASSERT_TRUE(AtomicFile::write(file, "second, shorter"));

    AtomicFile::Contents contents = AtomicFile::read(file);
    EXPECT_EQ(contents.status, Status::Read);
    EXPECT_EQ(contents.bytes, "second, shorter");
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::tempPathFor(file)));
}

TEST(AtomicFile, ACutBeforeTheRenameLeavesTheOldFileUntouched) {
    TempFolder folder;
    const auto file = folder / "data.bin";
    ASSERT_TRUE(AtomicFile::write(file, "old"));

    int calls = 0;
    // The callback runs once the temporary file is complete and before the rename; returning false
    // stops the write there.
    EXPECT_FALSE(AtomicFile::write(file, "new and longer", [&] { ++calls; return false; }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TempFolder::readBytes(file), "old");
    // What a crash there would leave: the new bytes complete in the temporary file, never half in the real one.
    EXPECT_EQ(TempFolder::readBytes(AtomicFile::tempPathFor(file)), "new and longer");

    // The temporary file left by the cut must not get in the way of the next write.
    ASSERT_TRUE(AtomicFile::write(file, "newer"));
    EXPECT_EQ(TempFolder::readBytes(file), "newer");
}

TEST(AtomicFile, AFailedWriteSaysWhyAndKeepsWhatWasThere) {
    TempFolder folder;
    const auto blocked = folder / "blocked";
    // A folder already holds the target name, so the bytes cannot be put in place; the temporary
    // file must then be cleared away.
    std::filesystem::create_directory(blocked);
    // The parent does not exist, and write reports that as a failure instead of creating it.
    const auto unreachable = folder / "no-such-folder" / "data.bin";

    LogCapture capture;
    EXPECT_FALSE(AtomicFile::write(blocked, "bytes"));
    EXPECT_TRUE(capture.containsError("storage: cannot save " + blocked.string()));
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::tempPathFor(blocked)));

    EXPECT_FALSE(AtomicFile::write(unreachable, "bytes"));
    EXPECT_TRUE(capture.containsError("storage: cannot save " + unreachable.string()));
}

TEST(AtomicFile, ReadTellsAMissingFileFromAnUnreadableOne) {
    TempFolder folder;
    EXPECT_EQ(AtomicFile::read(folder / "absent").status, Status::Missing);

    std::filesystem::create_directory(folder / "a-folder");
    AtomicFile::Contents contents = AtomicFile::read(folder / "a-folder");
    EXPECT_EQ(contents.status, Status::Unreadable);
    // bytes is not empty here although nothing could be read, so a caller must check status before
    // taking bytes for the file's content.
    EXPECT_FALSE(contents.bytes.empty());
}

TEST(AtomicFile, MovingAsideKeepsTheBytesAndNeverOverwritesAnEarlierCopy) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    TempFolder::writeBytes(file, "one");
    const auto first = AtomicFile::moveAside(file);
    // Writing the same name again makes the second move compete with the first for a name.
    TempFolder::writeBytes(file, "two");
    const auto second = AtomicFile::moveAside(file);

    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    // rfind with position 0 tests for a prefix: the copy keeps the old name and adds ".bad-" and a
    // varying end.
    EXPECT_EQ(first.filename().string().rfind("prefs.json.bad-", 0), 0u);
    EXPECT_EQ(TempFolder::readBytes(first), "one");
    EXPECT_EQ(TempFolder::readBytes(second), "two");
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace eng
