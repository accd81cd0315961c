/*
 * Checks what the window and the render scale start with when saved preferences and command-line
 * options meet. Each case writes its preferences into a new folder, fills in the options and
 * compares the result, so nothing carries over between cases. For the window, --window wins over
 * --screen, and --screen over the size kept; a size of 0 by 0 leaves the shape to the screen.
 */
#include "app/WindowMemory.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/storage/PreferencesStore.h"
#include "tests/platform/storage/TempFolder.h"

namespace {

TEST(WindowMemory, TheWindowOpensAsTheLastRunLeftItUnlessTheScreenIsGiven) {
    struct Case {
        const char* name;
        // Values kept from the last run. A width or height of 0 means the key is not written at
        // all, as on a first run.
        int width, height, fullScreen;
        bool screenGiven;
        int windowWidth;  // --window
        int openWidth, openHeight;
        bool openFullScreen;
    };
    const Case cases[] = {
        {"a first run: the screen's shape", 0, 0, 0, false, 0, 0, 0, false},
        {"the size kept", 1600, 900, 0, false, 0, 1600, 900, false},
        {"full screen kept", 700, 1300, 1, false, 0, 700, 1300, true},
        {"--screen shapes the window", 1600, 900, 0, true, 0, 0, 0, false},
        {"a broken size is not used", 3, 900, 0, false, 0, 0, 0, false},
        {"--window over the size kept", 1600, 900, 0, false, 720, 720, 1560, false},
        {"--window over --screen", 0, 0, 0, true, 720, 720, 1560, false},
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
        if (c.windowWidth) {
            options.windowWidth = c.windowWidth;
            // The height is the same for each case that gives a width, which is why their
            // openHeight is 1560.
            options.windowHeight = 1560;
        }
        const eng::WindowOptions window = app::rememberedWindow(options, prefs);
        EXPECT_EQ(window.width, c.openWidth);
        EXPECT_EQ(window.height, c.openHeight);
        EXPECT_EQ(window.fullScreen, c.openFullScreen);
    }
}

struct ScaleCase {
    const char* name;
    int kept;  // hundredths in prefs.json; -1 none
    // Empty and 0 differ: without the option the kept scale holds, while a given 0 chooses
    // automatic and replaces what was kept.
    std::optional<float> given;
    float scale;
    int keptAfter;
};

// A --render-scale is used and kept for the next run; without one the kept scale holds, and a kept
// value no one could have set is automatic again.
TEST(WindowMemory, TheRenderScaleGivenIsKeptForTheNextRun) {
    // Scales are kept in hundredths: 0.5 is stored as 50, and 70 is read as 0.7. The last row's
    // 400 would be 4.0; it is passed over for this run but stays in the file unchanged.
    const ScaleCase cases[] = {
        {"a first run: automatic", -1, std::nullopt, 0.0f, -1},
        {"given, and kept", -1, 0.5f, 0.5f, 50},
        {"kept from before", 70, std::nullopt, 0.7f, 70},
        {"given over the kept", 70, 0.0f, 0.0f, 0},
        {"a kept value out of range", 400, std::nullopt, 0.0f, 400},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        eng::test::TempFolder folder;
        eng::PreferencesStore prefs(folder.dataFolder());
        if (c.kept >= 0) prefs.setInt("renderScale", c.kept);
        app::Options options;
        options.renderScale = c.given;
        // Compared with a small tolerance, since 0.7 has no exact binary form and may be reached
        // by a division.
        EXPECT_FLOAT_EQ(app::rememberedRenderScale(options, prefs), c.scale);
        EXPECT_EQ(prefs.hasKey("renderScale") ? prefs.getInt("renderScale") : -1, c.keptAfter);
    }
}

}  // namespace
