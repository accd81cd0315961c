/*
 * Runs the key/value database against a file in a temporary folder and checks what survives a
 * save, a reset, a damaged file and stored values of the wrong kind. The fixture makes its folder
 * the current data folder before each test body; the tests then save and load, looking at or
 * altering the file between calls. Log capture starts after the preparing writes, so the error
 * lines counted come from the load being tested.
 */
#include "services/Database.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/ObjectSerializer.h"
#include "tests/platform/storage/TempFolder.h"

namespace {

using Nuvoro::Database;
using eng::test::TempFolder;

class DatabaseTest : public ::testing::Test {
protected:
    // Both members are already constructed when this runs, so the expected path is met only if the
    // database looks up the current folder on use, not in its constructor.
    void SetUp() override { eng::DataFolder::setCurrent(folder.dataFolder()); }

    TempFolder folder;
    Database database;
};

TEST_F(DatabaseTest, WithoutAFileEverythingReadsEmptyAndNothingIsWritten) {
    EXPECT_TRUE(database.Load().empty());
    EXPECT_TRUE(database.Load("NOTIFICATION").empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "nuvoro"));
    EXPECT_EQ(database.file(), folder / "nuvoro");
}

TEST_F(DatabaseTest, SavingTwoKeysInTurnKeepsBoth) {
    Database::Table notification{{"isRequested", true}, {"isGranted", false}, {"msgIndex", 2}};
    Database::Table other{{"count", -7}, {"max", 2147483647}};
    database.Save("NOTIFICATION", notification);
    database.Save("OTHER", other);
    EXPECT_EQ(database.Load("NOTIFICATION"), notification);
    EXPECT_EQ(database.Load("OTHER"), other);
    EXPECT_EQ(database.Load().size(), 2u);
    EXPECT_TRUE(database.Load("ABSENT").empty());

    Database::Table replaced{{"msgIndex", 3}};
    database.Save("NOTIFICATION", replaced);
    EXPECT_EQ(database.Load("NOTIFICATION"), replaced) << "a save replaces the earlier inner table";
}

TEST_F(DatabaseTest, ResetLeavesAnEmptyFile) {
    database.Save("NOTIFICATION", {{"msgIndex", 1}});
    database.Reset();
    EXPECT_TRUE(std::filesystem::exists(folder / "nuvoro"));
    EXPECT_TRUE(database.Load().empty());
}

TEST_F(DatabaseTest, ADamagedFileReadsEmptyIsKeptAsideAndTheNextSaveReplacesItWhole) {
    database.Save("NOTIFICATION", {{"msgIndex", 1}});
    std::string bytes = TempFolder::readBytes(folder / "nuvoro");
    // XOR with a non-zero value is certain to change the byte, whatever the saved file holds
    // there.
    bytes[bytes.size() / 2] ^= 0x5a;
    TempFolder::writeBytes(folder / "nuvoro", bytes);

    eng::LogCapture capture;
    EXPECT_TRUE(database.Load("NOTIFICATION").empty());
    EXPECT_EQ(std::count_if(capture.lines().begin(), capture.lines().end(),
                            [](const eng::LogLine& l) { return l.level == eng::LogLevel::Error; }),
              1);
    ASSERT_EQ(folder.filesStartingWith("nuvoro.bad-").size(), 1u);
    EXPECT_EQ(TempFolder::readBytes(folder.filesStartingWith("nuvoro.bad-")[0]), bytes);

    database.Save("OTHER", {{"count", 1}});
    Database::Tables expected{{"OTHER", {{"count", 1}}}};
    EXPECT_EQ(database.Load(), expected);
}

TEST_F(DatabaseTest, AStoredValueOfAnotherKindIsLeftOutWithAnErrorLine) {
    // Each inner table is stored as JSON text under its outer key, so writing through the
    // serializer can plant values that a Table cannot hold. 4294967296 is 2^32, too large for a
    // 32-bit integer, while BROKEN is an array instead of an object.
    eng::ObjectSerializer(folder / "nuvoro").save({{"NOTIFICATION", R"({"msgIndex":3,"label":"x","big":4294967296})"},
                                                   {"BROKEN", "[1,2]"}});
    eng::LogCapture capture;
    Database::Tables tables = database.Load();
    EXPECT_EQ(tables["NOTIFICATION"], (Database::Table{{"msgIndex", 3}}));
    // operator[] adds an empty table for a missing key, so this holds whether the load drops the
    // broken table or keeps it empty.
    EXPECT_TRUE(tables["BROKEN"].empty());
    EXPECT_TRUE(capture.containsError("database: \"NOTIFICATION.label\""));
    EXPECT_TRUE(capture.containsError("database: \"NOTIFICATION.big\""));
    EXPECT_TRUE(capture.containsError("database: table \"BROKEN\""));
}

}  // namespace
