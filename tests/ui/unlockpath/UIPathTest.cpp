// The unlock path on the start screen of the real game scene: the boxes of the current block, the
// passed and current levels tinted, the gift at the end, for block lengths from the remote setting.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UIImage.h"
#include "tests/game/pickups/PickupsFixture.h"
#include "ui/UIManager.h"
#include "ui/unlockpath/UIPath.h"

namespace test {
namespace {

// Every test follows one order: saved progress and any remote value are put in place, the game
// boots, one step runs, and only then is the path read. The helpers look at the live UIPath
// component, so they report what the last step left on screen.
class UIPathTest : public PickupsFixture {
protected:
    UIPath& path() { return *UIManager::instance->goPath->getComponent<UIPath>(); }

    // 'v' visible, then per box: 'c' current, 'p' passed, 'a' ahead.
    std::string boxes() {
        std::string out;
        // Hidden boxes are skipped, so the string's length is also the number of visible boxes.
        for (const auto& box : path().imgBox) {
            if (!box->gameObject().activeSelf()) continue;
            const glm::vec4 tint = box->color;
            // The tints are compared exactly with the path's own palette. The current colour is
            // tried first, and any tint that matches neither entry reads as 'a'.
            out += tint == path().clrBox[2] ? 'c' : tint == path().clrBox[1] ? 'p' : 'a';
        }
        return out;
    }
    std::vector<std::string> labels() {
        std::vector<std::string> out;
        for (const auto& text : path().txtLabel) out.push_back(text->text());
        return out;
    }
};

// One row of the table: what is stored before the boot, then what the path must show after it. An
// empty unlockLevel sets no remote value, so the default block length applies.
struct PathCase {
    const char* name;
    std::optional<int> unlockLevel;
    int levelCount;
    std::string boxes;
    std::vector<std::string> labels;  // every box, hidden ones included
    float giftX;
    float giftScale;
    float line;
};
// The last level of a block is the gift, so there is one box fewer than the block is long: the
// default 5 shows 4. Each further box moves the gift 110 to the right and adds 0.3 to the line, so
// 2 boxes give -50 and 0.3, and 4 give 170 and 0.9. In the last row 13 levels are three blocks of
// 4 and one more, hence labels from 13 and the second box current.
const PathCase kPathCases[] = {
    {"first level", std::nullopt, 0, "caaa", {"1", "2", "3", "4", "5"}, 170.0f, 1.0f, 0.9f},
    {"the first block's gift level", std::nullopt, 4, "pppp", {"1", "2", "3", "4", "5"}, 170.0f, 1.2f, 0.9f},
    {"the second block", std::nullopt, 7, "ppca", {"6", "7", "8", "9", "10"}, 170.0f, 1.0f, 0.9f},
    {"the second block's gift level keeps its size", std::nullopt, 9, "pppp", {"6", "7", "8", "9", "10"}, 170.0f, 1.0f, 0.9f},
    {"a block of 2 is taken as 3", 2, 0, "ca", {"1", "2", "3", "4", "5"}, -50.0f, 1.0f, 0.3f},
    {"a block of 9 is taken as 6", 9, 0, "caaaa", {"1", "2", "3", "4", "5"}, 280.0f, 1.0f, 1.2f},
    {"a block of 4, fourth block", 4, 13, "pca", {"13", "14", "15", "16", "17"}, 60.0f, 1.0f, 0.6f},
};

TEST_F(UIPathTest, ShowsTheCurrentBlockWithItsGift) {
    for (const PathCase& c : kPathCases) {
        SCOPED_TRACE(c.name);
        // The rows share one test body, so each begins with its own fresh run.
        freshRun();
        if (c.unlockLevel) remote({{"unlockLevel", *c.unlockLevel}});
        storeProgress(c.levelCount, 0);
        bootGame();
        step();
        EXPECT_TRUE(UIManager::instance->goPath->activeInHierarchy());
        EXPECT_EQ(boxes(), c.boxes);
        EXPECT_EQ(labels(), c.labels);
        EXPECT_FLOAT_EQ(path().rtGift->anchoredPosition().x, c.giftX);
        EXPECT_FLOAT_EQ(path().rtGift->anchoredPosition().y, -59.0f);
        EXPECT_FLOAT_EQ(path().rtGift->transform().localScale().x, c.giftScale);
        EXPECT_FLOAT_EQ(path().imgLine->fillAmount, c.line);
    }
}

TEST_F(UIPathTest, FollowsTheProgressWhenItMovesOn) {
    storeProgress(2, 0);
    bootGame();
    step();
    EXPECT_EQ(boxes(), "ppca");
    // The count changes without a new boot, so the path must notice it by itself. Five levels fill
    // the first block, which makes level 6 the first box of the next.
    LoadManager::instance->levelCount = 5;
    step();
    EXPECT_EQ(boxes(), "caaa");
    EXPECT_EQ(labels().front(), "6");
}

TEST_F(UIPathTest, HiddenOnceTheLevelStarts) {
    bootGame();
    GameManager::instance->StartGame();
    step();
    EXPECT_FALSE(UIManager::instance->goPath->activeInHierarchy());
}

}  // namespace
}  // namespace test
