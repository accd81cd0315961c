#include "app/WindowMemory.h"

#include <gtest/gtest.h>

#include "platform/storage/PreferencesStore.h"
#include "tests/platform/storage/TempFolder.h"

namespace {

TEST(WindowMemory, TheWindowOpensAsTheLastRunLeftItUnlessTheScreenIsGiven) {
    struct Case {
        const char* name;
        int width, height, fullScreen;
        bool screenGiven;
        int openWidth, openHeight;
        bool openFullScreen;
    };
    const Case cases[] = {
        {"a first run: the screen's shape", 0, 0, 0, false, 0, 0, false},
        {"the size kept", 1600, 900, 0, false, 1600, 900, false},
        {"full screen kept", 700, 1300, 1, false, 700, 1300, true},
        {"--screen shapes the window", 1600, 900, 0, true, 0, 0, false},
        {"a broken size is not used", 3, 900, 0, false, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::test::TempFolder folder;
        eng::PreferencesStore prefs(folder.dataFolder());
        if (c.width) prefs.setInt("windowWidth", c.width);
        if (c.height) prefs.setInt("windowHeight", c.height);
        prefs.setInt("windowFullScreen", c.fullScreen);
        app::Options options;
        options.screenGiven = c.screenGiven;
        const eng::WindowOptions window = app::rememberedWindow(options, prefs);
        EXPECT_EQ(window.width, c.openWidth);
        EXPECT_EQ(window.height, c.openHeight);
        EXPECT_EQ(window.fullScreen, c.openFullScreen);
    }
}

}  // namespace
