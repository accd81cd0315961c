// The bot walks the screens by the buttons they name, tapping each where it stands: what becomes of
// the victory screen's decline decides whether it goes on after a won level, and if not, what it says.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <glm/vec2.hpp>

#include "app/Autoplay.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/GameObject.h"
#include "tests/game/flow/GameSceneFixture.h"
#include "ui/UIManager.h"
#include "ui/endlevel/UIClaim.h"

namespace {

enum class Decline { Moved, NeverTakesTaps, Gone };

struct DeclineCase {
    const char* name;
    Decline decline;
    bool goesOn;             // the level's coins are taken as they are and the next level loads
    const char* fault;       // what the run stops with, "" for nothing
    const char* waitingFor;  // what the bot says it waits for once it is stuck, "" for nothing
};

const DeclineCase kDeclineCases[] = {
    {"Moved", Decline::Moved, true, "", ""},
    {"NeverTakesTaps", Decline::NeverTakesTaps, false, "", "the victory screen's \"NoThanks\""},
    {"Gone", Decline::Gone, false, "the victory screen has no \"NoThanks\" button", ""},
};

void PrintTo(const DeclineCase& c, std::ostream* out) { *out << c.name; }

class ScreenWalkerTest : public test::GameSceneFixture, public ::testing::WithParamInterface<DeclineCase> {};

TEST_P(ScreenWalkerTest, TapsTheDeclineByItsNameOrSaysWhyItCannot) {
    const DeclineCase& c = GetParam();
    store(Save{});  // the first level: three planes
    app::Autoplay bot(*engine);  // the recording stand-in fills no videos: the bot declines them
    bootGame();
    UIClaim* claim = UIManager::instance->victory->getComponent<UIClaim>();
    ASSERT_TRUE(claim && claim->goNoThanks);
    eng::GameObject& decline = *claim->goNoThanks;
    switch (c.decline) {
        case Decline::Moved: {
            // High on the panel, far from where it was built: a bot tapping a remembered spot misses it.
            auto* rect = decline.getComponent<eng::RectTransform>();
            rect->setAnchoredPosition(rect->anchoredPosition() + glm::vec2(0.0f, 700.0f));
            break;
        }
        case Decline::NeverTakesTaps: decline.getComponent<eng::Button>()->interactable = false; break;
        case Decline::Gone: eng::destroy(&decline); break;
    }

    // The level takes the bot some ten seconds; the screens after it, with the decline, a few more.
    long long onVictory = 0;
    for (int frame = 0; frame < 60 * 90 && bot.fault().empty() && onVictory < 60 * 15; ++frame) {
        engine->step();
        bot.think();
        if (!bot.results().empty() && bot.nextLevelLoaded()) break;
        if (UIManager::instance && UIManager::instance->victory->activeInHierarchy()) ++onVictory;
    }

    EXPECT_EQ(bot.fault(), c.fault);
    EXPECT_EQ(bot.waitingFor(), c.waitingFor);
    ASSERT_EQ(bot.results().size(), c.goesOn ? 1u : 0u) << "the level is reported once the next one loads";
    if (c.goesOn) {
        EXPECT_TRUE(bot.results().front().won);
        EXPECT_EQ(bot.results().front().claimed, bot.results().front().coins) << "the coins taken as they are";
    } else {
        EXPECT_TRUE(UIManager::instance->victory->activeInHierarchy()) << "the bot is still on the victory screen";
    }
}

INSTANTIATE_TEST_SUITE_P(VictoryDecline, ScreenWalkerTest, ::testing::ValuesIn(kDeclineCases),
                         [](const ::testing::TestParamInfo<DeclineCase>& info) { return std::string(info.param.name); });

}  // namespace
