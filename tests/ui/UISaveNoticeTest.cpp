#include <filesystem>
#include <string>

#include "platform/core/GameObject.h"
#include "tests/game/flow/GameSceneFixture.h"
#include "ui/UISaveNotice.h"

namespace {

class UISaveNoticeTest : public test::GameSceneFixture {
protected:
    // Something in the way of the temporary file every commit writes first: the data folder takes
    // reads but no save, whoever runs the test (root included).
    void blockTheDisk() { std::filesystem::create_directory(folder / "prefs.json.tmp"); }
    void freeTheDisk() { std::filesystem::remove(folder / "prefs.json.tmp"); }

    bool noticeShown() {
        auto notices = engine->findObjectsOfType<UISaveNotice>();
        return notices.size() == 1 && notices[0]->panel && notices[0]->panel->activeInHierarchy();
    }
    Save onDisk() {
        Save save;
        EXPECT_TRUE(eng::Json::read(eng::PreferencesStore::readFromDisk(folder.dataFolder(), "save"), save));
        return save;
    }
    static int linesWith(const eng::LogCapture& capture, const std::string& fragment) {
        int count = 0;
        for (const eng::LogLine& line : capture.lines()) count += line.text.find(fragment) != std::string::npos ? 1 : 0;
        return count;
    }
};

TEST_F(UISaveNoticeTest, ASaveTheDiskRefusesIsShownLoggedOnceAndWrittenByTheNextSave) {
    bootGame();
    step();
    EXPECT_FALSE(noticeShown());

    blockTheDisk();
    LoadManager& progress = *LoadManager::instance;
    eng::LogCapture capture;
    progress.currentMoney = 120;
    progress.SaveGame();
    progress.currentMoney = 150;
    progress.SaveGame();
    step();
    EXPECT_TRUE(progress.saveFailed);
    EXPECT_TRUE(noticeShown());
    EXPECT_EQ(linesWith(capture, "progress: not saved"), 1) << "one line for a run of failed saves";
    EXPECT_EQ(linesWith(capture, "storage: cannot save"), 2) << "each attempt says why";
    EXPECT_EQ(onDisk().currentMoney, 0);

    // The next scene shows it as well: the failure belongs to the progress, not to one screen.
    reload();
    EXPECT_TRUE(noticeShown());

    freeTheDisk();
    progress.SaveGame();  // nothing new to save: what waited in memory goes now
    step();
    EXPECT_FALSE(progress.saveFailed);
    EXPECT_FALSE(noticeShown());
    EXPECT_EQ(linesWith(capture, "progress: saved again"), 1);
    EXPECT_EQ(onDisk().currentMoney, 150);
}

}  // namespace
