/*
 * Checks how the save folder is chosen from an explicit path and the environment, then created,
 * and how it becomes the current one. The lookup of environment variables is passed in as a
 * function, so these tests feed it a map and do not depend on the machine's real settings. The map
 * is global, and a test that fills it also empties it again.
 */
#include "platform/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/core/Log.h"
#include "tests/platform/storage/TempFolder.h"

namespace eng {
namespace {

using test::TempFolder;

// The environment a case runs in; the lookup below is a plain function, as DataFolder asks.
std::map<std::string, std::string> gEnvironment;

// Returns null for a name that is not set, as getenv does. The pointer belongs to the map and
// holds only until gEnvironment changes.
const char* fakeEnvironment(const char* name) {
    auto found = gEnvironment.find(name);
    return found == gEnvironment.end() ? nullptr : found->second.c_str();
}

struct ResolveCase {
    const char* name;
    const char* explicitPath;
    std::map<std::string, std::string> environment;
    const char* expected;
};

// An explicit path is taken as it is, while a folder found through the environment gets "deckgun"
// added. XDG_DATA_HOME counts only when absolute: "rel" and "" both lead on to HOME. With nothing
// to use the result is an empty path.
const ResolveCase kResolveCases[] = {
    {"explicit path wins", "/srv/saves", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/srv/saves"},
    {"explicit path is tidied", "/srv/./saves/", {}, "/srv/saves/"},
    {"xdg data home", "", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/deckgun"},
    {"empty xdg falls back to home", "", {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/deckgun"},
    {"relative xdg is ignored", "", {{"XDG_DATA_HOME", "rel"}, {"HOME", "/home/p"}}, "/home/p/.local/share/deckgun"},
    {"home only", "", {{"HOME", "/home/p"}}, "/home/p/.local/share/deckgun"},
    {"nothing to go on", "", {}, ""},
};

TEST(DataFolder, ResolvesTheFolderInOrderOfPreference) {
    for (const ResolveCase& c : kResolveCases) {
        gEnvironment = c.environment;
        EXPECT_EQ(DataFolder::resolve(c.explicitPath, fakeEnvironment), std::filesystem::path(c.expected)) << c.name;
    }
    gEnvironment.clear();
}

TEST(DataFolder, ARelativeExplicitPathIsMadeAbsolute) {
    std::filesystem::path resolved = DataFolder::resolve("saves", fakeEnvironment);
    EXPECT_TRUE(resolved.is_absolute());
    // The base is the working directory of the process, not HOME.
    EXPECT_EQ(resolved, std::filesystem::current_path() / "saves");
}

TEST(DataFolder, OpenCreatesTheFolderAndNamesFilesInIt) {
    TempFolder temp;
    gEnvironment = {{"XDG_DATA_HOME", temp.root().string()}};
    std::optional<DataFolder> folder = DataFolder::open({}, fakeEnvironment);
    // Cleared before the first ASSERT, which would leave the test on failure and pass the variable
    // on to later ones.
    gEnvironment.clear();

    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->root(), temp.root() / "deckgun");
    EXPECT_TRUE(std::filesystem::is_directory(folder->root()));
    EXPECT_EQ(folder->path("prefs.json"), temp.root() / "deckgun" / "prefs.json");
}

TEST(DataFolder, OpenFailsWithOneErrorLineWhenAFileIsInTheWay) {
    TempFolder temp;
    TempFolder::writeBytes(temp / "taken", "not a folder");
    LogCapture capture;

    // A parent of this path is a plain file, so the folder cannot be created.
    EXPECT_FALSE(DataFolder::open(temp / "taken" / "deckgun"));
    // No path is given and gEnvironment is empty, so this one fails earlier, with nothing to
    // resolve.
    EXPECT_FALSE(DataFolder::open({}, fakeEnvironment));
    EXPECT_TRUE(capture.containsError("storage: cannot create the data folder"));
    EXPECT_TRUE(capture.containsError("storage: no data folder"));
}

TEST(DataFolder, TheCurrentFolderIsTheOneTheAppSet) {
    TempFolder temp;
    DataFolder::setCurrent(temp.dataFolder());
    EXPECT_EQ(DataFolder::current().path("nuvoro"), temp / "nuvoro");
}

}  // namespace
}  // namespace eng
