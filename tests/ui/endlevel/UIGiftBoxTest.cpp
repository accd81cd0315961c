// The gift box on the victory screen of the real game scene: its progress level by level for the
// remote "UnlockLevel", counted up to; the medallion once every skin is owned.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/canvas/Text.h"
#include "platform/canvas/UIImage.h"
#include "tests/ui/endlevel/EndLevelFixture.h"
#include "ui/endlevel/UIGiftBox.h"

namespace test {
namespace {

class UIGiftBoxTest : public EndLevelFixture {
protected:
    UIGiftBox& gift() { return *ui().victory->getComponent<UIGiftBox>(); }
};

struct RateCase {
    const char* name;
    std::optional<int> unlockLevel;
    int won;  // levels won with this one
    int rate;
    int increment;
};
const RateCase kRateCases[] = {
    {"default, 1st level", std::nullopt, 1, 20, 20},
    {"default, 2nd level", std::nullopt, 2, 40, 20},
    {"default, 3rd level", std::nullopt, 3, 60, 20},
    {"default, 4th level", std::nullopt, 4, 80, 20},
    {"default, 5th level", std::nullopt, 5, 100, 20},
    {"default, 6th level: again from the start", std::nullopt, 6, 20, 20},
    {"three levels a skin, odd level", 3, 7, 34, 34},
    {"three levels a skin, even level", 3, 8, 100, 34},
    {"none below one: taken as one", 0, 3, 100, 100},
    {"a negative one: taken as one", -4, 2, 100, 100},
    // Past a hundred levels a skin the box still moves by one a level.
    {"the largest 32-bit number: taken as a hundred", 2147483647, 3, 3, 1},
};

TEST_F(UIGiftBoxTest, FillsLevelByLevelAndCountsUpToItsRate) {
    for (const RateCase& c : kRateCases) {
        SCOPED_TRACE(c.name);
        freshRun();
        if (c.unlockLevel) remote({{"UnlockLevel", *c.unlockLevel}});
        bootWith(c.won - 1, 0, 0, skinsOwned({0}));
        winLevel(0);
        EXPECT_EQ(gift().increment, c.increment);
        EXPECT_EQ(gift().rate, c.rate);
        EXPECT_TRUE(shown(gift().trnBox));
        EXPECT_FALSE(shown(gift().goMadellion));
        EXPECT_LT(gift().imgGift->fillAmount, c.rate / 100.0f) << "it fills from where the last level left it";
        // One step a frame at most: a whole box in one level counts up over 100 frames.
        stepSeconds(1.8);
        EXPECT_EQ(gift().lblRate->text(), "%" + std::to_string(c.rate));
        EXPECT_FLOAT_EQ(gift().imgGift->fillAmount, c.rate / 100.0f);
        EXPECT_EQ(log.containsError("UnlockLevel"), c.unlockLevel && (*c.unlockLevel < 1 || *c.unlockLevel > 100));
    }
}

TEST_F(UIGiftBoxTest, EverySkinOwnedShowsTheMedallionAndNoProgress) {
    bootWith(4, 0, 0, std::vector<bool>(9, true));
    winLevel(0);
    EXPECT_TRUE(shown(gift().goMadellion));
    EXPECT_FALSE(shown(gift().trnBox));
    EXPECT_EQ(gift().rate, 0);
}

}  // namespace
}  // namespace test
