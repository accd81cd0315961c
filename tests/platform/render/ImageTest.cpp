/*
 * Checks how an image remembers which rows changed, so that the holder of an older copy can update
 * only those. Each changeRows call raises the version and records its rows; a request names the
 * version of the copy and gets one range that covers all later changes, or false if that range
 * cannot be known.
 */
#include "platform/render/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Change {
    int top, bottom;
    bool namesNoRows = false;  // a plain version bump
};

struct RowsCase {
    const char* name;
    std::vector<Change> changes;  // after the renderer's copy, of version 1
    bool rowsSuffice;
    int top, bottom;
};

class ImageRowsTest : public ::testing::TestWithParam<RowsCase> {};

TEST_P(ImageRowsTest, KnowsTheRowsEveryChangeSinceACopyLiesIn) {
    eng::Image image;
    image.width = 4;
    image.height = 100;
    for (const Change& change : GetParam().changes) {
        if (change.namesNoRows) {
            // Raises the version without recording any rows, so a range that spans this version
            // cannot be given.
            ++image.version;
        } else {
            image.changeRows(change.top, change.bottom);
        }
    }
    int top = -1, bottom = -1;
    ASSERT_EQ(image.rowsChangedSince(1, top, bottom), GetParam().rowsSuffice);
    // Without a range there is nothing to compare in top and bottom.
    if (!GetParam().rowsSuffice) return;
    EXPECT_EQ(top, GetParam().top);
    EXPECT_EQ(bottom, GetParam().bottom);
}

// Ranges start at i % 50 and are 5 rows long. From 50 changes on they join to 0 to 54, as the last
// start is 49.
std::vector<Change> manyChanges(size_t count) {
    std::vector<Change> changes;
    for (size_t i = 0; i < count; ++i) changes.push_back({static_cast<int>(i % 50), static_cast<int>(i % 50) + 5});
    return changes;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ImageRowsTest,
    ::testing::Values(RowsCase{"OneChange", {{10, 20}}, true, 10, 20},
                      RowsCase{"ChangesJoined", {{10, 20}, {40, 45}, {5, 8}}, true, 5, 45},
                      RowsCase{"APlainBumpLast", {{10, 20}, {0, 0, true}}, false, 0, 0},
                      RowsCase{"APlainBumpBetween", {{10, 20}, {0, 0, true}, {30, 40}}, false, 0, 0},
                      RowsCase{"AsManyAsAreKept", manyChanges(eng::Image::kRowChangesKept), true, 0, 54},
                      RowsCase{"MoreThanAreKept", manyChanges(eng::Image::kRowChangesKept + 1), false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A copy made after a plain bump needs only what came after it.
TEST(ImageRows, ACopyAfterAPlainBumpNeedsOnlyTheLaterRows) {
    // The versions run 1, 2 after the first rows, 3 after the bump, then 4 and 5. A copy of
    // version 3 lacks 60-70 and 50-55, joined to 50-70; one of version 4 lacks only 50-55.
    eng::Image image;
    image.height = 100;
    image.changeRows(0, 10);
    ++image.version;  // version 3, sent whole
    image.changeRows(60, 70);
    image.changeRows(50, 55);
    int top = 0, bottom = 0;
    ASSERT_TRUE(image.rowsChangedSince(3, top, bottom));
    EXPECT_EQ(top, 50);
    EXPECT_EQ(bottom, 70);
    ASSERT_TRUE(image.rowsChangedSince(4, top, bottom));
    EXPECT_EQ(top, 50);
    EXPECT_EQ(bottom, 55);
}

}  // namespace
