/*
 * Exercises a store of text and integer values kept in prefs.json: changes stay in memory until a
 * commit writes them all at once, and a fresh store on the same folder shows what really reached
 * the disk. Commit hooks count the writes or cut them off before they take effect. Other tests put
 * damaged, huge or unreadable files in place and expect the store to move them aside, log one
 * short line and go on empty.
 */
#include "platform/storage/PreferencesStore.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "tests/platform/storage/TempFolder.h"

namespace eng {
namespace {

using test::TempFolder;

class PreferencesStoreTest : public ::testing::Test {
protected:
    // Each call builds a separate store, which reads the file as it is constructed and shares no
    // memory with stores opened earlier. That makes it a check of the disk contents.
    PreferencesStore open() const { return PreferencesStore(folder.dataFolder()); }
    std::filesystem::path prefsFile() const { return folder / "prefs.json"; }

    TempFolder folder;
};

TEST_F(PreferencesStoreTest, CommittedValuesAreThereAfterReopening) {
    {
        PreferencesStore prefs = open();
        prefs.setString("save", R"({"levelCount":3})");
        prefs.setInt("bonuscounter", -12);
        prefs.setString("Settings", "");
        prefs.setInt("gone", 1);
        // Set and deleted before any commit, so the key must leave no mark in the file.
        prefs.deleteKey("gone");
        EXPECT_EQ(prefs.getInt("bonuscounter"), -12);  // seen before the commit
        ASSERT_TRUE(prefs.commit());
        EXPECT_FALSE(prefs.hasUncommittedChanges());
    }
    PreferencesStore prefs = open();
    EXPECT_EQ(prefs.getString("save"), R"({"levelCount":3})");
    EXPECT_EQ(prefs.getInt("bonuscounter", 0), -12);
    EXPECT_TRUE(prefs.hasKey("Settings"));
    // An empty text is a real value: the default is given only for a missing key or one of the
    // other kind.
    EXPECT_EQ(prefs.getString("Settings", "unset"), "");
    EXPECT_FALSE(prefs.hasKey("gone"));
    EXPECT_EQ(prefs.getInt("absent", 7), 7);
    // The other kind of value reads as the default, but the key is there.
    EXPECT_EQ(prefs.getInt("save", 5), 5);
    EXPECT_EQ(prefs.getString("bonuscounter", "none"), "none");
}

TEST_F(PreferencesStoreTest, NothingReachesTheDiskBeforeACommit) {
    PreferencesStore prefs = open();
    prefs.setInt("bonuscounter", 4);
    EXPECT_TRUE(prefs.hasUncommittedChanges());
    EXPECT_FALSE(std::filesystem::exists(prefsFile()));
    EXPECT_FALSE(open().hasKey("bonuscounter"));

    // A store without changes reports success from commit but creates no file.
    PreferencesStore untouched = open();
    EXPECT_TRUE(untouched.commit());
    EXPECT_FALSE(std::filesystem::exists(prefsFile()));
}

// A save that changed nothing costs no write; one changed value, of either kind, brings the write back.
TEST_F(PreferencesStoreTest, ValuesSetToWhatTheyHoldLeaveNothingToCommit) {
    PreferencesStore prefs = open();
    prefs.setString("save", "progress");
    prefs.setInt("bonuscounter", 2);
    ASSERT_TRUE(prefs.commit());
    int writes = 0;
    // The hook runs once for each real write, so it serves as a counter; returning true lets the
    // write go ahead.
    prefs.setCommitHook([&] { ++writes; return true; });
    prefs.setString("save", "progress");
    prefs.setInt("bonuscounter", 2);
    EXPECT_FALSE(prefs.hasUncommittedChanges());
    EXPECT_TRUE(prefs.commit());
    EXPECT_EQ(writes, 0);

    prefs.setString("bonuscounter", "2");  // the same digits as text are another value
    EXPECT_TRUE(prefs.hasUncommittedChanges());
    prefs.setString("bonuscounter", "");
    prefs.setInt("bonuscounter", 3);
    // Three changes since the last commit, from number to text and back to a number, end in a
    // single write that holds only the last value.
    EXPECT_TRUE(prefs.commit());
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(open().getInt("bonuscounter"), 3);
}

// A check of what was saved reads the file, never a store's memory, and leaves a damaged file alone.
TEST_F(PreferencesStoreTest, ReadingFromDiskSeesOnlyWhatWasCommitted) {
    PreferencesStore prefs = open();
    EXPECT_EQ(PreferencesStore::readFromDisk(folder.dataFolder(), "save"), "");
    prefs.setString("save", "committed");
    prefs.setInt("bonuscounter", 4);
    ASSERT_TRUE(prefs.commit());
    prefs.setString("save", "in memory only");
    EXPECT_EQ(PreferencesStore::readFromDisk(folder.dataFolder(), "save"), "committed");
    EXPECT_EQ(PreferencesStore::readFromDisk(folder.dataFolder(), "bonuscounter"), "") << "not a text value";

    // Five bytes cut the JSON in the middle. Opening a store on such a file would move it aside,
    // while readFromDisk answers with an empty text and leaves it in place.
    std::filesystem::resize_file(prefsFile(), 5);
    EXPECT_EQ(PreferencesStore::readFromDisk(folder.dataFolder(), "save"), "");
    EXPECT_TRUE(std::filesystem::exists(prefsFile()));
}

TEST_F(PreferencesStoreTest, ACrashBetweenWritingAndRenamingKeepsTheOldValuesWhole) {
    PreferencesStore prefs = open();
    prefs.setString("save", "old progress");
    prefs.setInt("bonuscounter", 1);
    ASSERT_TRUE(prefs.commit());

    // Both keys go in one write: the save and its counter can never disagree on disk.
    int writes = 0;
    // Returning false stops the commit after the hook is counted, which stands for a crash before
    // the new file takes the old one's name.
    prefs.setCommitHook([&] { ++writes; return false; });
    prefs.setString("save", std::string(100000, 'n'));
    prefs.setInt("bonuscounter", 2);
    EXPECT_FALSE(prefs.commit());
    EXPECT_EQ(writes, 1);

    // Reopening must log nothing: an interrupted commit leaves an intact old file, not a damaged
    // one to move aside.
    LogCapture capture;
    PreferencesStore afterCrash = open();
    EXPECT_EQ(afterCrash.getString("save"), "old progress");
    EXPECT_EQ(afterCrash.getInt("bonuscounter"), 1);
    EXPECT_TRUE(capture.lines().empty());

    // The store still holds the newer values and writes them at its next chance.
    EXPECT_TRUE(prefs.hasUncommittedChanges());
    // An empty hook removes the simulated crash, so the same pending changes can now go through.
    prefs.setCommitHook({});
    ASSERT_TRUE(prefs.commit());
    PreferencesStore reopened = open();
    EXPECT_EQ(reopened.getString("save").size(), 100000u);
    EXPECT_EQ(reopened.getInt("bonuscounter"), 2);
}

TEST_F(PreferencesStoreTest, AFailedCommitKeepsTheChangesForTheNextOne) {
    PreferencesStore prefs = open();
    prefs.setInt("bonuscounter", 3);
    // A file cannot be renamed over a directory, so the commit fails at its last step. The
    // directory stays empty, which lets the plain remove further down delete it.
    std::filesystem::create_directory(prefsFile());  // something in the way of the rename
    {
        LogCapture capture;
        EXPECT_FALSE(prefs.commit());
        EXPECT_TRUE(capture.containsError("storage: cannot save"));
    }
    std::filesystem::remove(prefsFile());
    EXPECT_TRUE(prefs.commit());
    EXPECT_EQ(open().getInt("bonuscounter"), 3);
}

// The bytes are a C string, so a case cannot contain a zero byte. The last field is a piece of
// text that the single log line must contain.
struct DamagedCase {
    const char* name;
    const char* bytes;
    const char* why;
};

// The first cases fail in the JSON parser, and the others parse but hold something the store does
// not accept. 4294967296 is 2 to the power 32, one more than 32 bits can hold, and must be refused
// instead of wrapping round to 0.
const DamagedCase kDamagedCases[] = {
    {"empty file", "", "malformed JSON"},
    {"cut short", R"({"save":"{\"levelC)", "malformed JSON"},
    {"not an object", R"(["save"])", "not a JSON object"},
    {"a flag for a value", R"({"save":"x","sound":true})", "key \"sound\""},
    {"a fraction for a value", R"({"bonuscounter":1.5})", "key \"bonuscounter\""},
    {"an integer too big", R"({"bonuscounter":4294967296})", "key \"bonuscounter\""},
    {"not text at all", "\x89PNG\r\n\x1a\n", "malformed JSON"},
};

TEST_F(PreferencesStoreTest, AnUnparsableFileIsMovedAsideAndTheStoreStartsEmpty) {
    for (const DamagedCase& c : kDamagedCases) {
        // Clears the live file and the copy moved aside by the previous case, since both names
        // begin with this prefix and exactly one copy is expected below.
        for (const auto& old : folder.filesStartingWith("prefs.json")) std::filesystem::remove(old);
        TempFolder::writeBytes(prefsFile(), c.bytes);

        LogCapture capture;
        PreferencesStore prefs = open();
        // One unacceptable value rejects the whole file: in the flag case "save" is valid text,
        // but it must not be loaded either.
        EXPECT_FALSE(prefs.hasKey("save")) << c.name;
        EXPECT_FALSE(prefs.hasKey("bonuscounter")) << c.name;
        auto aside = folder.filesStartingWith("prefs.json.bad-");
        ASSERT_EQ(aside.size(), 1u) << c.name;
        EXPECT_EQ(TempFolder::readBytes(aside[0]), c.bytes) << c.name;
        EXPECT_FALSE(std::filesystem::exists(prefsFile())) << c.name;
        ASSERT_EQ(capture.lines().size(), 1u) << c.name;
        EXPECT_TRUE(capture.containsError("storage: prefs.json unreadable")) << c.name;
        EXPECT_TRUE(capture.containsError(c.why)) << c.name << ": " << capture.lines()[0].text;
        EXPECT_TRUE(capture.containsError("moved to " + aside[0].string())) << c.name;

        // The damaged file has left its place, so a new commit can create prefs.json again and the
        // store works as usual.
        prefs.setInt("bonuscounter", 9);
        ASSERT_TRUE(prefs.commit()) << c.name;
        EXPECT_EQ(open().getInt("bonuscounter"), 9) << c.name;
    }
}

TEST_F(PreferencesStoreTest, ALargeDamagedFileIsQuotedByAShortExcerpt) {
    const std::string big(5 * 1024 * 1024, 'x');
    // Two ways for five megabytes to end up in the log: through a parser error that quotes its
    // input, and through a message naming the offending key. The second text is valid JSON, so it
    // gets past the parser and fails on its value.
    const std::string files[] = {
        "{\"save\":\"" + big,              // cut short inside a text
        "{\"" + big + "\":true}",           // a huge key holding neither kind
    };
    for (const std::string& bytes : files) {
        for (const auto& old : folder.filesStartingWith("prefs.json")) std::filesystem::remove(old);
        TempFolder::writeBytes(prefsFile(), bytes);
        LogCapture capture;
        PreferencesStore prefs = open();
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_TRUE(capture.containsError("storage: prefs.json unreadable"));
        // The limit covers the complete line, including the path of the moved file, not just the
        // excerpt.
        EXPECT_LE(capture.lines()[0].text.size(), 800u);
        auto aside = folder.filesStartingWith("prefs.json.bad-");
        ASSERT_EQ(aside.size(), 1u);
        // Comparing sizes keeps a failure message down to two numbers instead of megabytes of
        // text.
        EXPECT_EQ(TempFolder::readBytes(aside[0]).size(), bytes.size());
    }
}

TEST_F(PreferencesStoreTest, AnUnreadableFileIsMovedAsideToo) {
    // A directory under the file's name exists but cannot be read as a file. Moving it aside frees
    // the name for the commit below.
    std::filesystem::create_directory(prefsFile());
    LogCapture capture;
    PreferencesStore prefs = open();
    EXPECT_TRUE(capture.containsError("storage: prefs.json unreadable"));
    EXPECT_EQ(folder.filesStartingWith("prefs.json.bad-").size(), 1u);
    prefs.setString("save", "fresh");
    EXPECT_TRUE(prefs.commit());
    EXPECT_EQ(open().getString("save"), "fresh");
}

TEST_F(PreferencesStoreTest, TheCurrentStoreIsSharedAndFollowsTheDataFolder) {
    DataFolder::setCurrent(folder.dataFolder());
    // Separate calls to current() must reach the same store, since the one commit below has to
    // write both keys.
    PreferencesStore::current().setString("save", "progress");
    PreferencesStore::current().setString("Settings", "switches");
    EXPECT_TRUE(PreferencesStore::current().commit());
    EXPECT_EQ(open().getString("save"), "progress");
    EXPECT_EQ(open().getString("Settings"), "switches");

    TempFolder other;
    // Changing the data folder must also change the store behind current(): the key from the first
    // folder is gone and the file path points into the second.
    DataFolder::setCurrent(other.dataFolder());
    EXPECT_FALSE(PreferencesStore::current().hasKey("save"));
    EXPECT_EQ(PreferencesStore::current().file(), other / "prefs.json");
}

}  // namespace
}  // namespace eng
